/*
 * Pins down how record lists are written to JSON text and read back. Writing is compared byte for
 * byte with nlohmann's own two-space layout, over generated records, long values and texts that
 * put a character at each position around the eight-byte steps of the writer. Reading separates
 * three outcomes: a list, no value for text that is not JSON, and a StoreFailure for bad UTF-8 or
 * JSON of the wrong shape. The helpers at the top build the inputs and turn failures into
 * comparable messages.
 */
#include "app/record_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace {

// Builds the reference document for the writer tests. The ordered JSON type keeps keys in
// insertion order; the default one would sort them, and its dump would then differ from the
// record's field order.
nlohmann::ordered_json as_json(const RecordList& records)
{
    auto list = nlohmann::ordered_json::array();
    for (const Record& record : records) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : record.fields())
            object[key] = value;
        list.push_back(std::move(object));
    }
    return list;
}

// Encodes one code point by hand, so that the test data does not depend on the code under test.
// The lead byte carries the length mark and the top bits, and each following byte carries six bits
// under 0x80. U+20AC takes the three-byte branch: 0xE0 | 0x2 is E2, 0x80 | 0x02 is 82 and 0x80 |
// 0x2C is AC. Surrogates are not rejected, so the caller must not pass them.
void append_utf8(std::string& out, char32_t code_point)
{
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// Text mixing every control character, the characters JSON escapes, the last ASCII
// character and characters of two, three and four bytes.
std::string mixed_text(std::mt19937& random)
{
    static const char32_t pool[] = {0x00, 0x01, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x1B, 0x1F, '"',
        '\\', '/', ' ', 'a', 'Z', '0', 0x7F, 0xE9, 0xFC, 0x20AC, 0x4E2D, 0xFFFD, 0x1F600, 0x10FFFF};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
    std::uniform_int_distribution<int> length(0, 12);
    // The x at either end shields blanks and line breaks from the reader's trimming; without it
    // the round trip would not give equal records.
    std::string text = "x";
    for (int i = length(random); i > 0; --i)
        append_utf8(text, pool[pick(random)]);
    return text + "x";
}

RecordList mixed_records()
{
    // The fixed seed makes the same records on each run, so a failure can be repeated.
    std::mt19937 random(20260315);
    RecordList records;
    // A record without fields is part of the mix, as it has a layout of its own.
    records.push_back(Record());
    for (int i = 0; i < 60; ++i) {
        Record record;
        // Gives one to five random pairs. The number appended to the key keeps the keys of a
        // record distinct even if the random texts agree: i = 7 counts j through 2, 1 and 0.
        for (int j = i % 5; j >= 0; --j)
            record.set(mixed_text(random) + std::to_string(j), mixed_text(random));
        record.set("empty", "");
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<RecordList> parse(std::string_view text)
{
    return parse_record_list(text, "MFadm01.json");
}

// Returns the message of the StoreFailure. Text that parses and text that is merely not JSON both
// give "no failure", since neither throws.
std::string parse_failure(std::string_view text)
{
    try {
        parse(text);
    } catch (const StoreFailure& failure) {
        return failure.what();
    }
    return "no failure";
}

}

TEST(SerializeRecordList, WritesTheRecordFileLayout)
{
    const RecordList records = {
        {{"mfsp", "S1"}, {"mfad", "adm01"}, {"mfnm1", "José Núñez"}},
        {{"mfsn", "Baker"}, {"note", "line one\nline two"}},
    };
    // The literal is split before "ez" because the e would otherwise be read as one more digit of
    // the \xB1 escape.
    EXPECT_EQ(serialize_record_list(records),
        "[\n"
        "  {\n"
        "    \"mfsp\": \"S1\",\n"
        "    \"mfad\": \"adm01\",\n"
        "    \"mfnm1\": \"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1" "ez\"\n"
        "  },\n"
        "  {\n"
        "    \"mfsn\": \"Baker\",\n"
        "    \"note\": \"line one\\nline two\"\n"
        "  }\n"
        "]");
}

TEST(SerializeRecordList, WritesAnEmptyListOnOneLine)
{
    EXPECT_EQ(serialize_record_list({}), "[]");
}

TEST(SerializeRecordList, EqualsTheJsonWritersOwnLayout)
{
    const RecordList records = mixed_records();
    EXPECT_EQ(serialize_record_list(records), as_json(records).dump(2));
    const RecordList one = {{{"a", "\t\"quoted\"\\ \x1f"}}};
    EXPECT_EQ(serialize_record_list(one), as_json(one).dump(2));
}

TEST(SerializeRecordList, WritesEveryCharacterAtEveryPlaceAsTheJsonWriterDoes)
{
    // The writer tests eight bytes at a time, so every length up to past two words and
    // every position in it are tried.
    std::vector<std::string> characters;
    // Covers the whole ASCII range, NUL included, which is why the string is built with a length
    // instead of from a C string.
    for (int c = 0; c < 0x80; ++c)
        characters.push_back(std::string(1, static_cast<char>(c)));
    characters.push_back("\xC3\xA9");
    characters.push_back("\xE2\x82\xAC");
    characters.push_back("\xF0\x9F\x98\x80");
    RecordList records;
    for (const std::string& character : characters) {
        // The length counts characters: the filler is one short and the tested character is
        // inserted at place. A four-byte character at length 18 therefore makes a text of 21
        // bytes.
        for (std::size_t length = 1; length <= 18; ++length) {
            for (std::size_t place = 0; place < length; ++place) {
                std::string text(length - 1, 'a');
                text.insert(place, character);
                // The same text serves as key and value, so both paths through the writer are
                // covered.
                records.push_back({{text, text}});
            }
        }
    }
    EXPECT_EQ(serialize_record_list(records), as_json(records).dump(2));
}

TEST(SerializeRecordList, WritesLargeListsAndValuesWhole)
{
    RecordList records = mixed_records();
    // One value of three million plain bytes, then characters that need escaping, then more plain
    // bytes: text after a long unescaped run must still be escaped.
    const std::string long_value = std::string(3'000'000, 'v') + "\n\"\x01" + std::string(1000, 'w');
    for (int i = 0; i < 20000; ++i)
        records.push_back({{"mfsn", "Family " + std::to_string(i)}, {"mfnm1", "Jos\xC3\xA9 \\ Baker"}});
    records.push_back({{"long", long_value}});
    // A short record follows, so anything lost or misplaced after the long value would show.
    records.push_back({{"after", "the long value"}});
    EXPECT_EQ(serialize_record_list(records), as_json(records).dump(2));
}

TEST(SerializeRecordList, RefusesTextThatIsNotUtf8)
{
    for (std::size_t length = 1; length <= 18; ++length) {
        for (std::size_t place = 0; place < length; ++place) {
            std::string text(length - 1, 'a');
            text.insert(place, "\xFF");
            // The bad text stands in the second record, and the message says item 1: positions
            // count from zero.
            const RecordList in_value = {{{"a", "fine"}}, {{"b", text}}};
            EXPECT_THAT([&] { serialize_record_list(in_value); },
                ::testing::ThrowsMessage<StoreFailure>(
                    ::testing::StrEq("item 1 holds text that is not valid UTF-8")))
                << "length " << length << ", place " << place;
            const RecordList in_key = {{{text, "fine"}}};
            EXPECT_THROW(serialize_record_list(in_key), StoreFailure);
        }
    }
}

// The writer checks UTF-8 as it copies, eight bytes at a time: every sequence the JSON
// reader refuses is refused at every place of texts up to past two words, also when it is cut
// off by the text's end or by the next byte, and valid ones around it change nothing.
TEST(SerializeRecordList, RefusesEveryFormThatIsNoUtf8WhereverItStands)
{
    // Each sequence is paired with whether it is valid UTF-8. Some bad ones begin with a whole
    // character, such as C3 A9 followed by a lone C3, so that a check which stops after the first
    // character would miss them. The last literal is split so that the a is not taken into the hex
    // escape.
    const std::vector<std::pair<std::string, bool>> sequences = {
        {"\xC3\xA9", true}, {"\xE2\x82\xAC", true}, {"\xF0\x9F\x98\x80", true}, {"\xF4\x8F\xBF\xBF", true},
        {"\xC3\xA9\xE2\x82\xAC", true}, {"\xC3", false}, {"\xE2\x82", false}, {"\xF0\x9F\x98", false},
        {"\xC3\xC3", false}, {"\xA9", false}, {"\xC0\xAF", false}, {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\xF8\x88\x80\x80\x80", false},
        {"\xC3\xA9\xC3", false}, {"\xC3" "a", false}};
    for (const auto& [sequence, valid] : sequences) {
        // Here the length counts only the filler, so zero tests the sequence alone and place may
        // equal the length, putting the sequence at the very end.
        for (std::size_t length = 0; length <= 18; ++length) {
            for (std::size_t place = 0; place <= length; ++place) {
                std::string text(length, 'a');
                text.insert(place, sequence);
                const RecordList records = {{{"a", text}, {text, "b"}}};
                if (valid) {
                    EXPECT_EQ(serialize_record_list(records), as_json(records).dump(2));
                    continue;
                }
                EXPECT_THROW(serialize_record_list({{{"a", text}}}), StoreFailure)
                    << "length " << length << ", place " << place;
                EXPECT_THROW(serialize_record_list({{{text, "b"}}}), StoreFailure);
                // The added quote needs escaping, so a bad sequence must also be caught when an
                // escape comes right after it.
                EXPECT_THROW(serialize_record_list({{{"a", text + "\""}}}), StoreFailure);
            }
        }
    }
}

// A record's values lie end to end in memory, where a character cut between two values reads
// as whole: each value must still be refused on its own.
TEST(SerializeRecordList, RefusesACharacterSplitBetweenTwoValues)
{
    // In the last pair the value after the cut character is empty, so the bytes that follow in
    // memory belong to a later value.
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"Jos\xC3", "\xA9"}, {"\xE2\x82", "\xAC"}, {"\xF0", "\x9F\x98\x80 and more"}, {"x\xC3", ""}}) {
        const RecordList records = {{{"a", first}, {"b", second}, {"c", "plain"}}};
        EXPECT_THROW(serialize_record_list(records), StoreFailure) << first << "|" << second;
    }
    // The counterpart: whole characters at the value ends, with an empty value between them, must
    // still be accepted.
    const RecordList whole = {{{"a", "Jos\xC3\xA9"}, {"b", ""}, {"c", "\xC3\xA9"}}};
    EXPECT_EQ(serialize_record_list(whole), as_json(whole).dump(2));
}

TEST(ParseRecordList, ReadsBackWhatWasWritten)
{
    const RecordList records = mixed_records();
    // Holds only because the generated values have no blanks at their ends and no record repeats a
    // key; the reader would trim the one and merge the other.
    EXPECT_EQ(parse(serialize_record_list(records)), records);
    EXPECT_EQ(parse("[]"), RecordList());
    EXPECT_EQ(parse(" \n[ ]\n"), RecordList());
}

TEST(ParseRecordList, TurnsEveryValueIntoTrimmedText)
{
    // Numbers keep the spelling of the file: 2.50 is not shortened, 1e3 is not expanded and
    // 18446744073709551615 does not overflow. Trimming also takes the non-breaking, ideographic
    // and em spaces, but only at the ends of a direct string value; " x " inside the nested list
    // keeps its blanks. Nested lists and objects become compact JSON with their key order
    // unchanged.
    const auto records = parse(R"([{
        "name": "  Mark Anderson \t",
        "sponsor": "FBC\u00a0",
        "family": "\u3000Tanaka\u2003",
        "none": null,
        "count": 3,
        "negative": -12,
        "huge": 18446744073709551615,
        "yes": true,
        "no": false,
        "fraction": 2.50,
        "exponent": 1e3,
        "list": [1, " x ", {"k": null}],
        "object": {"z": 1, "a": [true]}
    }])");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->front(), (Record{{"name", "Mark Anderson"}, {"sponsor", "FBC"}, {"family", "Tanaka"}, {"none", ""}, {"count", "3"},
        {"negative", "-12"}, {"huge", "18446744073709551615"}, {"yes", "True"}, {"no", "False"},
        {"fraction", "2.50"}, {"exponent", "1e3"}, {"list", R"([1," x ",{"k":null}])"},
        {"object", R"({"z":1,"a":[true]})"}}));
}

TEST(ParseRecordList, KeepsKeysInFileOrderAndTheLastValueOfARepeatedKey)
{
    const auto records = parse(R"([{"zeta": "1", "alpha": "2", "zeta": "3"}, {}])");
    ASSERT_TRUE(records);
    // The repeated zeta takes the later value "3" but stays at its first position, ahead of alpha.
    EXPECT_EQ(*records, (RecordList{{{"zeta", "3"}, {"alpha", "2"}}, Record()}));
}

TEST(ParseRecordList, TextThatIsNotJsonIsCorrupted)
{
    // Broken syntax gives no value instead of an exception, and it outranks a wrong shape: the
    // unfinished object and the list holding 5 before a stray comma both count as corrupted. A
    // byte order mark is refused too, even before a good list.
    const char* const texts[] = {
        "",
        "   \n",
        "\xEF\xBB\xBF[]",
        "\xEF\xBB\xBF[{\"a\": \"b\"}]",
        "[",
        "[{]",
        "[{\"a\": \"b\"},]",
        "[] []",
        "[{\"a\": \"b\" \"c\": \"d\"}]",
        "[{\"a\": \"raw \x01 control\"}]",
        "[{\"a\": 'single'}]",
        "nul",
        "{\"a\": 1",
        "[{\"a\": \"b\"}, 5, ]",
        "5 6",
    };
    for (const char* text : texts)
        EXPECT_EQ(parse(text), std::nullopt) << "text: " << text;
}

TEST(ParseRecordList, JsonThatIsNotAListFails)
{
    // These are complete JSON documents, so they throw instead of returning no value.
    for (const char* text : {"{}", "{\"a\": \"b\"}", "5", "\"text\"", "null", "true"})
        EXPECT_EQ(parse_failure(text), "MFadm01.json is not a Json list") << "text: " << text;
}

TEST(ParseRecordList, AnItemThatIsNotADictFailsWithItsPosition)
{
    struct Case {
        const char* text;
        const char* failure;
    };
    // Positions count only the outer list from zero, and the first wrong item is reported: in the
    // fourth case the numbers inside item 1 do not count, and item 3 is named although the 7 after
    // it is wrong as well.
    const Case cases[] = {
        {"[5]", "MFadm01.json item 0 is not a dict"},
        {"[[]]", "MFadm01.json item 0 is not a dict"},
        {R"([{"a": "b"}, "x", null])", "MFadm01.json item 1 is not a dict"},
        {R"([{}, {"a": [1, 2]}, {}, [{"a": "b"}], 7])", "MFadm01.json item 3 is not a dict"},
        {R"([{"a": {"b": [5]}}, {}, true])", "MFadm01.json item 2 is not a dict"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_failure(c.text), c.failure) << "text: " << c.text;
}

TEST(ParseRecordList, TextThatIsNotUtf8Fails)
{
    const char* const texts[] = {
        "[{\"a\": \"\xC3\"}]",                // cut short
        "[{\"a\": \"\xC0\xAF\"}]",            // overlong
        "[{\"a\": \"\xE0\x80\xAF\"}]",        // overlong, three bytes
        "[{\"a\": \"\xED\xA0\x80\"}]",        // surrogate
        "[{\"a\": \"\xF4\x90\x80\x80\"}]",    // above U+10FFFF
        "[{\"a\": \"\x80\"}]",                // lone continuation byte
        "[{\"a\": \"\xFF\"}]",
        "[{\"a\": \"b\"}]\xE9",               // Windows-1252 after the list
        "[{\"a\": \"Jos\xE9\"",               // and not JSON either
    };
    // The encoding is judged over the whole text and before the syntax, so bytes after the list
    // matter and the unfinished last text reports its encoding, not corruption.
    for (const char* text : texts)
        EXPECT_EQ(parse_failure(text), "MFadm01.json is not valid UTF-8 text") << "text: " << text;
}

TEST(ParseRecordList, AcceptsTheWholeRangeOfCharacters)
{
    const auto records = parse("[{\"a\": \"\xF4\x8F\xBF\xBF \xF0\x9F\x98\x80 \xEF\xBF\xBD \x7F \\u00e9\"}]");
    ASSERT_TRUE(records);
    EXPECT_EQ(records->front().get("a"), "\xF4\x8F\xBF\xBF \xF0\x9F\x98\x80 \xEF\xBF\xBD \x7F \xC3\xA9");
}
