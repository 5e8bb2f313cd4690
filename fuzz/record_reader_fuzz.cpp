// The record reader over any bytes: it may refuse them, but never crash, and whatever it
// loads saves and loads again as the same records, written the same way. The same bytes as
// a value are refused by the writer exactly when they are no UTF-8, and written as the JSON
// library writes them otherwise.
#include "app/record_store.h"
#include "app/utf8_text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void write_as_value(std::string_view text)
{
    const RecordList records = {{{"mfnm1", std::string(text)}}};
    std::string written;
    try {
        written = serialize_record_list(records);
    } catch (const StoreFailure&) {
        if (is_valid_utf8(text))
            std::abort();
        return;
    }
    if (!is_valid_utf8(text))
        std::abort();
    nlohmann::ordered_json record;
    record["mfnm1"] = std::string(text);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    list.push_back(record);
    if (written != list.dump(2))
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    write_as_value(text);
    std::optional<RecordList> loaded;
    try {
        loaded = parse_record_list(text, "MFfuzz.json");
    } catch (const StoreFailure&) {
        return 0;
    }
    if (!loaded)
        return 0;
    const std::string saved = serialize_record_list(*loaded);
    const std::optional<RecordList> again = parse_record_list(saved, "MFfuzz.json");
    if (!again || *again != *loaded || serialize_record_list(*again) != saved)
        std::abort();
    return 0;
}
