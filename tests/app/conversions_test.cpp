/*
 * Checks the text helpers with rows of input and expected output, most of them held in a table
 * inside the test. The rows lean on the edges: blanks that are not ASCII, digits of other scripts,
 * lone signs, numbers too long for an integer and bytes that are not UTF-8. The tests share no
 * state, and a failing table row prints its text, so one bad row does not hide the others.
 */
#include "app/conversions.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(Clean, RemovesSurroundingBlanksOnly)
{
    EXPECT_EQ(clean("  Anderson  "), "Anderson");
    EXPECT_EQ(clean("\t\r\n Mark Anderson \v\f"), "Mark Anderson");
    EXPECT_EQ(clean("a  b"), "a  b");
    EXPECT_EQ(clean("   "), "");
    EXPECT_EQ(clean(""), "");
    EXPECT_EQ(clean(" José "), "José");
}

TEST(Clean, RemovesTheSameUnicodeWhiteSpaceAsATypedField)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // The two rows with stray bytes matter to a trim that works on bytes: \xA0 alone looks like
    // the second half of a no-break space, and \xC2 like its first half, yet neither is a whole
    // character.
    const Case cases[] = {
        {"FBC\u00A0", "FBC"},                     // no-break space
        {"\u3000Tanaka\u3000", "Tanaka"},        // ideographic space
        {"\u2003Ann\u2009Lee\u202F", "Ann\u2009Lee"},  // em, thin and narrow no-break spaces
        {"\u0085Day\u2028\u2029", "Day"},        // next line, line and paragraph separators
        {"\u00A0 \t\u1680", ""},
        {"Zo\u00EB", "Zo\u00EB"},               // a letter at the end is no blank
        {"\u200BWord\u200B", "\u200BWord\u200B"},  // a zero-width space is no white space
        {"\uFEFFWord", "\uFEFFWord"},
        {"bad\xA0", "bad\xA0"},                  // a stray byte is left as it is
        {"\xC2 x", "\xC2 x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clean(c.text), c.expected) << "text \"" << c.text << "\"";
        // Decoding turns a stray byte into the replacement character, so such text does not
        // survive the round trip and has no typed counterpart to compare with. For "bad\xA0" only
        // the written expectation counts.
        const QString typed = QString::fromUtf8(c.text);
        if (typed.toUtf8() == QByteArray(c.text)) {
            EXPECT_EQ(clean(c.text), typed.trimmed().toStdString()) << "text \"" << c.text << "\"";
        }
    }
}

TEST(SafeStr, AbsentIsEmptyAndPresentIsTrimmed)
{
    EXPECT_EQ(safe_str(std::nullopt), "");
    EXPECT_EQ(safe_str(std::string(" 2026-03-15 ")), "2026-03-15");
    // An empty value and an absent one give the same answer, so a caller cannot tell them apart
    // afterwards.
    EXPECT_EQ(safe_str(std::string("")), "");
}

TEST(SafeInt, ReadsWholeNumbersAndFallsBackOtherwise)
{
    struct Case {
        const char* text;
        long long expected;
    };
    // One sign may stand directly before the digits, and blanks may surround the number but not
    // split it. Twenty nines exceed the range of long long, so that row gives the fallback of 0
    // and not a wrapped value.
    const Case cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"007", 7},
        {"+5", 5},
        {"-3", -3},
        {"0", 0},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"1.5", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"+", 0},
        {"++1", 0},
        {"+-1", 0},
        {"-+1", 0},
        {"-", 0},
        {"99999999999999999999", 0},
        {"\uFF11\uFF10", 10},               // full-width 10
        {"\u0661\u0662", 12},               // Arabic-Indic 12
        {"-\u0969", -3},                    // Devanagari 3
        {"\u00A07\u3000", 7},
        {"\u00B2", 0},                      // a superscript is no decimal digit
        {"\u2167", 0},                      // nor a Roman numeral
    };
    for (const Case& c : cases)
        EXPECT_EQ(safe_int(c.text), c.expected) << "text \"" << c.text << "\"";
}

TEST(SafeInt, UsesTheCallersFallback)
{
    EXPECT_EQ(safe_int("", -1), -1);
    EXPECT_EQ(safe_int("x", 4), 4);
    // Text that reads as a number wins over the fallback.
    EXPECT_EQ(safe_int("8", 4), 8);
}

TEST(WholeNumberText, WritesTheValueInTheDigitsZeroToNine)
{
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    // The value stays text, so thirty digits pass here although safe_int could not hold them. No
    // number gives nothing, which keeps it apart from a real zero such as "-0".
    const Case cases[] = {
        {"007", "7"},
        {"\uFF10\uFF10\uFF17", "7"},
        {"2\uFF10\uFF10\uFF11", "2001"},
        {"-0", "0"},
        {"+12", "12"},
        {"-12", "-12"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1a", std::nullopt},
        {"\u00B9", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whole_number_text(c.text), c.expected) << "text \"" << c.text << "\"";
}
