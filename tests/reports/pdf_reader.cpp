/*
 * Loads PDF bytes with Poppler and turns each page into positioned words that tests can look up by
 * baseline. read_pdf fills the pages, the joined text and the font lists, while Poppler's messages
 * reach the same result through a global callback, so two reads must not overlap. Text lookups go
 * through line_at, whose left-to-right order text_at and word_at rely on.
 */
#include "pdf_reader.h"

#include <algorithm>
#include <cmath>

namespace {

// Liberation Sans stands 0.905 of its size above the baseline and 0.212 below it; Poppler's
// word boxes span both.
constexpr double ascent = 0.905;
constexpr double descent = 0.212;
// Used for baselines and for x alike, with a strict comparison: 446.45 matches 446.4, 446.6 does
// not.
constexpr double tolerance = 0.1;

void keep_warning(const QString& message, const QVariant& closure)
{
    static_cast<QStringList*>(closure.value<void*>())->append(message);
}

// Collects Poppler's complaints into a list while it lives; ignores them after.
class WarningCollector {
public:
    explicit WarningCollector(QStringList& into)
    {
        Poppler::setDebugErrorFunction(keep_warning, QVariant::fromValue(static_cast<void*>(&into)));
    }
    // The callback holds a bare pointer to the caller's list, so it has to be replaced before that
    // list goes away.
    ~WarningCollector() { Poppler::setDebugErrorFunction(ignore_warning, QVariant()); }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

private:
    static void ignore_warning(const QString&, const QVariant&) {}
};

}

std::vector<PdfWord> PdfPage::line_at(double baseline) const
{
    std::vector<PdfWord> line;
    for (const PdfWord& word : words)
        if (std::abs(word.baseline - baseline) < tolerance)
            line.push_back(word);
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.x < b.x; });
    return line;
}

QString PdfPage::text_at(double baseline) const
{
    QStringList texts;
    for (const PdfWord& word : line_at(baseline))
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

QString PdfPage::word_at(double x, double baseline) const
{
    for (const PdfWord& word : line_at(baseline))
        if (std::abs(word.x - x) < tolerance)
            return word.text;
    return {};
}

PdfReadBack read_pdf(const std::string& bytes)
{
    PdfReadBack result;
    // Set up before the load, so that complaints about a file that fails to open are kept too.
    const WarningCollector collector(result.warnings);
    const std::unique_ptr<Poppler::Document> document
        = Poppler::Document::loadFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // An unreadable or password-locked file comes back with loaded false and no pages, but with
    // its warnings.
    if (!document || document->isLocked())
        return result;
    result.loaded = true;
    for (const Poppler::FontInfo& font : document->fonts())
        (font.isEmbedded() ? result.embedded_fonts : result.other_fonts) << font.name();
    for (int index = 0; index < document->numPages(); ++index) {
        const std::unique_ptr<Poppler::Page> page = document->page(index);
        PdfPage read{page->pageSizeF().width(), page->pageSizeF().height(), {}};
        for (const auto& box : page->textList()) {
            const QRectF r = box->boundingBox();
            // The box is 1.117 times the size high: a height of 11.17 gives size 10. With its top
            // 100 below the edge of a 792 point page, the baseline is 792 - (100 + 9.05) = 682.95.
            const double size = r.height() / (ascent + descent);
            read.words.push_back({box->text(), r.left(), r.right(), read.height - (r.top() + ascent * size), size});
        }
        result.text += page->text(QRectF());
        result.pages.push_back(std::move(read));
    }
    return result;
}
