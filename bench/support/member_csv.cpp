/*
 * Writes the upload's CSV text row by row, each variation following from the number i, so the same
 * row_count gives the same text.
 */
#include "bench/support/member_csv.h"

#include "bench/support/five_digits.h"

std::string generated_member_csv(int row_count)
{
    std::string csv = "mfad,mfsp,mfsn,mfnm1,mfph1,mfem1,mfnm2,mfph2,mfem2,mfnm3,mfph3,mfem3,mfas,mfgc\r\n";
    for (int k = 0; k < row_count; ++k) {
        // Scatters the rows: of 1000, k = 1 gives 919 and k = 2 gives 838. Each i comes once
        // unless row_count is a multiple of 7919.
        const int i = (k * 7919) % row_count;
        const std::string n = five_digits(i);
        const std::string phone = i % 2 ? "817555" + n.substr(1) : "817-555-" + n.substr(1);
        const bool couple = i % 3 != 0;
        csv += "adm01,SP01,Family" + n + "," + (i % 10 ? "Anna Member" : "\"Member, Anna\"") + "," + phone
            + ",anna" + n + "@example.org," + (couple ? "Bert Member,817-556-" + n.substr(1) + ",bert" + n + "@example.org" : ",,")
            + ",,,," + (i % 10 ? "Active" : "Inactive") + "," + (i % 7 ? "Routine" : "Leadership") + "\r\n";
    }
    return csv;
}
