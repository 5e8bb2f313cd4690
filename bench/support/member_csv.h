#pragma once

#include <string>

// An adults upload file of row_count rows for the administrator adm01 and the sponsor SP01,
// in an order the upload must sort; half the phones without hyphens, a quoted name with a
// comma in every tenth row, two of three families a couple.
std::string generated_member_csv(int row_count);
