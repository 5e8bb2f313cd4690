#pragma once

#include "app/record.h"
#include "reports/pdf_canvas.h"
#include "reports/report_families.h"

#include <string>
#include <string_view>
#include <vector>

// The one-page handout of a dinner group: the sponsor, season and group number, the
// season's guiding principles, a table of the group's adults and the instructions.
namespace handout_layout {
constexpr double left_margin = 0.6 * POINTS_PER_INCH;                   // 43.2
constexpr double line_width = LETTER_WIDTH - 2 * left_margin;          // 525.6
constexpr double first_baseline = LETTER_HEIGHT - 1.0 * POINTS_PER_INCH; // 720
constexpr double text_line_step = 15;
constexpr double paragraph_gap = 8;
constexpr double table_row_step = 16;
constexpr double column_offsets[3] = {0, 180, 440};
constexpr double text_font_size = 12;
}

// One adult of a participant family, with the family's group text.
struct HandoutRow {
    std::string name;
    std::string email;
    std::string phone;
    std::string group;
};

struct HandoutRows {
    std::vector<HandoutRow> rows;
    // The largest group number of the season's participants, each group text read as a
    // whole number (empty or not a number counts as 0).
    long long group_count = 0;
    // The sort name of the first participant in row order holding that number.
    std::string largest_group_family;
    // The season's participant families, also those whose family is missing.
    long long family_count = 0;
};

// A largest group number that no real season reaches: more than twice the families plus ten,
// most likely a mistyped group, for which the handouts would be many empty files.
bool is_implausible_group_count(const HandoutRows& handout);

// Every adult of the season's participant families, the participants in the order of a
// stable sort by administrator, sponsor, season and group text; participants whose family
// is missing add no row but still count towards the number of groups.
HandoutRows handout_rows(const RecordList& participants, const FamilyIndex& families, std::string_view sponsor_id,
    std::string_view season_id);

struct HandoutPage {
    std::string sponsor_name;
    std::string season_name;
    long long group_number = 0;
    std::string principles;
    std::string instructions;
    std::vector<HandoutRow> members;  // the rows whose group text is the group number
};

// The rows of one group: those whose group text is exactly the number in plain decimal,
// so "01" belongs to no handout.
std::vector<HandoutRow> group_members(const std::vector<HandoutRow>& rows, long long group_number);

// Draws the handout as one new portrait page; what runs below the bottom edge is lost.
void draw_handout(PdfCanvas& canvas, const HandoutPage& page);

// The finished PDF document of one group's handout.
std::string handout_pdf(const HandoutPage& page);

// The report file's base name: "Participant_Handouts_Group_" and the group text.
std::string handout_report_name(std::string_view group_text);
