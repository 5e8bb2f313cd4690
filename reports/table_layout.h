#pragma once

#include "reports/pdf_canvas.h"

#include <string>
#include <vector>

// The landscape table of the member roster and the two participant rosters: a heading
// block on every page, body rows a row step apart, a footer line with the date and the
// page number.
namespace table_layout {
constexpr double top_margin = LETTER_WIDTH - 1.0 * POINTS_PER_INCH;  // 540 on a landscape page
constexpr double left_margin = 0.4 * POINTS_PER_INCH;                // 28.8
constexpr double bottom_margin = 1.0 * POINTS_PER_INCH;              // 72
constexpr double row_step = 0.2 * POINTS_PER_INCH;                   // 14.4
constexpr double body_font_size = 11;
constexpr double footer_y = 0.65 * POINTS_PER_INCH;                  // 46.8
}

// The columns of one table report: headings, their offsets from the left margin in whole
// points, and the shift of each column's cells from its heading.
struct TableColumns {
    std::vector<std::string> headings;
    std::vector<int> offsets;
    std::vector<int> cell_shifts;
};

// One body row: a cell per column; missing cells are empty.
using TableRow = std::vector<std::string>;

struct TableReport {
    std::string title1;
    std::string title2;
    TableColumns columns;
    std::string footer_date;
};

// Draws the heading block of one page and returns the baseline of its first body row.
double draw_pdf_header(PdfCanvas& canvas, double page_width, double top_margin, double left_margin,
    const std::vector<int>& column_offsets, const std::string& title1, const std::string& title2,
    const std::vector<std::string>& headings);

// Draws the footer line of one page: "Generated on: <date>      |      Page: <n>".
void draw_pdf_footer(PdfCanvas& canvas, double page_width, const std::string& date_text, int page_number);

// Draws the whole table, page after page, onto a canvas without pages.
void draw_table_report(PdfCanvas& canvas, const TableReport& report, const std::vector<TableRow>& rows);

// The finished PDF document of a table report.
std::string table_report_pdf(const TableReport& report, const std::vector<TableRow>& rows);
