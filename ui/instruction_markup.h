#pragma once

#include <QString>

#include <vector>

// How an instruction text is laid out: a bold title line, margins from leading blanks and
// bullets, and [b]...[/b] bold runs.
enum class MarginStyle { None, Indent, DoubleIndent, Bullet };

struct InstructionRun {
    QString text;
    bool bold = false;
};

struct InstructionLine {
    MarginStyle margin = MarginStyle::None;
    std::vector<InstructionRun> runs;
};

std::vector<InstructionLine> parse_instruction_text(const QString& text);

// The left margin in pixels of each style.
int margin_pixels(MarginStyle style);
