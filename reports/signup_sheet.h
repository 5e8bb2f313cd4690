#pragma once

#include <string>

// The one-page sign-up sheet (US-Letter portrait): sponsor, season and kickoff date centred,
// the column heads between two rules, then 26 writing lines.
struct SignupSheet {
    std::string sponsor_name;
    std::string season_name;
    std::string kickoff_date;
};

// The sheet's writing lines: from 594 points down, every 0.3 inch, while above 40.
constexpr double signup_first_line_y = 594;
constexpr double signup_line_step = 0.3 * 72;

std::string signup_sheet_pdf(const SignupSheet& sheet);
