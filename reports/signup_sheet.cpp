/*
 * Draws the sign-up sheet on one portrait page at fixed baselines, top to bottom, and returns the
 * finished PDF as a string.
 */
#include "reports/signup_sheet.h"

#include "reports/pdf_canvas.h"

std::string signup_sheet_pdf(const SignupSheet& sheet)
{
    constexpr double left_margin = 0.6 * POINTS_PER_INCH;  // 43.2
    // Both lines are counts of characters, so their length on paper depends on the 12-point
    // Helvetica set before they are drawn.
    const std::string rule(75, '=');
    const std::string writing_line(132, '-');

    PdfCanvas canvas;
    canvas.new_page(PageTurn::Portrait);
    const double centre = canvas.page_width() / 2.0;
    canvas.set_font(ReportFont::HelveticaBold, 16);
    canvas.draw_centred(centre, 720, sheet.sponsor_name);
    canvas.set_font(ReportFont::HelveticaBold, 14);
    canvas.draw_centred(centre, 696, sheet.season_name);
    canvas.draw_centred(centre, 672, "Kickoff Meeting Date: " + sheet.kickoff_date);
    canvas.set_font(ReportFont::Helvetica, 12);
    canvas.draw_left(left_margin, 646, rule);
    canvas.set_font(ReportFont::HelveticaBold, 14);
    canvas.draw_left(left_margin, 633, "Name");
    canvas.draw_left(left_margin + 180, 633, "eMail");
    canvas.draw_left(left_margin + 440, 633, "Phone");
    canvas.set_font(ReportFont::Helvetica, 12);
    canvas.draw_left(left_margin, 620, rule);
    for (int line = 0;; ++line) {
        const double y = signup_first_line_y - line * signup_line_step;
        if (y <= 40)
            break;
        canvas.draw_left(left_margin, y, writing_line);
    }
    return canvas.save();
}
