// Record-file text written by hand, byte for byte in the layout that
// nlohmann::ordered_json::dump(2) gives, without building a JSON tree first.
#include "app/record_json.h"

#include "app/record_store.h"
#include "app/short_text.h"
#include "app/utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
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
    const auto bytes = load_word<std::uint64_t>(text.data() + at);
    store_word(out + at, bytes);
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
        const auto first = load_word<std::uint32_t>(in);
        const auto last = load_word<std::uint32_t>(in + size - 4);
        store_word(out, first);
        store_word(out + size - 4, last);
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

// Writes the text with the escapes of the JSON library's own writer: the short ones where
// JSON has them, \u00xx in small hex digits for the other control characters. Needs room
// for six bytes a byte; gives the end of what it wrote.
char* escape_into(char* out, std::string_view text)
{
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
                *out++ = c;
                continue;
            }
            std::memcpy(out, "\\u00", 4);
            out[4] = hex_digits[byte >> 4];
            out[5] = hex_digits[byte & 0xF];
            out += 6;
            continue;
        }
        *out++ = '\\';
        *out++ = escape;
    }
    return out;
}

// What the values of a record, end to end, need: nothing beyond being copied, unless
// they hold a character to escape or bytes that may not be valid UTF-8 in each value.
unsigned care_of_values(std::string_view values)
{
    unsigned care = 0;
    bool wide = false;
    const std::size_t size = values.size();
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const auto bytes = load_word<std::uint64_t>(values.data() + i);
        care |= escapes_in(bytes);
        wide |= outside_ascii(bytes);
    }
    if (i < size) {
        // The bytes not filled read as blanks, which need no care.
        std::uint64_t bytes = every_byte(' ');
        std::memcpy(&bytes, values.data() + i, size - i);
        care |= escapes_in(bytes);
        wide |= outside_ascii(bytes);
    }
    return care | (wide ? not_utf8 : 0u);
}

// Valid UTF-8 end to end is valid in each value unless a value begins inside a character.
bool utf8_in_each_value(const Record& record)
{
    if (!is_valid_utf8(record.values()))
        return false;
    for (std::size_t place = 0; place < record.size(); ++place) {
        const std::string_view value = record.value(place);
        if (!value.empty() && (static_cast<unsigned char>(value.front()) & 0xC0) == 0x80)
            return false;
    }
    return true;
}

// The text before each value of a record: the separator, the key and its quotes, made once
// for every run of records with the same keys.
class KeyPieces {
public:
    void prepare(const Record& record, std::size_t item)
    {
        if (made_for_ && (record.shares_keys_with(*made_for_) || same_keys(record)))
            return;
        made_for_ = &record;
        pieces_.clear();
        keys_.clear();
        size_ = 0;
        std::string key_text;
        for (std::size_t place = 0; place < record.size(); ++place) {
            std::string piece = place == 0 ? "{\n    \"" : ",\n    \"";
            const std::string_view key = record.key(place);
            key_text.resize(key.size());
            const unsigned care = copy_and_check(key_text.data(), key);
            if (care & not_utf8)
                throw StoreFailure("item " + std::to_string(item) + " holds text that is not valid UTF-8");
            if (care & escaped_bytes) {
                key_text.resize(6 * key.size());
                key_text.resize(std::size_t(escape_into(key_text.data(), key) - key_text.data()));
            }
            piece += key_text;
            piece += "\": \"";
            size_ += piece.size();
            pieces_.push_back(std::move(piece));
            keys_.emplace_back(key);
        }
    }

    const std::string& operator[](std::size_t place) const { return pieces_[place]; }
    // The length of every piece together.
    std::size_t size() const { return size_; }

private:
    bool same_keys(const Record& record) const
    {
        if (record.size() != keys_.size())
            return false;
        for (std::size_t place = 0; place < keys_.size(); ++place)
            if (!same_short_text(record.key(place), keys_[place]))
                return false;
        return true;
    }

    const Record* made_for_ = nullptr;
    std::vector<std::string> keys_;
    std::vector<std::string> pieces_;
    std::size_t size_ = 0;
};

// Collects the text in a buffer of one piece's size and hands it over whenever it is full.
class ListWriter {
public:
    explicit ListWriter(const std::function<void(std::string_view)>& take)
        : take_(take), buffer_(std::make_unique_for_overwrite<char[]>(piece_size)), size_(piece_size),
          out_(buffer_.get()), end_(out_ + size_)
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

    // A record whose values need no escapes, after the pieces of its keys.
    void put_plain_record(const Record& record, const KeyPieces& pieces)
    {
        room(pieces.size() + record.values().size() + record.size() + 4);
        char* out = out_;
        for (std::size_t place = 0; place < record.size(); ++place) {
            out = copy_short(out, pieces[place]);
            out = copy_short(out, record.value(place));
            *out++ = '"';
        }
        out_ = copy_short(out, "\n  }");
    }

    void hand_over()
    {
        take_(std::string_view(buffer_.get(), static_cast<std::size_t>(out_ - buffer_.get())));
        out_ = buffer_.get();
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
        if (size_ < needed) {
            buffer_ = std::make_unique_for_overwrite<char[]>(needed);
            size_ = needed;
        }
        out_ = buffer_.get();
        end_ = out_ + size_;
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

    void put_escaped(std::string_view text)
    {
        room(6 * text.size());
        out_ = escape_into(out_, text);
    }

    const std::function<void(std::string_view)>& take_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_;
    char* out_;
    char* end_;
};

// The length of the text when nothing needs an escape.
std::size_t size_without_escapes(const RecordList& records)
{
    std::size_t size = 4;
    for (const Record& record : records) {
        size += 8 + record.values().size();
        for (std::size_t place = 0; place < record.size(); ++place)
            size += record.key(place).size() + 12;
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
    KeyPieces pieces;
    writer.put("[");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        writer.put(i == 0 ? "\n  " : ",\n  ");
        if (record.size() == 0) {
            writer.put("{}");
            continue;
        }
        pieces.prepare(record, i);
        const unsigned care = care_of_values(record.values());
        if ((care & escaped_bytes) == 0 && ((care & not_utf8) == 0 || utf8_in_each_value(record))) {
            writer.put_plain_record(record, pieces);
            continue;
        }
        for (std::size_t place = 0; place < record.size(); ++place)
            writer.put_field(place == 0, record.key(place), record.value(place), i);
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
