/*
 * Finds, loads and measures the report fonts. Each loaded font keeps a raw face for measuring and
 * two QFont variants for drawing, one of them without shaping. Text is measured letter by letter
 * from cached advances, and a single letter that cannot stand alone makes the whole text
 * unmeasurable here, which tells the canvas to let Qt shape it. Loaded fonts stay in one map by
 * folder, so canvases using the same folder share them.
 */
#include "reports/report_fonts.h"

#include "reports/pdf_canvas.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The order must match ReportFont, whose value is used as the index into the loaded set.
const char* const font_files[3] = {
    "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf"};

// A letter that is drawn on its own with its own advance: no mark that joins the letter
// before it, no right-to-left or joining letter, no invisible control.
bool stands_alone(QChar letter)
{
    // A character beyond the 16-bit range arrives as two surrogates, and neither half has a glyph
    // of its own, so such text is left to shaping.
    if (letter.isMark() || letter.isSurrogate() || letter.category() == QChar::Other_Format)
        return false;
    switch (letter.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirNSM:
    case QChar::DirBN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return false;
    default:
        return true;
    }
}

}

fs::path report_font_folder()
{
    const fs::path newer = "/usr/share/fonts/truetype/liberation2";
    // With an error code the test answers false instead of throwing when the path cannot be
    // examined, and the older folder is returned.
    std::error_code ignored;
    if (fs::is_regular_file(newer / font_files[0], ignored))
        return newer;
    return "/usr/share/fonts/truetype/liberation";
}

LoadedReportFont::LoadedReportFont(const fs::path& file)
{
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored))
        throw ReportFailure("The report font " + file.string() + " is missing; install the Liberation fonts");
    const QString path = QString::fromStdString(file.string());
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Size 1 only serves until the units per em are known; the real measuring size is set below.
    measure_ = QRawFont(path, 1, QFont::PreferNoHinting);
    if (id < 0 || families.isEmpty() || !measure_.isValid())
        throw ReportFailure("The report font " + file.string() + " is not a usable TrueType font");
    units_per_em_ = measure_.unitsPerEm();
    // At one pixel per font unit the advances are the font's own, unrounded.
    measure_.setPixelSize(units_per_em_);

    // Fallbacks for the scripts Liberation Sans lacks, before those the system would choose.
    font_ = QFont();
    font_.setFamilies({families.first(), QStringLiteral("Noto Sans Arabic"),
        QStringLiteral("Noto Sans Hebrew"), QStringLiteral("Noto Sans Devanagari"),
        QStringLiteral("WenQuanYi Micro Hei")});
    font_.setWeight(measure_.weight() >= QFont::Bold ? QFont::Bold : QFont::Normal);
    font_.setStyle(measure_.style());
    font_.setKerning(false);
    font_.setHintingPreference(QFont::PreferNoHinting);
    // The copy is taken before shaping is switched off, so it has the same families, weight and
    // style but still shapes. Settings meant for both fonts belong above this line.
    shaped_font_ = font_;
    font_.setStyleStrategy(QFont::PreferNoShaping);
}

QFont LoadedReportFont::font(int pixel_size, bool shaped) const
{
    QFont sized = shaped ? shaped_font_ : font_;
    sized.setPixelSize(pixel_size);
    return sized;
}

const QRawFont& LoadedReportFont::face(int pixel_size)
{
    auto found = faces_.find(pixel_size);
    // The face is built once per pixel size. The returned reference stays valid when more sizes
    // are added, as unordered_map does not move its elements.
    if (found == faces_.end())
        found = faces_.emplace(pixel_size, QRawFont::fromFont(font(pixel_size, false))).first;
    return found->second;
}

double LoadedReportFont::advance_of(char32_t code)
{
    const auto known = advances_.find(code);
    if (known != advances_.end())
        return known->second;
    // The negative value is cached as well, so a letter that cannot be drawn alone is examined
    // only once.
    double advance = -1;
    const QChar letter(static_cast<char16_t>(code));
    if (stands_alone(letter) && measure_.supportsCharacter(letter)) {
        const QList<quint32> glyphs = measure_.glyphIndexesForString(QString(letter));
        if (glyphs.size() == 1) {
            const QList<QPointF> advances = measure_.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
            if (advances.size() == 1)
                advance = advances.first().x();
        }
    }
    advances_.emplace(code, advance);
    return advance;
}

std::optional<double> LoadedReportFont::design_width(const QString& text, double size)
{
    double units = 0;
    for (const QChar letter : text) {
        const double advance = advance_of(letter.unicode());
        if (advance < 0)
            return std::nullopt;
        units += advance;
    }
    // With 2048 units per em, advances adding up to 4096 units at size 12 give 4096 * 12 / 2048 =
    // 24 points.
    return units * size / units_per_em_;
}

bool LoadedReportFont::design_offsets(const QString& text, double size, QList<QPointF>& offsets)
{
    offsets.clear();
    double units = 0;
    for (const QChar letter : text) {
        const double advance = advance_of(letter.unicode());
        if (advance < 0)
            return false;
        // The offset is stored before the letter's own advance is added, so the first is 0. At
        // 2048 units per em and size 10, two letters of 1024 units start at 0 and 5. On a false
        // return the list may hold the letters before the failing one and must not be used.
        offsets.append(QPointF(units * size / units_per_em_, 0));
        units += advance;
    }
    return true;
}

LoadedReportFont& loaded_report_font(const fs::path& folder, ReportFont font)
{
    using FontSet = std::array<std::unique_ptr<LoadedReportFont>, 3>;
    static std::mutex guard;
    static std::map<fs::path, FontSet> loaded;
    const std::lock_guard lock(guard);
    auto found = loaded.find(folder);
    if (found == loaded.end()) {
        // The set is complete before it enters the map, so a font that fails to load leaves no
        // entry and the next call tries again.
        FontSet set;
        for (int i = 0; i < 3; ++i)
            set[i] = std::make_unique<LoadedReportFont>(folder / font_files[i]);
        found = loaded.emplace(folder, std::move(set)).first;
    }
    return *found->second[static_cast<int>(font)];
}
