#pragma once

#include "reports/table_layout.h"

#include <string>
#include <vector>

// Each table row as its non-empty cells "column=text", so expected rows read plainly.
inline std::vector<std::string> shown_rows(const std::vector<TableRow>& rows)
{
    std::vector<std::string> lines;
    for (const TableRow& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!row[i].empty())
                line += (line.empty() ? "" : " ") + std::to_string(i) + "=" + row[i];
        lines.push_back(line);
    }
    return lines;
}
