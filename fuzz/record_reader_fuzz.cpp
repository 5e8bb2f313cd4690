// The record reader over any bytes: it may refuse them, but never crash, and whatever it
// loads saves and loads again as the same records, written the same way.
#include "app/record_store.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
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
