/*
 * Lays out text rows as a landscape table over as many pages as they need. draw_table_report opens
 * a page with the heading block, which hands back the first row's baseline, then walks down row by
 * row and closes the page with a footer before starting the next. An empty list still gives one
 * page with headings and footer.
 */
#include "reports/table_layout.h"

namespace {

// The rule above and below the headings: 105 equals signs.
const std::string heading_rule(105, '=');

// Baselines are compared with this much room, so the 26th row of a page, reached by
// subtracting the row step, still lands on the bottom line instead of just under it.
constexpr double baseline_slack = 1e-6;

}

double draw_pdf_header(PdfCanvas& canvas, double page_width, double top_margin, double left_margin,
    const std::vector<int>& column_offsets, const std::string& title1, const std::string& title2,
    const std::vector<std::string>& headings)
{
    const double inch = POINTS_PER_INCH;
    const double centre = page_width / 2.0;
    canvas.set_font(ReportFont::HelveticaBold, 16);
    canvas.draw_centred(centre, top_margin, title1);
    canvas.draw_centred(centre, top_margin - 0.25 * inch, title2);
    canvas.set_font(ReportFont::HelveticaBold, 12);
    canvas.draw_left(left_margin, top_margin - 0.5 * inch, heading_rule);
    for (std::size_t i = 0; i < headings.size() && i < column_offsets.size(); ++i)
        canvas.draw_left(left_margin + column_offsets[i], top_margin - 0.7 * inch, headings[i]);
    canvas.draw_left(left_margin, top_margin - 0.9 * inch, heading_rule);
    // With the top margin at 540, the rules fall at 504 and 475.2 and the first body row at 446.4.
    return top_margin - 1.3 * inch;
}

void draw_pdf_footer(PdfCanvas& canvas, double page_width, const std::string& date_text, int page_number)
{
    canvas.set_font(ReportFont::HelveticaOblique, 10);
    canvas.draw_centred(page_width / 2.0, table_layout::footer_y,
        "Generated on: " + date_text + "      |      Page: " + std::to_string(page_number));
}

void draw_table_report(PdfCanvas& canvas, const TableReport& report, const std::vector<TableRow>& rows)
{
    using namespace table_layout;
    const TableColumns& columns = report.columns;
    int page_number = 1;
    const auto start_page = [&] {
        canvas.new_page(PageTurn::Landscape);
        const double first_row = draw_pdf_header(canvas, canvas.page_width(), top_margin, left_margin,
            columns.offsets, report.title1, report.title2, columns.headings);
        // The heading block leaves bold 12-point type set, so the body font has to be chosen again
        // for every page.
        canvas.set_font(ReportFont::Helvetica, body_font_size);
        return first_row;
    };

    // The offsets decide how many cells a row can show: cells past the last offset are dropped,
    // and a missing shift counts as 0.
    std::vector<double> cell_x;
    for (std::size_t i = 0; i < columns.offsets.size(); ++i)
        cell_x.push_back(left_margin + columns.offsets[i] + (i < columns.cell_shifts.size() ? columns.cell_shifts[i] : 0));

    double y = start_page();
    for (const TableRow& row : rows) {
        // Tested before the row is drawn, so a list that exactly fills a page opens no blank one:
        // row 26 is drawn at 86.4, and only a row 27, at 72, turns the page.
        if (y < bottom_margin + row_step - baseline_slack) {
            draw_pdf_footer(canvas, canvas.page_width(), report.footer_date, page_number);
            ++page_number;
            y = start_page();
        }
        for (std::size_t i = 0; i < row.size() && i < cell_x.size(); ++i)
            if (!row[i].empty())
                canvas.draw_left(cell_x[i], y, row[i]);
        y -= row_step;
    }
    draw_pdf_footer(canvas, canvas.page_width(), report.footer_date, page_number);
}

std::string table_report_pdf(const TableReport& report, const std::vector<TableRow>& rows)
{
    PdfCanvas canvas;
    draw_table_report(canvas, report, rows);
    return canvas.save();
}
