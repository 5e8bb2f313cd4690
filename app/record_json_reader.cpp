// Record-file text read through the JSON library's SAX events straight into records,
// without building a JSON tree first.
#include "app/record_store.h"

#include "app/conversions.h"
#include "app/utf8_text.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A byte that may begin or end white space: an ASCII blank, or a byte of a longer character
// such as a no-break space.
bool may_be_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'
        || static_cast<unsigned char>(c) >= 0x80;
}

// clean() without the copy when there is nothing to trim, which is nearly always.
std::string trimmed(std::string&& value)
{
    if (!value.empty() && (may_be_blank(value.front()) || may_be_blank(value.back())))
        return clean(value);
    return std::move(value);
}

// Builds the records of a record file from its SAX events. Shape faults are noted, not
// thrown, so that a syntax error further on still makes the file corrupted rather than
// wrongly shaped; after the first fault nothing more is built.
class RecordListReader {
public:
    using Json = nlohmann::ordered_json;

    explicit RecordListReader(std::string_view file_name) : file_name_(file_name) {}

    bool null() { return scalar([] { return std::string(); }); }
    bool boolean(bool value) { return scalar([&] { return std::string(value ? "True" : "False"); }, value); }
    bool number_integer(Json::number_integer_t value) { return scalar([&] { return std::to_string(value); }, value); }
    bool number_unsigned(Json::number_unsigned_t value) { return scalar([&] { return std::to_string(value); }, value); }
    bool number_float(Json::number_float_t value, const Json::string_t& written)
    {
        return scalar([&] { return written; }, value);
    }
    bool string(Json::string_t& value) { return scalar([&] { return trimmed(std::move(value)); }, value); }
    bool binary(Json::binary_t&) { return true; }

    bool start_array(std::size_t) { return start_container(false); }
    bool start_object(std::size_t) { return start_container(true); }
    bool end_array() { return end_container(); }
    bool end_object() { return end_container(); }

    bool key(Json::string_t& name)
    {
        if (fault_)
            return true;
        if (depth_ == record_depth)
            key_ = std::move(name);
        else
            nested_keys_.back() = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    const std::optional<std::string>& fault() const { return fault_; }
    RecordList take_records() { return std::move(records_); }

private:
    static constexpr int list_depth = 1;
    static constexpr int record_depth = 2;

    // One value outside any container of its own: the top level, a list item or a record
    // value. The text is made only when a record value needs it.
    template <typename MakeText, typename Value = std::nullptr_t>
    bool scalar(MakeText make_text, const Value& value = nullptr)
    {
        if (fault_)
            return true;
        if (depth_ < record_depth) {
            note_misplaced(depth_);
            return true;
        }
        if (depth_ == record_depth)
            record_.set(key_, make_text());
        else
            add_nested(Json(value));
        return true;
    }

    bool start_container(bool object)
    {
        // Records are flat; a value nested deeper is no record data, and writing out its
        // text would take as deep a stack.
        if (++depth_ > deepest_nesting)
            return false;
        if (fault_)
            return true;
        if (depth_ == list_depth) {
            if (object)
                note_misplaced(depth_ - 1);
        } else if (depth_ == record_depth) {
            if (!object)
                note_misplaced(depth_ - 1);
        } else {
            nested_.push_back(object ? Json::object() : Json::array());
            nested_keys_.emplace_back();
        }
        return true;
    }

    bool end_container()
    {
        --depth_;
        if (fault_)
            return true;
        if (depth_ == list_depth) {
            // A copy takes no more room than its values need; the record being read keeps its
            // room and keys for the next.
            records_.push_back(record_);
            record_.clear();
            ++item_;
        } else if (depth_ >= record_depth) {
            Json finished = std::move(nested_.back());
            nested_.pop_back();
            nested_keys_.pop_back();
            if (nested_.empty())
                record_.set(key_, finished.dump());
            else
                add_nested(std::move(finished));
        }
        return true;
    }

    // A value where the list itself (depth 0) or a record (depth 1) belongs.
    void note_misplaced(int depth)
    {
        if (depth == 0)
            fault_ = file_name_ + " is not a Json list";
        else
            fault_ = file_name_ + " item " + std::to_string(item_) + " is not a dict";
    }

    void add_nested(Json value)
    {
        Json& container = nested_.back();
        if (container.is_array())
            container.push_back(std::move(value));
        else
            container[nested_keys_.back()] = std::move(value);
    }

    std::string file_name_;
    int depth_ = 0;
    std::size_t item_ = 0;
    std::optional<std::string> fault_;
    RecordList records_;
    Record record_;
    std::string key_;
    // A nested array or object inside a record value, kept as JSON until it is complete.
    std::vector<Json> nested_;
    std::vector<std::string> nested_keys_;
};

}

std::optional<RecordList> parse_record_list(std::string_view text, std::string_view file_name)
{
    if (!is_valid_utf8(text))
        throw StoreFailure(std::string(file_name) + " is not valid UTF-8 text");
    // The JSON reader would skip a byte-order mark; a record file never has one.
    if (text.empty() || text.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    RecordListReader reader(file_name);
    if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &reader))
        return std::nullopt;
    if (reader.fault())
        throw StoreFailure(*reader.fault());
    return reader.take_records();
}
