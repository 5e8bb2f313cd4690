#pragma once

#include "app/record.h"
#include "reports/pdf_canvas.h"
#include "reports/report_families.h"

#include <string>
#include <string_view>
#include <vector>

// One badge: the sponsor's and season's names (at most 32 characters each), the person's
// whole name and the family's group in the season.
struct NameTag {
    std::string sponsor;
    std::string season;
    std::string person;
    std::string group;
};

struct TagSeason {
    std::string_view sponsor_id;
    std::string_view season_id;
    std::string_view composition;
    std::string_view sponsor_name;
    std::string_view season_name;
};

// The tags of the season's participants in family sort-name order: the adults of adult
// families, of youth families when the composition takes youth, and the kids when it takes
// kids and kids are included.
std::vector<NameTag> name_tags(const RecordList& participants, const FamilyIndex& families, const TagSeason& season,
    bool include_kids);

// The first 32 characters of a name, as lines 1 and 2 show it.
std::string tag_heading(std::string_view name);

// The person's name on line 3 of a tag: its size, and the one or two lines it takes, each
// with the baseline's distance above line 3's own baseline (negative below it).
struct TagNameLine {
    std::string text;
    double rise;
};
struct TagName {
    double size;
    std::vector<TagNameLine> lines;
};

// Width of a tag's lines: the right tag starts 280 points after the left one; 24 of them
// stay free between the two.
constexpr double tag_text_width = 256;

// Fits a name into the tag's width: Helvetica 16 when it fits, else the largest size down to
// 60% of it that fits, else two lines at 60%, broken at the last blank that lets the first
// line fit (or between characters in a word too long for a line); a second line still too
// long is set smaller until it fits.
TagName fit_tag_name(PdfCanvas& canvas, std::string_view name);

// All tags, eight a page in four rows of two (US-Letter portrait); no tags give one blank page.
std::string name_tags_pdf(const std::vector<NameTag>& tags);
