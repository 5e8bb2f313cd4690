#pragma once

#include <hpdf.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// A failure while a report is drawn or saved; its text is the report error box's
// description.
class ReportFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The report fonts: Liberation Sans, the metric twin of Helvetica, Helvetica-Bold and
// Helvetica-Oblique, so every width and wrap point measured here is Helvetica's.
enum class ReportFont { Helvetica, HelveticaBold, HelveticaOblique };

enum class PageTurn { Portrait, Landscape };

// US-Letter in points; a landscape page swaps the two.
constexpr double LETTER_WIDTH = 612.0;
constexpr double LETTER_HEIGHT = 792.0;
constexpr double POINTS_PER_INCH = 72.0;

// The folder holding LiberationSans-Regular.ttf, -Bold.ttf and -Italic.ttf: Debian's newer
// Liberation fonts (which also cover Vietnamese) when installed, else the older set.
std::filesystem::path report_font_folder();

// One PDF document over libharu with the three report fonts embedded, text taken as UTF-8.
// Coordinates are points from the bottom-left corner of the page. Every failure of the
// library throws ReportFailure from here, after the library call has returned.
class PdfCanvas {
public:
    explicit PdfCanvas(const std::filesystem::path& font_folder = report_font_folder());
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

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
    struct LibraryError {
        HPDF_STATUS error = HPDF_OK;
        HPDF_STATUS detail = 0;
    };
    static void on_library_error(HPDF_STATUS error, HPDF_STATUS detail, void* user_data);
    // Throws when the library reported an error since the last check.
    void check(const char* step);
    HPDF_Font load_font(const std::filesystem::path& file, const char* step);
    // Text is drawn inside one text object per page.
    void begin_text();
    void end_text();
    // The text as the library takes it, terminated: code points beyond the Basic
    // Multilingual Plane, which the library's UTF-8 reading would drop, become the
    // replacement character. Valid until the next call.
    const char* library_text(std::string_view text);

    struct FreeDocument {
        void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
    };

    LibraryError error_;
    // Owned from its creation on, so a constructor that fails on a font frees it too.
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, FreeDocument> document_;
    HPDF_Doc pdf_ = nullptr;
    HPDF_Page page_ = nullptr;
    HPDF_Font fonts_[3] = {};
    double page_width_ = 0;
    double page_height_ = 0;
    int page_count_ = 0;
    bool in_text_ = false;
    std::string text_buffer_;
};
