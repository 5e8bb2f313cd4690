#include "reports/pdf_canvas.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>

#include <cmath>

namespace fs = std::filesystem;

namespace {

// Qt sizes fonts in whole pixels: a size with tenths of a point is drawn ten times as large
// and scaled down. (Larger fonts lose Qt's glyph cache, so whole sizes stay as they are.)
double text_scale(double size) { return size == std::floor(size) ? 1 : 10; }

QPageLayout letter_page(PageTurn turn)
{
    return QPageLayout(QPageSize(QPageSize::Letter),
        turn == PageTurn::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
        QPageLayout::Point);
}

}

PdfCanvas::PdfCanvas(const fs::path& font_folder)
    : fonts_{&loaded_report_font(font_folder, ReportFont::Helvetica),
        &loaded_report_font(font_folder, ReportFont::HelveticaBold),
        &loaded_report_font(font_folder, ReportFont::HelveticaOblique)}
    , font_(fonts_[0])
    , buffer_(&bytes_)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(static_cast<int>(POINTS_PER_INCH));
    writer_->setCreator(QStringLiteral("Velmora"));
    writer_->setPageLayout(letter_page(PageTurn::Portrait));
}

PdfCanvas::~PdfCanvas()
{
    if (painter_.isActive())
        painter_.end();
}

void PdfCanvas::new_page(PageTurn turn)
{
    const QPageLayout layout = letter_page(turn);
    if (!painter_.isActive()) {
        writer_->setPageLayout(layout);
        if (!painter_.begin(writer_.get()))
            throw ReportFailure("The PDF engine could not start a document");
        // A name is read in the direction of its first letter that has one.
        painter_.setLayoutDirection(Qt::LayoutDirectionAuto);
    } else {
        writer_->setPageLayout(layout);
        if (!writer_->newPage())
            throw ReportFailure("The PDF engine could not add a page");
    }
    const QRectF page = layout.fullRect(QPageLayout::Point);
    page_width_ = page.width();
    page_height_ = page.height();
    ++page_count_;
}

void PdfCanvas::set_font(ReportFont font, double size)
{
    font_ = fonts_[static_cast<int>(font)];
    size_ = size;
    scale_ = text_scale(size);
    shaped_font_set_ = false;
}

const QFont& PdfCanvas::shaped_font()
{
    if (!shaped_font_set_) {
        shaped_font_ = font_->font(qRound(size_ * scale_), true);
        shaped_font_set_ = true;
    }
    return shaped_font_;
}

void PdfCanvas::draw_left(double x, double y, std::string_view text)
{
    if (!painter_.isActive())
        throw ReportFailure("Text was drawn before the first page was started");
    const QString drawn = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const bool shaped = !font_->design_offsets(drawn, size_ * scale_, offsets_);
    // Each string is placed by its own transformation, which keeps the start exact where
    // Qt would round it to a 64th of a point.
    painter_.setTransform(QTransform(1 / scale_, 0, 0, 1 / scale_, x, page_height_ - y));
    if (shaped) {
        // The painter's font is changed only when it differs, as each change costs a lookup.
        const PainterFont wanted{font_, size_};
        if (!(wanted == painter_font_)) {
            painter_.setFont(shaped_font());
            painter_font_ = wanted;
        }
        painter_.drawText(QPointF(0, 0), drawn);
        return;
    }
    // Unshaped text goes glyph by glyph at the design offsets, on Qt's 64ths so that it
    // adds no rounding of its own from one glyph to the next.
    const QRawFont& face = font_->face(qRound(size_ * scale_));
    for (QPointF& offset : offsets_)
        offset.setX(std::round(offset.x() * 64) / 64);
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(face.glyphIndexesForString(drawn));
    run.setPositions(offsets_);
    painter_.drawGlyphRun(QPointF(0, 0), run);
}

void PdfCanvas::draw_centred(double x, double y, std::string_view text)
{
    draw_left(x - text_width(text) / 2.0, y, text);
}

double PdfCanvas::text_width(std::string_view text)
{
    const QString measured = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (const std::optional<double> width = font_->design_width(measured, size_))
        return *width;
    return QFontMetricsF(shaped_font(), writer_.get()).horizontalAdvance(measured) / scale_;
}

std::string PdfCanvas::save()
{
    if (!painter_.isActive() && !painter_.begin(writer_.get()))
        throw ReportFailure("The PDF engine could not start a document");
    if (!painter_.end())
        throw ReportFailure("The PDF engine could not finish the document");
    return std::string(bytes_.constData(), static_cast<std::size_t>(bytes_.size()));
}
