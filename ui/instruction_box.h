#pragma once

#include <QFrame>

class QScrollBar;
class QTextEdit;

// A read-only, scrollable box that shows an instruction text with its markup.
class InstructionBox : public QFrame {
    Q_OBJECT
public:
    InstructionBox(const QString& text, QWidget* parent);

    QTextEdit* text_area() const { return text_area_; }
    QScrollBar* scroll_bar() const { return scroll_bar_; }

private:
    QTextEdit* text_area_;
    QScrollBar* scroll_bar_;
};

// Fills a document from an instruction text (title, margins, bold runs) in the given fonts.
class QTextDocument;
void render_instruction_text(QTextDocument* document, const QString& text, const QFont& normal, const QFont& bold);
