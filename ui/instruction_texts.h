#pragma once

// The instruction texts of the screens, in the markup of the instruction box: the first
// non-blank line is the heading, paragraphs start with three blanks and are separated by one
// empty line, five leading blanks indent a line twice, [b]...[/b] marks a bold span within
// one line, and a line starting with "*" is a bullet. All texts are UTF-8.
extern const char* const TXT_LOGIN;
// Shown as it stands in the home screen's benefits area: a first line and ten "* " lines.
extern const char* const TXT_HOME_BENEFITS;
extern const char* const TXT_HOME_BG;
extern const char* const TXT_ADMIN;
extern const char* const TXT_SPONSOR;
extern const char* const TXT_SEASON;
extern const char* const TXT_MEMBER;
extern const char* const TXT_KIDS;
extern const char* const TXT_ASSIGN;
