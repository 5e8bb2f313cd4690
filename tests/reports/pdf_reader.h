#pragma once

#include <poppler/qt6/poppler-qt6.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// What a PDF shows, read back with Poppler: per page its size and its words with the start
// of their baseline and their font size in points, in the PDF's own coordinates (origin at
// the bottom left, y upwards).
struct PdfWord {
    QString text;
    double x;
    double right;
    double baseline;
    double size;
};

struct PdfPage {
    double width;
    double height;
    std::vector<PdfWord> words;

    // The words standing on one baseline (within a tenth of a point), left to right.
    std::vector<PdfWord> line_at(double baseline) const;
    // The words of that baseline joined by blanks.
    QString text_at(double baseline) const;
    // The first word starting at x (within a tenth of a point) on that baseline, or empty.
    QString word_at(double x, double baseline) const;
};

struct PdfReadBack {
    bool loaded = false;
    std::vector<PdfPage> pages;
    QString text;  // the whole text, as a viewer's copy would give it
    QStringList embedded_fonts;
    QStringList other_fonts;
    QStringList warnings;  // what Poppler complained of while reading
};

PdfReadBack read_pdf(const std::string& bytes);
