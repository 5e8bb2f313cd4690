#pragma once

// The character classes that trimming and number reading use, as the windowing toolkit
// gives them (QChar::isSpace, QChar::digitValue), without needing it, so the record files
// and conversions build where it is not installed.

// A Unicode space, line or paragraph separator, or an ASCII or Latin-1 blank.
bool is_unicode_space(char32_t c);
// The value of a decimal digit of any script, or -1 for anything else.
int decimal_digit_value(char32_t c);
