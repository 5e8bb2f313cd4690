/*
 * Turns a text into drawable lines: it is cut into paragraphs, each paragraph into words, and the
 * words fill lines measured by the caller's width function. The helpers return views into the
 * caller's text, which must stay alive while wrapping runs; the result holds its own strings.
 */
#include "reports/handout_wrap.h"

#include "app/conversions.h"

namespace {

bool separates_words(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::vector<std::string_view> paragraphs_of(std::string_view text)
{
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    // Resuming two characters past the match uses each line break once: "a\n\n\nb" gives "a" and
    // "\nb", while four breaks in a row leave an empty paragraph between the two.
    for (std::size_t found; (found = text.find("\n\n", start)) != std::string_view::npos; start = found + 2)
        paragraphs.push_back(text.substr(start, found - start));
    // Added even when nothing is left, so an empty text still gives one paragraph, without lines.
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

std::vector<std::string_view> words_of(std::string_view paragraph)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && separates_words(paragraph[i]))
            ++i;
        const std::size_t start = i;
        while (i < paragraph.size() && !separates_words(paragraph[i]))
            ++i;
        if (i > start)
            words.push_back(paragraph.substr(start, i - start));
    }
    return words;
}

}

std::vector<WrappedParagraph> wrap_paragraphs(std::string_view text, const TextMeasure& width_of, double line_width)
{
    std::vector<WrappedParagraph> wrapped;
    for (const std::string_view paragraph : paragraphs_of(text)) {
        WrappedParagraph lines;
        std::string line;
        for (const std::string_view word : words_of(paragraph)) {
            std::string candidate = clean(line + " " + std::string(word));
            // A candidate exactly as wide as the line still fits.
            if (width_of(candidate) <= line_width) {
                line = std::move(candidate);
            } else {
                // The word opens the next line without being measured again, which is how a word
                // wider than the line gets through whole.
                lines.push_back(std::move(line));
                line = std::string(word);
            }
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        wrapped.push_back(std::move(lines));
    }
    return wrapped;
}
