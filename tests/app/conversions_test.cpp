#include "app/conversions.h"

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

TEST(SafeStr, AbsentIsEmptyAndPresentIsTrimmed)
{
    EXPECT_EQ(safe_str(std::nullopt), "");
    EXPECT_EQ(safe_str(std::string(" 2026-03-15 ")), "2026-03-15");
    EXPECT_EQ(safe_str(std::string("")), "");
}

TEST(SafeInt, ReadsWholeNumbersAndFallsBackOtherwise)
{
    struct Case {
        const char* text;
        long long expected;
    };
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(safe_int(c.text), c.expected) << "text \"" << c.text << "\"";
}

TEST(SafeInt, UsesTheCallersFallback)
{
    EXPECT_EQ(safe_int("", -1), -1);
    EXPECT_EQ(safe_int("x", 4), 4);
    EXPECT_EQ(safe_int("8", 4), 8);
}
