/*
 * Turns a season's participants into name tags and draws them as a PDF. name_tags() picks and
 * sorts the participants and makes one tag per person; name_tags_pdf() lays the tags out in rows
 * of two and asks fit_tag_name() for the size and lines of each person's name. Measuring and
 * drawing share one canvas and its current font, so the helpers set the font before each
 * measurement and each drawn line.
 */
#include "reports/name_tags.h"

#include "app/record_order.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double name_size = 16;
constexpr double smallest_name_size = name_size * 0.6;
// Two lines of a wrapped name sit between line 2 and line 4 of the tag: the first above
// line 3's baseline, the second below it.
constexpr double first_wrapped_rise = 8.5;
constexpr double second_wrapped_rise = -3.6;

constexpr double tag_x[2] = {56, 336};
constexpr double row_line1_y[4] = {687, 503, 318, 135};

// Byte offset just past the first count characters of a UTF-8 text, or the text's size when it is
// shorter. Bytes of the form 10xxxxxx continue a character, so a two-byte letter counts once but
// moves the offset by two, and a cut made here does not split it.
std::size_t code_point_end(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < count; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

double width_at(PdfCanvas& canvas, std::string_view text, double size)
{
    canvas.set_font(ReportFont::Helvetica, size);
    return canvas.text_width(text);
}

// The longest head of the text that fits the width at the size: up to a blank when one
// allows it, else as many characters as fit (at least one).
std::size_t fitting_break(PdfCanvas& canvas, std::string_view text, double size)
{
    std::size_t best_blank = std::string_view::npos;
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
        // Later blanks only make the head longer, so the search can stop at the first one that is
        // too wide.
        if (width_at(canvas, text.substr(0, blank), size) > tag_text_width)
            break;
        best_blank = blank;
    }
    // A blank at position 0 would leave the first line empty, so it does not count as a break.
    if (best_blank != std::string_view::npos && best_blank > 0)
        return best_blank;
    std::size_t end = code_point_end(text, 1);
    for (;;) {
        const std::size_t next = code_point_end(text.substr(end), 1) + end;
        // next equals end only when the text is used up. Starting from one whole character keeps
        // the result above zero for a text that is not empty.
        if (next == end || width_at(canvas, text.substr(0, next), size) > tag_text_width)
            return end;
        end = next;
    }
}

void draw_line(PdfCanvas& canvas, int column, double y, double size, const std::string& text)
{
    canvas.set_font(ReportFont::Helvetica, size);
    canvas.draw_left(tag_x[column], y, text);
}

}

std::string tag_heading(std::string_view name) { return std::string(name.substr(0, code_point_end(name, 32))); }

std::vector<NameTag> name_tags(const RecordList& participants, const FamilyIndex& families, const TagSeason& season,
    bool include_kids)
{
    // Sorting works on copies, so the caller's list keeps its order.
    RecordList chosen;
    for (const Record& participant : participants)
        if (participant.get("prsp") == season.sponsor_id && participant.get("prse") == season.season_id)
            chosen.push_back(participant);
    sort_participants(chosen);
    // These two compositions drop youth families; with any other, each family found is taken.
    const bool without_youth = season.composition == "Adults & Kids" || season.composition == "Adults Only";
    // Kids need both the caller's wish and a composition that includes them.
    const bool with_kids = include_kids && composition_includes_kids(season.composition);
    const std::string sponsor = tag_heading(season.sponsor_name);
    const std::string season_name = tag_heading(season.season_name);
    std::vector<NameTag> tags;
    for (const Record& participant : chosen) {
        const Record* family = families.family_of(participant);
        // A participant whose family is not found gets no tag.
        if (!family || (without_youth && !is_adult_grouping(family->get("mfgc"))))
            continue;
        const std::string_view group = participant.get("prgp");
        for (const FamilyAdult& adult : FamilyIndex::adults_of(*family))
            tags.push_back({sponsor, season_name, std::string(adult.name), std::string(group)});
        if (with_kids)
            for (const std::string& kid : families.kid_names(*family))
                tags.push_back({sponsor, season_name, kid, std::string(group)});
    }
    return tags;
}

TagName fit_tag_name(PdfCanvas& canvas, std::string_view name)
{
    const double full_width = width_at(canvas, name, name_size);
    if (full_width <= tag_text_width)
        return {name_size, {{std::string(name), 0}}};
    // Rounded down to a tenth so the name cannot outgrow the width: 300 points at size 16 give
    // 13.65, so 13.6. Above roughly 427 points the result falls below 9.6 and the name is split
    // instead.
    const double shrunk = std::floor(name_size * tag_text_width / full_width * 10) / 10;
    if (shrunk >= smallest_name_size)
        return {shrunk, {{std::string(name), 0}}};
    const std::size_t split = fitting_break(canvas, name, smallest_name_size);
    std::string_view rest = name.substr(split);
    // Blanks at the break belong to neither line; left in, they would indent the second line and
    // add to its width.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    double size = smallest_name_size;
    const double rest_width = width_at(canvas, rest, size);
    // One size serves both lines, so a long second line shrinks the first as well: 300 points at
    // 9.6 give 8.19, so 8.1. The first line already fits at 9.6 and still fits when smaller.
    if (rest_width > tag_text_width)
        size = std::floor(size * tag_text_width / rest_width * 10) / 10;
    return {size, {{std::string(name.substr(0, split)), first_wrapped_rise}, {std::string(rest), second_wrapped_rise}}};
}

std::string name_tags_pdf(const std::vector<NameTag>& tags)
{
    PdfCanvas canvas;
    canvas.new_page(PageTurn::Portrait);
    // Draws the tags of one row, line by line: line 1 of both, then line 2, 3 and 4.
    const auto draw_row = [&](int row, const NameTag* pair[2]) {
        const double y1 = row_line1_y[row];
        for (int column = 0; column < 2; ++column)
            if (pair[column])
                draw_line(canvas, column, y1, 14, pair[column]->sponsor);
        for (int column = 0; column < 2; ++column)
            if (pair[column])
                draw_line(canvas, column, y1 - 14.4, 14, pair[column]->season);
        for (int column = 0; column < 2; ++column) {
            if (!pair[column])
                continue;
            const TagName fitted = fit_tag_name(canvas, pair[column]->person);
            for (const TagNameLine& line : fitted.lines)
                draw_line(canvas, column, y1 - 36 + line.rise, fitted.size, line.text);
        }
        for (int column = 0; column < 2; ++column)
            if (pair[column])
                draw_line(canvas, column, y1 - 57.6, 16, "Group: " + pair[column]->group);
    };
    int row = 0;
    for (std::size_t i = 0; i < tags.size(); i += 2) {
        // The page turns only when a fifth row is really needed: eight tags stay on one page with
        // no blank one after it, and the ninth opens the second.
        if (row == 4) {
            canvas.new_page(PageTurn::Portrait);
            row = 0;
        }
        // With an odd number of tags the last one has no right neighbour; the null pointer leaves
        // that half of the row empty.
        const NameTag* pair[2] = {&tags[i], i + 1 < tags.size() ? &tags[i + 1] : nullptr};
        draw_row(row, pair);
        ++row;
    }
    return canvas.save();
}
