#pragma once

// The instruction texts of the handout text, group handout and handout e-mail screens, in
// the markup of the instruction box (see instruction_texts.h).
extern const char* const TXT_HANDOUT_TEXT;
extern const char* const TXT_PRINT_HANDOUTS;
extern const char* const TXT_EMAIL;
