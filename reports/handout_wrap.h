#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The width of a text in points, in the font the wrapped text is drawn in.
using TextMeasure = std::function<double(std::string_view)>;

// One paragraph of a handout text as it is drawn: its lines top to bottom, each a line
// step below the last; an empty line stands where a word too wide for the line opens the
// paragraph. After the paragraph comes the paragraph gap, also after one without lines.
using WrappedParagraph = std::vector<std::string>;

// Splits the text into paragraphs at every pair of consecutive line breaks and fills each
// paragraph's lines greedily: a word joins the line while the line stays within the width,
// a single line break inside a paragraph separates words like a blank, and a word wider
// than the line stands on a line of its own, never split.
std::vector<WrappedParagraph> wrap_paragraphs(std::string_view text, const TextMeasure& width_of, double line_width);
