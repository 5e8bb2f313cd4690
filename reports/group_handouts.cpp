/*
 * Turns a season's participant records into one row per adult and draws the rows of a single group
 * as a one-page PDF. handout_rows is run once for the season and also gives the largest group
 * number; group_members then picks the rows for each page. Drawing works down the page with a
 * single y that each block lowers, so the blocks depend on their order.
 */
#include "reports/group_handouts.h"

#include "app/conversions.h"
#include "app/record_order.h"
#include "reports/handout_wrap.h"

#include <algorithm>

namespace {

// The rule under the titles and around the member table: 74 equals signs.
const std::string handout_rule(74, '=');

// Draws the text as wrapped paragraphs from baseline y on; answers the y where they ended.
double draw_paragraphs(PdfCanvas& canvas, double y, std::string_view text)
{
    using namespace handout_layout;
    // The font is set before wrapping because the lines are measured on this same canvas; measured
    // in another font they could break at the wrong width.
    canvas.set_font(ReportFont::Helvetica, text_font_size);
    const auto measure = [&canvas](std::string_view line) { return canvas.text_width(line); };
    for (const WrappedParagraph& paragraph : wrap_paragraphs(text, measure, line_width)) {
        for (const std::string& line : paragraph) {
            canvas.draw_left(left_margin, y, line);
            y -= text_line_step;
        }
        // The gap follows the last paragraph too, so the answered y already stands clear of the
        // text. Two paragraphs of 2 and 1 lines lower y by 3 * 15 + 2 * 8 = 61 points.
        y -= paragraph_gap;
    }
    return y;
}

}

HandoutRows handout_rows(const RecordList& participants, const FamilyIndex& families, std::string_view sponsor_id,
    std::string_view season_id)
{
    // A copy is sorted, which leaves the caller's list in its own order.
    RecordList sorted = participants;
    sort_records(sorted, {"prad", "prsp", "prse", "prgp"});
    HandoutRows handout;
    for (const Record& participant : sorted) {
        if (participant.get("prsp") != sponsor_id || participant.get("prse") != season_id)
            continue;
        const std::string_view group = participant.get("prgp");
        ++handout.family_count;
        // Strictly greater, so the first family holding the largest number keeps its name: with
        // groups 2, 5, 5 it is the second family. When no group reads as more than 0, the count
        // stays 0 and the name empty.
        if (safe_int(group) > handout.group_count) {
            handout.group_count = safe_int(group);
            handout.largest_group_family = participant.get("prsn");
        }
        const Record* family = families.family_of(participant);
        if (!family)
            continue;
        for (const FamilyAdult& adult : FamilyIndex::adults_of(*family))
            handout.rows.push_back({clean(adult.name), clean(adult.email), clean(adult.phone), std::string(group)});
    }
    return handout;
}

bool is_implausible_group_count(const HandoutRows& handout)
{
    // With 12 families the limit is 2 * 12 + 10 = 34, so 34 is accepted and 35 is not.
    return handout.group_count > 2 * handout.family_count + 10;
}

std::vector<HandoutRow> group_members(const std::vector<HandoutRow>& rows, long long group_number)
{
    // The number is turned into text rather than the rows into numbers, which keeps the match
    // exact. A number nobody holds gives an empty list, and its page is drawn with the table
    // headings alone.
    const std::string group_text = std::to_string(group_number);
    std::vector<HandoutRow> members;
    for (const HandoutRow& row : rows)
        if (row.group == group_text)
            members.push_back(row);
    return members;
}

void draw_handout(PdfCanvas& canvas, const HandoutPage& page)
{
    using namespace handout_layout;
    const double inch = POINTS_PER_INCH;
    canvas.new_page(PageTurn::Portrait);
    const double centre = canvas.page_width() / 2.0;
    double y = first_baseline;
    canvas.set_font(ReportFont::HelveticaBold, 16);
    canvas.draw_centred(centre, y, page.sponsor_name);
    y -= 24;
    canvas.set_font(ReportFont::HelveticaBold, 14);
    canvas.draw_centred(centre, y, page.season_name);
    y -= 24;
    canvas.draw_centred(centre, y, "Group Number:  " + std::to_string(page.group_number));
    y -= 24;
    canvas.set_font(ReportFont::Helvetica, text_font_size);
    canvas.draw_left(left_margin, y, handout_rule);
    // y grows upwards, so each step down is a subtraction. From 720 the three title lines bring
    // the rule to 648, this step of 21.6 puts the heading at 626.4, and the principles start at
    // 606.4.
    y -= 0.3 * inch;
    canvas.set_font(ReportFont::HelveticaBold, 14);
    canvas.draw_left(left_margin, y, "Guiding Principles:  ");
    y -= 20;
    y = draw_paragraphs(canvas, y, page.principles);

    // draw_paragraphs has left the plain text font set, so this rule, being made of characters,
    // comes out as wide as the first one.
    canvas.draw_left(left_margin, y, handout_rule);
    y -= 0.2 * inch + 8;
    canvas.set_font(ReportFont::HelveticaBold, 14);
    const char* const headings[3] = {"Names", "eMails", "Phones"};
    for (int column = 0; column < 3; ++column)
        canvas.draw_left(left_margin + column_offsets[column], y, headings[column]);
    y -= 18;
    canvas.set_font(ReportFont::Helvetica, text_font_size);
    for (const HandoutRow& row : page.members) {
        canvas.draw_left(left_margin + column_offsets[0], y, row.name);
        canvas.draw_left(left_margin + column_offsets[1], y, row.email);
        canvas.draw_left(left_margin + column_offsets[2], y, row.phone);
        y -= table_row_step;
    }
    y -= 8;
    canvas.draw_left(left_margin, y, handout_rule);
    y -= 0.2 * inch + 8;
    canvas.set_font(ReportFont::HelveticaBold, 14);
    canvas.draw_left(left_margin, y, "Instructions:  ");
    y -= 20;
    draw_paragraphs(canvas, y, page.instructions);
}

std::string handout_pdf(const HandoutPage& page)
{
    // A new canvas for each call keeps every document to the one page draw_handout starts.
    PdfCanvas canvas;
    draw_handout(canvas, page);
    return canvas.save();
}

std::string handout_report_name(std::string_view group_text)
{
    // The group text goes in unchanged, so a caller that takes it from a record must check the
    // name before making a path of it, as the e-mail screen does.
    return "Participant_Handouts_Group_" + std::string(group_text);
}
