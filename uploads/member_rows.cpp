#include "uploads/member_rows.h"

#include "app/field_rules.h"
#include "app/record_order.h"
#include "app/short_text.h"
#include "app/text.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace {

const std::array<std::string_view, 2> activity_values = {"Active", "Inactive"};
const std::array<std::string_view, 7> grouping_values = {
    "Routine", "Leadership", "High School", "Middle School", "Gap Youth", "Children", "Nursery"};


template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& values, std::string_view value)
{
    return std::any_of(values.begin(), values.end(), [value](std::string_view known) { return same_short_text(known, value); });
}

QString qt(std::string_view text) { return to_qt(text); }

// Looked up by views of the records' values.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
using SortNames = std::unordered_set<std::string, TextHash, std::equal_to<>>;

SortNames sort_names_of(const RecordList& records, const char* key)
{
    SortNames names;
    names.reserve(records.size());
    for (const Record& record : records)
        names.emplace(record.get(key));
    return names;
}

// How one row ended: taken, skipped as existing or invalid, or the end of the upload.
enum class RowEnd { Accepted, Existing, Invalid, Stop };

// The notices of one upload, and the checks that add to them.
class RowChecks {
public:
    explicit RowChecks(UploadOutcome& outcome) : outcome_(outcome) {}

    RowEnd process(const QString& text)
    {
        outcome_.notices.push_back({UploadNotice::Box::ProcessError, text});
        return RowEnd::Invalid;
    }
    // A validator's message, when it gave one, then the upload's own.
    RowEnd refused(const std::optional<QString>& problem, const QString& text)
    {
        if (problem)
            outcome_.notices.push_back({UploadNotice::Box::EntryError, *problem});
        return process(text);
    }
    RowEnd stop(const QString& text)
    {
        process(text);
        return RowEnd::Stop;
    }
    // The administrator and sponsor must be the ones logged in and typed; a mismatch counts
    // as invalid and ends the upload.
    std::optional<RowEnd> owner_mismatch(std::string_view admin, std::string_view sponsor, const UploadKeys& keys)
    {
        if (!same_short_text(admin, keys.admin_id)) {
            ++outcome_.counts.invalid;
            return stop(QStringLiteral("Administrator mismatch, ") + qt(keys.admin_id) + QStringLiteral(" / ") + qt(admin));
        }
        if (!same_short_text(sponsor, keys.sponsor_id)) {
            ++outcome_.counts.invalid;
            return stop(QStringLiteral("Sponsor mismatch, ") + qt(keys.sponsor_id) + QStringLiteral(" / ") + qt(sponsor));
        }
        return std::nullopt;
    }

private:
    UploadOutcome& outcome_;
};

// The member record's keys taken from the row, in the record's order (adult_upload_columns).
enum AdultColumn { AD, SP, SN, NM1, PH1, EM1, NM2, PH2, EM2, NM3, PH3, EM3, AS, GC, ADULT_COLUMNS };

// Views of a row's cells under the keys an upload reads, an absent key as empty. The places
// of the keys are looked up again only for a row that does not share the keys of the row
// before it, which the rows of one file do.
template <std::size_t Columns>
class RowCells {
public:
    explicit RowCells(const KeptColumns& keys) : places_(keys) {}

    std::array<std::string_view, Columns> of(const Record& row)
    {
        places_.find_in(row);
        std::array<std::string_view, Columns> cells;
        for (std::size_t column = 0; column < Columns; ++column)
            cells[column] = places_.value(row, column);
        return cells;
    }

private:
    KeyPlaces places_;
};

using AdultCells = std::array<std::string_view, ADULT_COLUMNS>;

const KeptColumns& member_record_keys()
{
    static const KeptColumns keys = [] {
        KeptColumns all = adult_upload_columns;
        all.insert(all.end(), {"mfkd", "mfdt"});
        return all;
    }();
    return keys;
}

// The length of a cell as a QString counts it, in UTF-16 code units.
qsizetype text_length(std::string_view cell)
{
    const bool ascii = std::all_of(cell.begin(), cell.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? qsizetype(cell.size()) : qt(cell).size();
}

// The stored forms of a row's three phones, kept apart until the row is accepted.
using StoredPhones = std::array<std::string, 3>;

// The three person checks of one member; the phone's stored form goes to `stored_phone`.
// The 2nd and 3rd names are required only when their phone or e-mail is given.
std::optional<RowEnd> check_person(RowChecks& checks, const AdultCells& family, int place, std::string& stored_phone)
{
    const std::size_t first = NM1 + 3 * std::size_t(place - 1);
    const std::string_view name = family[first];
    const std::string_view phone_cell = family[first + 1];
    const std::string_view email = family[first + 2];
    if (place == 1) {
        if (const auto problem = need_name_problem_utf8(name))
            return checks.refused(problem, QStringLiteral("Invalid Member 1 name, ") + qt(name));
    } else if (text_length(phone_cell) > 2 || !email.empty()) {
        if (const auto problem = need_name_problem_utf8(name))
            return checks.refused(problem,
                QStringLiteral("Missing Member %1 name from member sort, ").arg(place) + qt(family[SN]));
    }
    ConvertedText phone = convert_phone_utf8(phone_cell);
    if (!phone.ok)
        return checks.refused(phone.problem, QStringLiteral("Invalid phone %1").arg(place) + qt(phone_cell));
    stored_phone = std::move(phone.text);
    if (const auto problem = email_problem_utf8(email))
        return checks.refused(problem, QStringLiteral("Invalid Member %1 email, ").arg(place) + qt(name));
    return std::nullopt;
}

// The checks of a sort name against the member file and the row before it.
std::optional<RowEnd> check_against_others(RowChecks& checks, std::string_view sort_name,
    const SortNames& existing, std::string& previous_sort_name)
{
    // An upload into an empty member file need not hash every sort name.
    if (!existing.empty() && existing.contains(sort_name))
        return RowEnd::Existing;
    if (same_short_text(sort_name, previous_sort_name))
        return checks.process(QStringLiteral("Duplicate upload Adult ") + qt(sort_name));
    previous_sort_name = sort_name;
    return std::nullopt;
}

// Every check of one member row in its order; the stored forms of its phones go to phones.
RowEnd check_adult_row(RowChecks& checks, const AdultCells& family, const SortNames& existing,
    std::string& previous_sort_name, const UploadKeys& keys, StoredPhones& phones)
{
    const auto& cell = [&family](AdultColumn column) { return family[column]; };
    if (const auto end = checks.owner_mismatch(cell(AD), cell(SP), keys))
        return *end;
    const std::string_view sort_name = cell(SN);
    if (sort_name.empty())
        return checks.stop(QStringLiteral("Missing Member Sortname!"));
    if (const auto problem = identifier_problem_utf8(sort_name))
        return checks.refused(problem, QStringLiteral("Invalid Member sort name, ") + qt(sort_name));
    if (const auto end = check_against_others(checks, sort_name, existing, previous_sort_name))
        return *end;

    for (const int place : {1, 2, 3})
        if (const auto end = check_person(checks, family, place, phones[std::size_t(place - 1)]))
            return *end;

    const std::string_view status = cell(AS);
    if (status.empty())
        return checks.stop(QStringLiteral("Missing Member Status!"));
    if (!one_of(activity_values, status))
        return checks.process(QStringLiteral("Invalid Activity Status, ") + qt(status));
    const std::string_view grouping = cell(GC);
    if (grouping.empty())
        return checks.stop(QStringLiteral("Missing Member Group Code!"));
    if (!one_of(grouping_values, grouping))
        return checks.process(QStringLiteral("Invalid Grouping Code, ") + qt(grouping));
    return RowEnd::Accepted;
}

// Whether a member row passes every check of its own, those that need neither the member
// file nor the row before it, without a message.
bool passes_own_checks(const AdultCells& family, const UploadKeys& keys, StoredPhones& phones)
{
    static const SortNames no_sort_names;
    UploadOutcome unseen;
    RowChecks checks(unseen);
    std::string no_previous_sort_name;
    return check_adult_row(checks, family, no_sort_names, no_previous_sort_name, keys, phones) == RowEnd::Accepted;
}

// The member record of a row: its cells, the phones in their stored forms when the row
// passed its checks, then "mfkd" and "mfdt".
Record member_record(RecordMaker& maker, const AdultCells& cells, const StoredPhones* phones, const UploadKeys& keys)
{
    for (std::size_t column = 0; column < ADULT_COLUMNS; ++column) {
        const bool phone = phones && column >= PH1 && (column - PH1) % 3 == 0 && column <= PH3;
        maker.add(phone ? std::string_view((*phones)[(column - PH1) / 3]) : cells[column]);
    }
    maker.add("No");
    maker.add(keys.today);
    return maker.take();
}

// The member families by administrator, sponsor and sort name, each the first of its keys in
// the list.
class FamilyIndex {
public:
    explicit FamilyIndex(const RecordList& members)
    {
        places_.reserve(members.size());
        for (std::size_t place = 0; place < members.size(); ++place)
            places_.emplace(key(members[place].get("mfad"), members[place].get("mfsp"), members[place].get("mfsn")), place);
    }
    std::optional<std::size_t> find(std::string_view admin, std::string_view sponsor, std::string_view sort_name) const
    {
        const auto found = places_.find(key(admin, sponsor, sort_name));
        return found == places_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }

private:
    // NUL parts the keys, since no checked key holds one.
    static std::string key(std::string_view admin, std::string_view sponsor, std::string_view sort_name)
    {
        std::string joined;
        joined.reserve(admin.size() + sponsor.size() + sort_name.size() + 2);
        joined.append(admin).append(1, '\0').append(sponsor).append(1, '\0').append(sort_name);
        return joined;
    }
    std::unordered_map<std::string, std::size_t> places_;
};

RowEnd check_kid_row(RowChecks& checks, const Record& row, KidsOutcome& outcome, const FamilyIndex& families,
    const SortNames& existing, std::string& previous_sort_name, const UploadKeys& keys)
{
    if (const auto end = checks.owner_mismatch(row.get("kdad"), row.get("kdsp"), keys))
        return *end;
    const std::string_view sort_name = row.get("kdsn");
    if (sort_name.empty())
        return checks.stop(QStringLiteral("Missing Member Sortname!"));
    if (const auto problem = identifier_problem_utf8(sort_name))
        return checks.refused(problem, QStringLiteral("Invalid Member sort name, ") + qt(sort_name));
    const auto place = families.find(row.get("kdad"), row.get("kdsp"), sort_name);
    if (!place)
        return checks.process(QStringLiteral("Adult Member not found, ") + qt(sort_name));
    Record& family = outcome.members[*place];
    const bool marked = family.get("mfkd") == "Yes";
    // The family is marked whatever the rest of the row decides; the mark is kept only when
    // the upload adds kids, or mends the member file.
    family.set("mfkd", "Yes");
    if (existing.contains(sort_name)) {
        outcome.members_to_mend = outcome.members_to_mend || !marked;
        return RowEnd::Existing;
    }
    if (sort_name == previous_sort_name)
        return checks.process(QStringLiteral("Duplicate upload Kid ") + qt(sort_name));
    previous_sort_name = sort_name;
    if (row.get("kdnm1").empty())
        return checks.process(QStringLiteral("No Kid names "));
    return RowEnd::Accepted;
}

const KeptColumns& kids_record_keys()
{
    static const KeptColumns keys = [] {
        KeptColumns all = kid_upload_columns;
        all.push_back("kddt");
        return all;
    }();
    return keys;
}

constexpr std::size_t KID_COLUMNS = 11;

Record kids_record(RecordMaker& maker, RowCells<KID_COLUMNS>& places, const Record& row, const UploadKeys& keys)
{
    for (const std::string_view cell : places.of(row))
        maker.add(cell);
    maker.add(keys.today);
    return maker.take();
}

// Tallies one row's end; answers whether the next row is taken.
bool tally(UploadCounts& counts, RowEnd end)
{
    switch (end) {
    case RowEnd::Accepted:
        ++counts.added;
        return true;
    case RowEnd::Existing:
        ++counts.existing;
        return true;
    case RowEnd::Invalid:
        ++counts.invalid;
        return true;
    case RowEnd::Stop:
        return false;
    }
    return false;
}

}

const KeptColumns adult_upload_columns = {
    "mfad", "mfsp", "mfsn", "mfnm1", "mfph1", "mfem1", "mfnm2", "mfph2", "mfem2", "mfnm3", "mfph3", "mfem3", "mfas", "mfgc"};
const KeptColumns kid_upload_columns = {
    "kdad", "kdsp", "kdsn", "kdnm1", "kdnm2", "kdnm3", "kdnm4", "kdnm5", "kdnm6", "kdnm7", "kdnm8"};

std::optional<std::string> other_upload_type(const std::vector<std::string>& header, bool kids_chosen)
{
    const auto holds_any = [&header](const KeptColumns& columns) {
        return std::any_of(header.begin(), header.end(), [&columns](const std::string& name) {
            return std::find(columns.begin(), columns.end(), name) != columns.end();
        });
    };
    const KeptColumns& chosen = kids_chosen ? kid_upload_columns : adult_upload_columns;
    const KeptColumns& other = kids_chosen ? adult_upload_columns : kid_upload_columns;
    if (holds_any(chosen) || !holds_any(other))
        return std::nullopt;
    return kids_chosen ? "This file has the columns of an Adults upload; choose Upload Type Adults."
                       : "This file has the columns of a Kids upload; choose Upload Type Kids.";
}

AdultRows::AdultRows(const UploadKeys& keys) : keys_(keys), maker_(member_record_keys()) {}

void AdultRows::take(std::span<const std::string_view> cells)
{
    // Each row takes the checks of its own in the file's order, in which its record then lies
    // in memory. The records are later taken in sorted order: one that passed needs only the
    // checks against the member file and the row before it; any other is checked again from
    // the start, now giving its messages in their place.
    AdultCells family;
    std::copy_n(cells.begin(), std::min<std::size_t>(cells.size(), ADULT_COLUMNS), family.begin());
    StoredPhones phones;
    const bool passed = passes_own_checks(family, keys_, phones);
    records_.push_back(member_record(maker_, family, passed ? &phones : nullptr, keys_));
    passed_.push_back(passed);
}

UploadOutcome AdultRows::check(const RecordList& members) &&
{
    // Sorted in place and the records accepted kept in the same list, which so is never
    // held twice.
    const std::vector<std::size_t> order = sorted_order(records_, {"mfad", "mfsp", "mfsn"});
    std::vector<char> passed_in_order(records_.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        passed_in_order[place] = passed_[order[place]];
    put_in_order(records_, order);
    const SortNames existing = sort_names_of(members, "mfsn");
    UploadOutcome outcome;
    RowChecks checks(outcome);
    RowCells<ADULT_COLUMNS> places(adult_upload_columns);
    std::string previous_sort_name;
    std::size_t accepted = 0;
    for (std::size_t index = 0; index < records_.size(); ++index) {
        Record& family = records_[index];
        StoredPhones phones;
        const RowEnd end = passed_in_order[index]
            ? check_against_others(checks, family.value(SN), existing, previous_sort_name)
                  .value_or(RowEnd::Accepted)
            : check_adult_row(checks, places.of(family), existing, previous_sort_name, keys_, phones);
        if (end == RowEnd::Accepted) {
            if (accepted != index)
                records_[accepted] = std::move(family);
            ++accepted;
        }
        if (!tally(outcome.counts, end))
            break;
    }
    records_.resize(accepted);
    outcome.added = std::move(records_);
    return outcome;
}

UploadOutcome check_adult_rows(RecordList rows, const RecordList& members, const UploadKeys& keys)
{
    AdultRows adults(keys);
    RowCells<ADULT_COLUMNS> places(adult_upload_columns);
    for (const Record& row : rows)
        adults.take(places.of(row));
    return std::move(adults).check(members);
}

KidsOutcome check_kid_rows(RecordList rows, const RecordList& members, const RecordList& kids, const UploadKeys& keys)
{
    sort_records(rows, {"kdad", "kdsp", "kdsn"});
    const SortNames existing = sort_names_of(kids, "kdsn");
    KidsOutcome outcome;
    outcome.members = members;
    const FamilyIndex families(outcome.members);
    RowChecks checks(outcome);
    std::string previous_sort_name;
    RowCells<KID_COLUMNS> places(kid_upload_columns);
    RecordMaker maker(kids_record_keys());
    for (const Record& row : rows) {
        const RowEnd end = check_kid_row(checks, row, outcome, families, existing, previous_sort_name, keys);
        if (end == RowEnd::Accepted)
            outcome.added.push_back(kids_record(maker, places, row, keys));
        if (!tally(outcome.counts, end))
            break;
    }
    return outcome;
}
