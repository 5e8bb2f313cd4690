// Record-file text written by hand, byte for byte in the layout that
// nlohmann::ordered_json::dump(2) gives, without building a JSON tree first.
#include "app/record_json.h"

#include "app/record_store.h"
#include "app/utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// What a text holds that the writer must look at; nearly all keys and values hold neither
// and are copied as they stand.
enum TextCare : unsigned {
    not_utf8 = 1,        // bytes outside ASCII that are no valid UTF-8
    escaped_bytes = 2,   // control characters, quotation marks or backslashes
};

constexpr std::uint64_t every_byte(unsigned char c)
{
    return 0x0101010101010101ULL * c;
}

bool has_zero_byte(std::uint64_t bytes)
{
    return ((bytes - every_byte(0x01)) & ~bytes & every_byte(0x80)) != 0;
}

// Called for every eight bytes of text; worth inlining.
[[gnu::always_inline]] inline unsigned escapes_in(std::uint64_t bytes)
{
    // Bytes outside ASCII look like control characters to the subtraction; they are taken out.
    const std::uint64_t ascii = ~bytes & every_byte(0x80);
    const bool control = ((bytes - every_byte(0x20)) & ascii) != 0;
    const bool escaped = control || has_zero_byte(bytes ^ every_byte('"')) || has_zero_byte(bytes ^ every_byte('\\'));
    return escaped ? escaped_bytes : 0u;
}

bool outside_ascii(std::uint64_t bytes) { return (bytes & every_byte(0x80)) != 0; }

template <typename Word>
Word load(const char* p)
{
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

template <typename Word>
void store(char* p, Word word)
{
    std::memcpy(p, &word, sizeof word);
}

// Checks the characters of the text that begin from checked up to to; checked, which lies
// where a character begins, moves past them. A character may run on past to.
[[gnu::always_inline]] inline bool check_utf8(std::string_view text, std::size_t& checked, std::size_t to)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    while (checked < to) {
        if (bytes[checked] < 0x80) {
            ++checked;
            continue;
        }
        const std::size_t length = utf8_sequence_length(bytes + checked, bytes + text.size());
        if (length == 0)
            return false;
        checked += length;
    }
    return true;
}

// One word of eight bytes of the text, at place at: copied, looked at for escapes, and its
// bytes outside ASCII checked as UTF-8 from checked on.
[[gnu::always_inline]] inline void copy_word(
    char* out, std::string_view text, std::size_t at, unsigned& care, std::size_t& checked)
{
    const auto bytes = load<std::uint64_t>(text.data() + at);
    store(out + at, bytes);
    care |= escapes_in(bytes);
    if (!outside_ascii(bytes))
        checked = std::max(checked, at + 8);
    else if (!check_utf8(text, checked, at + 8))
        care |= not_utf8;
}

// Copies the text to out and tells what care it needs, in one pass of eight bytes at a time:
// the last eight, or two overlapping fours, may cover bytes already done, which changes
// neither the copy nor the answer. Bytes outside ASCII are checked as UTF-8 where they are
// met. When the text needs escapes the caller writes it again with them.
[[gnu::always_inline]] inline unsigned copy_and_check(char* out, std::string_view text)
{
    const char* in = text.data();
    const std::size_t size = text.size();
    unsigned care = 0;
    std::size_t checked = 0;
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8)
            copy_word(out, text, i, care, checked);
        copy_word(out, text, size - 8, care, checked);
        return care;
    }
    std::uint64_t bytes = 0;
    if (size >= 4) {
        const auto first = load<std::uint32_t>(in);
        const auto last = load<std::uint32_t>(in + size - 4);
        store(out, first);
        store(out + size - 4, last);
        bytes = first | std::uint64_t(last) << 32;
    } else {
        for (std::size_t i = 0; i < size; ++i) {
            out[i] = in[i];
            bytes |= std::uint64_t(static_cast<unsigned char>(in[i])) << (8 * i);
        }
        // The bytes not filled read as blanks, which need no care.
        bytes |= every_byte(' ') & ~((std::uint64_t(1) << (8 * size)) - 1);
    }
    care = escapes_in(bytes);
    if (outside_ascii(bytes) && !check_utf8(text, checked, size))
        care |= not_utf8;
    return care;
}

// Collects the text in a buffer of one piece's size and hands it over whenever it is full.
class ListWriter {
public:
    explicit ListWriter(const std::function<void(std::string_view)>& take)
        : take_(take), buffer_(piece_size, '\0'), out_(buffer_.data()), end_(out_ + buffer_.size())
    {
    }

    void put(std::string_view piece)
    {
        room(piece.size());
        copy(piece);
    }

    // One key and its value, with the separator before them. Written as they stand, and
    // written again with escapes when they hold anything to escape.
    void put_field(bool first, std::string_view key, std::string_view value, std::size_t item)
    {
        const std::string_view separator = first ? "{\n    \"" : ",\n    \"";
        room(separator.size() + key.size() + 4 + value.size() + 1);
        char* out = out_;
        std::memcpy(out, separator.data(), separator.size());
        out += separator.size();
        const unsigned key_care = copy_and_check(out, key);
        out += key.size();
        std::memcpy(out, "\": \"", 4);
        out += 4;
        const unsigned value_care = copy_and_check(out, value);
        out += value.size();
        *out++ = '"';
        if ((key_care | value_care) == 0) {
            out_ = out;
            return;
        }
        if ((key_care | value_care) & not_utf8)
            throw StoreFailure("item " + std::to_string(item) + " holds text that is not valid UTF-8");
        put(separator);
        put_text(key, key_care);
        put("\": \"");
        put_text(value, value_care);
        put("\"");
    }

    void hand_over()
    {
        take_(std::string_view(buffer_.data(), static_cast<std::size_t>(out_ - buffer_.data())));
        out_ = buffer_.data();
    }

private:
    static constexpr std::size_t piece_size = 1024 * 1024;

    void room(std::size_t needed)
    {
        if (static_cast<std::size_t>(end_ - out_) < needed)
            make_room(needed);
    }

    void make_room(std::size_t needed)
    {
        hand_over();
        if (buffer_.size() < needed)
            buffer_.resize(needed);
        out_ = buffer_.data();
        end_ = out_ + buffer_.size();
    }

    // Only where room() made room for it.
    void copy(std::string_view piece)
    {
        std::memcpy(out_, piece.data(), piece.size());
        out_ += piece.size();
    }

    void put_text(std::string_view text, unsigned care)
    {
        if (care & escaped_bytes)
            put_escaped(text);
        else
            put(text);
    }

    // The escapes are those of the JSON library's own writer: the short ones where JSON
    // has them, \u00xx in small hex digits for the other control characters.
    void put_escaped(std::string_view text)
    {
        room(6 * text.size());
        static constexpr char hex_digits[] = "0123456789abcdef";
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            char escape = 0;
            switch (byte) {
            case '"': escape = '"'; break;
            case '\\': escape = '\\'; break;
            case '\b': escape = 'b'; break;
            case '\f': escape = 'f'; break;
            case '\n': escape = 'n'; break;
            case '\r': escape = 'r'; break;
            case '\t': escape = 't'; break;
            default:
                if (byte >= 0x20) {
                    *out_++ = c;
                    continue;
                }
                std::memcpy(out_, "\\u00", 4);
                out_[4] = hex_digits[byte >> 4];
                out_[5] = hex_digits[byte & 0xF];
                out_ += 6;
                continue;
            }
            *out_++ = '\\';
            *out_++ = escape;
        }
    }

    const std::function<void(std::string_view)>& take_;
    std::string buffer_;
    char* out_;
    char* end_;
};

// The length of the text when nothing needs an escape.
std::size_t size_without_escapes(const RecordList& records)
{
    std::size_t size = 4;
    for (const Record& record : records) {
        size += 8;
        for (const auto& [key, value] : record.fields())
            size += key.size() + value.size() + 12;
    }
    return size;
}

}

void write_record_list(const RecordList& records, const std::function<void(std::string_view)>& take)
{
    if (records.empty()) {
        take("[]");
        return;
    }
    ListWriter writer(take);
    writer.put("[");
    for (std::size_t i = 0; i < records.size(); ++i) {
        writer.put(i == 0 ? "\n  " : ",\n  ");
        const auto& fields = records[i].fields();
        if (fields.empty()) {
            writer.put("{}");
            continue;
        }
        for (std::size_t j = 0; j < fields.size(); ++j)
            writer.put_field(j == 0, fields[j].first, fields[j].second, i);
        writer.put("\n  }");
    }
    writer.put("\n]");
    writer.hand_over();
}

std::string serialize_record_list(const RecordList& records)
{
    std::string text;
    text.reserve(size_without_escapes(records));
    write_record_list(records, [&](std::string_view piece) { text.append(piece); });
    return text;
}
