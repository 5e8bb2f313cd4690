#include "app/unicode_classes.h"

#include <QChar>

#include <gtest/gtest.h>

// The classes are the toolkit's own for every character, so a typed field and a loaded
// value are trimmed and read as numbers alike.
TEST(UnicodeClasses, AgreeWithTheToolkitForEveryCharacter)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        ASSERT_EQ(is_unicode_space(c), QChar::isSpace(c)) << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(decimal_digit_value(c), QChar::isDigit(c) ? QChar::digitValue(c) : -1)
            << std::hex << static_cast<unsigned>(c);
    }
}
