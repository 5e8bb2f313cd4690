#pragma once

// The instruction texts of the participant, create participants and randomize screens, in
// the markup of the instruction box (see instruction_texts.h). All texts are UTF-8.
extern const char* const TXT_PARTICIPANT;
extern const char* const TXT_CREATE_PARTICIPANT;
extern const char* const TXT_RANDOMIZE;
