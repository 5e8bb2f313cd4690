// The upload file's text over any bytes: decoded, checked and parsed strictly, it may be
// refused, but never crashes, and every row it reads holds exactly the columns kept.
#include "uploads/csv_table.h"
#include "uploads/upload_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (mixed_encoding_line(bytes))
        return 0;
    const std::string text = decode_upload_text(bytes);
    if (first_control_character(text))
        return 0;
    try {
        const CsvTable table = parse_csv_text(text, {"a", "b", "kdsn"});
        if (table.header.size() > most_upload_columns)
            std::abort();
        std::size_t kept = 0;
        for (const std::string_view name : {"a", "b", "kdsn"})
            for (const std::string& column : table.header)
                if (column == name) {
                    ++kept;
                    break;
                }
        for (const Record& row : table.rows)
            if (row.fields().size() != kept)
                std::abort();
    } catch (const CsvError&) {
    }
    return 0;
}
