#pragma once

// The handout texts every new season starts with; the handout text screen edits them later.
extern const char* const DEFAULT_GUIDING_PRINCIPLES;
extern const char* const DEFAULT_HANDOUT_INSTRUCTIONS;
