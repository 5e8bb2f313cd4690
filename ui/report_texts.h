#pragma once

// The instruction texts of the report screens, in the markup of the instruction box (see
// instruction_texts.h).
extern const char* const TXT_NAME_ROSTER;
extern const char* const TXT_GROUP_ROSTER;
extern const char* const TXT_MEMBER_ROSTER;
extern const char* const TXT_SIGNUP;
extern const char* const TXT_NAME_TAGS;
