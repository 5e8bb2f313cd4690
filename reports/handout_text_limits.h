#pragma once

// The most characters each handout text of a season may hold, line breaks included.
constexpr int PRINCIPLES_LIMIT = 250;
constexpr int INSTRUCTIONS_LIMIT = 1100;
