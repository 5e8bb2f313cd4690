#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of an upload file as UTF-8: the bytes as they are when they are valid UTF-8 (a
// leading byte-order mark dropped), otherwise read as Windows-1252, which is what a
// spreadsheet on Windows writes when it saves plain "CSV".
std::string decode_upload_text(std::string_view bytes);

// The character a Windows-1252 byte stands for; the five bytes that code page leaves
// undefined stand for the C1 control of the same number, as Windows reads them.
char32_t cp1252_code_point(unsigned char byte);

// The first character that no text file holds (NUL, or a control other than tab, line
// feed and carriage return), as its code point; nothing for text.
std::optional<char32_t> first_control_character(std::string_view utf8);

// The text without surrounding blanks, where a blank is any Unicode white space.
std::string trim_blanks(std::string_view utf8);
