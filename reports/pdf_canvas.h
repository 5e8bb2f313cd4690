#pragma once

#include "reports/report_fonts.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A failure while a report is drawn or saved; its text is the report error box's
// description.
class ReportFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PageTurn { Portrait, Landscape };

// US-Letter in points; a landscape page swaps the two.
constexpr double LETTER_WIDTH = 612.0;
constexpr double LETTER_HEIGHT = 792.0;
constexpr double POINTS_PER_INCH = 72.0;

// One PDF document drawn with Qt's PDF engine at 72 units per inch, so a unit is a point.
// Text is taken as UTF-8 and drawn in the report fonts, with a fallback font for letters
// they lack. Coordinates are points from the bottom-left corner of the page. Failures
// throw ReportFailure.
class PdfCanvas {
public:
    explicit PdfCanvas(const std::filesystem::path& font_folder = report_font_folder());
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;
    ~PdfCanvas();

    // Starts a new US-Letter page; the font must be set again on it.
    void new_page(PageTurn turn);
    double page_width() const { return page_width_; }
    double page_height() const { return page_height_; }
    int page_count() const { return page_count_; }

    void set_font(ReportFont font, double size);
    // The start of the baseline at (x, y).
    void draw_left(double x, double y, std::string_view text);
    // The middle of the baseline at (x, y).
    void draw_centred(double x, double y, std::string_view text);
    // The width of the text in points in the current font and size.
    double text_width(std::string_view text);

    // The finished document's bytes.
    std::string save();

private:
    // The current font and size for text that needs shaping or a fallback font.
    const QFont& shaped_font();

    struct PainterFont {
        const LoadedReportFont* font = nullptr;
        double size = 0;
        bool operator==(const PainterFont&) const = default;
    };

    LoadedReportFont* fonts_[3];
    LoadedReportFont* font_;
    double size_ = 12;
    double scale_ = 1;  // the fonts' pixels per point
    QFont shaped_font_;
    bool shaped_font_set_ = false;
    PainterFont painter_font_;
    QList<QPointF> offsets_;
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    double page_width_ = 0;
    double page_height_ = 0;
    int page_count_ = 0;
};
