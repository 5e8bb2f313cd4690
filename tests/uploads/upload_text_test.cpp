/*
 * Pins down how the bytes of an uploaded file become UTF-8 text: valid UTF-8 stays, less a leading
 * byte-order mark, and other input is read as Windows-1252. Further checks look for the first
 * control character in raw and decoded text, and trim Unicode blanks from both ends.
 */
#include "uploads/upload_text.h"

#include <gtest/gtest.h>

TEST(UploadText, DecodesUtf8OrWindows1252)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // One invalid byte decides for the whole text: in the last case the lone \xFC is not UTF-8, so
    // the three bytes before it become letters too.
    const Case cases[] = {
        {"ASCII", "Smith", "Smith"},
        {"UTF-8 stays", "M\xC3\xBCller", "M\xC3\xBCller"},
        {"byte-order mark dropped", "\xEF\xBB\xBFM\xC3\xBCller", "M\xC3\xBCller"},
        {"Latin-1 range of 1252", "M\xFCller", "M\xC3\xBCller"},
        {"1252's own characters", "\x80 \x93q\x94 \x8A", "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC5\xA0"},
        {"a byte-order mark in a 1252 file is three letters", "\xEF\xBB\xBF\xFC", "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode_upload_text(c.bytes), c.text) << c.name;
}

TEST(UploadText, ControlCharactersMarkNoText)
{
    EXPECT_EQ(first_control_character("a,b\r\n\t1,2\n"), std::nullopt);
    EXPECT_EQ(first_control_character(std::string("PK\x03\x04", 4)), char32_t(3));
    EXPECT_EQ(first_control_character(std::string("a\0b", 3)), char32_t(0));
    // A byte Windows-1252 leaves undefined becomes a C1 control.
    EXPECT_EQ(first_control_character(decode_upload_text("a\x81")), char32_t(0x81));
    // Long texts are read sixteen bytes at a time: a control in any place of them is found, and
    // letters outside ASCII (a no-break space shares the C1 controls' lead byte) are none.
    const std::string line = "Smith,John,john@example.com,\xC2\xA0M\xC3\xBCller,817-555-1212\r\n";
    EXPECT_EQ(first_control_character(line + line + line), std::nullopt);
    // Two lines make 104 bytes, six blocks of sixteen and a rest of eight; the inclusive bound
    // tries the very end too.
    for (std::size_t place = 0; place <= 2 * line.size(); ++place) {
        for (const std::string& control : {std::string(1, '\0'), std::string("\x7F"), std::string("\xC2\x85")}) {
            std::string text = line + line;
            text.insert(place, control);
            // A byte of the form 11xxxxxx leads a two-byte letter, so a control inserted after it
            // would split the letter, as between \xC3 and \xBC of ü.
            if (place > 0 && (static_cast<unsigned char>(text[place - 1]) & 0xC0) == 0xC0)
                continue;
            const char32_t expected = control.size() == 2 ? 0x85 : char32_t(static_cast<unsigned char>(control[0]));
            EXPECT_EQ(first_control_character(text), expected) << "at " << place;
        }
    }
}

TEST(UploadText, TrimsUnicodeBlanks)
{
    EXPECT_EQ(trim_blanks(" \t x y \r\n"), "x y");
    EXPECT_EQ(trim_blanks("\xC2\xA0\xE3\x80\x80M\xC3\xBCller\xE2\x80\x83"), "M\xC3\xBCller");
    EXPECT_EQ(trim_blanks("\xC3\xBC"), "\xC3\xBC");
    EXPECT_EQ(trim_blanks("   "), "");
}
