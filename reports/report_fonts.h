#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

#include <filesystem>
#include <optional>
#include <unordered_map>

// The report fonts: Liberation Sans, the metric twin of Helvetica, Helvetica-Bold and
// Helvetica-Oblique, so every width and wrap point measured here is Helvetica's.
enum class ReportFont { Helvetica, HelveticaBold, HelveticaOblique };

// The folder holding LiberationSans-Regular.ttf, -Bold.ttf and -Italic.ttf: Debian's newer
// Liberation fonts (which also cover Vietnamese) when installed, else the older set.
std::filesystem::path report_font_folder();

// One report font: the face the reports draw with (falling back to another installed font
// for a letter it lacks) and its own advance widths for measuring.
class LoadedReportFont {
public:
    explicit LoadedReportFont(const std::filesystem::path& file);

    // The font to draw with at a size in pixels, no kerning and no hinting: text measured by
    // design_width is drawn unshaped, other text shaped as its script needs, in a fallback
    // font for the letters this face lacks.
    QFont font(int pixel_size, bool shaped) const;
    // This face alone at a size in pixels, for drawing unshaped text glyph by glyph.
    const QRawFont& face(int pixel_size);
    // The width in points of text that needs no shaping and only this face's letters: the
    // sum of the design advances. Nothing for other text.
    std::optional<double> design_width(const QString& text, double size);
    // The same text's letter by letter: the offset of each letter's start from the text's,
    // in points; false for other text.
    bool design_offsets(const QString& text, double size, QList<QPointF>& offsets);

private:
    // The advance in font units, or a negative number for a letter this face cannot draw
    // alone, unshaped.
    double advance_of(char32_t code);

    QFont font_;
    QFont shaped_font_;
    QRawFont measure_;
    double units_per_em_ = 1000;
    std::unordered_map<char32_t, double> advances_;
    std::unordered_map<int, QRawFont> faces_;
};

// The three report fonts from a folder, read once per program run. Throws ReportFailure
// naming a missing or unreadable font file.
LoadedReportFont& loaded_report_font(const std::filesystem::path& folder, ReportFont font);
