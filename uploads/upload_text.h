#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of an upload file as UTF-8: the bytes as they are when they are valid UTF-8 (a
// leading byte-order mark dropped), otherwise read as Windows-1252, which is what a
// spreadsheet on Windows writes when it saves plain "CSV".
std::string decode_upload_text(std::string bytes);
// The same, for bytes already checked as UTF-8.
std::string decode_upload_text(std::string bytes, bool valid_utf8);

// A file that is not valid UTF-8 but holds valid UTF-8 letters of more than one byte mixes
// the two encodings (a spreadsheet's UTF-8 pasted into a Windows-1252 file): read as either
// it would be stored garbled. Returns the line, counted from 1, of the first byte that is
// not valid UTF-8 in such a file; nothing for any other file.
std::optional<std::size_t> mixed_encoding_line(std::string_view bytes);

// The line, counted from 1, on which the byte at offset stands; a line ends with LF, CR LF
// or a lone CR.
std::size_t line_of_offset(std::string_view text, std::size_t offset);

// The character a Windows-1252 byte stands for; the five bytes that code page leaves
// undefined stand for the C1 control of the same number, as Windows reads them.
char32_t cp1252_code_point(unsigned char byte);

// The first character that no text file holds (NUL, or a control other than tab, line
// feed and carriage return), as its code point; nothing for text.
std::optional<char32_t> first_control_character(std::string_view utf8);

// The text without surrounding blanks, where a blank is any Unicode white space.
std::string trim_blanks(std::string_view utf8);
// The same, as a part of the text given.
std::string_view trimmed_blanks(std::string_view utf8);
// The same for the cells of a file, most of which begin and end with a letter of ASCII.
inline std::string_view trimmed_cell(std::string_view utf8)
{
    const auto plain = [](char byte) {
        const auto b = static_cast<unsigned char>(byte);
        return b > 0x20 && b < 0x80;
    };
    return utf8.empty() || (plain(utf8.front()) && plain(utf8.back())) ? utf8 : trimmed_blanks(utf8);
}
