#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Copies and comparisons of the few bytes that keys, values and cells mostly are, without a
// call to memcpy or memcmp.

template <typename Word>
Word load_word(const char* p)
{
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

template <typename Word>
void store_word(char* p, Word word)
{
    std::memcpy(p, &word, sizeof word);
}

// Two loads that may overlap cover a text of up to 32 bytes. Gives the end of the copy.
[[gnu::always_inline]] inline char* copy_short(char* out, std::string_view text)
{
    const char* in = text.data();
    const std::size_t size = text.size();
    if (size > 32) {
        std::memcpy(out, in, size);
    } else if (size >= 16) {
        char first[16];
        char last[16];
        std::memcpy(first, in, 16);
        std::memcpy(last, in + size - 16, 16);
        std::memcpy(out, first, 16);
        std::memcpy(out + size - 16, last, 16);
    } else if (size >= 8) {
        store_word(out, load_word<std::uint64_t>(in));
        store_word(out + size - 8, load_word<std::uint64_t>(in + size - 8));
    } else if (size >= 4) {
        store_word(out, load_word<std::uint32_t>(in));
        store_word(out + size - 4, load_word<std::uint32_t>(in + size - 4));
    } else if (size > 0) {
        out[0] = in[0];
        out[size / 2] = in[size / 2];
        out[size - 1] = in[size - 1];
    }
    return out + size;
}

inline bool same_short_text(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
