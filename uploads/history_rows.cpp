/*
 * Turns the rows of a participant history upload into participant records. check_history_rows
 * sorts the rows, tests each against the upload's keys and the member list, then walks its season
 * cells; history_record builds a record for each cell that passes, with its group put through
 * stored_group first. Notices, counts and new records gather in one UploadOutcome, which goes back
 * to the caller to be shown and saved.
 */
#include "uploads/history_rows.h"

#include "app/record_order.h"
#include "app/text.h"
#include "season/participant_dup.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

QString qt(std::string_view text) { return to_qt(text); }

Record history_record(const UploadKeys& keys, std::string_view season, std::string_view sort_name,
    std::string_view group)
{
    return Record{{"prad", keys.admin_id}, {"prsp", keys.sponsor_id}, {"prse", season}, {"prsn", sort_name},
        {"prrn", ""}, {"prgp", group}, {"prfn", ""}, {"prp1", ""}, {"prp2", ""}, {"prp3", ""}, {"prp4", ""},
        {"prdt", keys.today}};
}

}

const KeptColumns history_upload_columns = {"mfad", "mfsp", "mfsn", "2001", "2002", "2003", "2004"};

std::string stored_group(std::string_view cell)
{
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = cell.find('.');
    // The point needs text on both sides, so ".5" and "3." stay as written, as does a cell without
    // a point.
    if (point == std::string_view::npos || point == 0 || point + 1 == cell.size())
        return std::string(cell);
    const std::string_view whole = cell.substr(0, point);
    const std::string_view fraction = cell.substr(point + 1);
    // "12.00" splits into "12" and "00" and gives "12". "1.5" fails on the 5 and "1.0.0" on its
    // second point, so both are kept whole.
    if (!std::all_of(whole.begin(), whole.end(), is_digit)
        || !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; }))
        return std::string(cell);
    return std::string(whole);
}

UploadOutcome check_history_rows(
    RecordList rows, const RecordList& members, const RecordList& participants, const UploadKeys& keys)
{
    sort_records(rows, {"mfad", "mfsp", "mfsn"});
    UploadOutcome outcome;
    const auto notice = [&outcome](const QString& text) {
        outcome.notices.push_back({UploadNotice::Box::ProcessError, text});
    };
    // (season, sort name) of the records this upload has made so far.
    std::set<std::pair<std::string, std::string>> made;
    for (const Record& row : rows) {
        const std::string_view admin = row.get("mfad");
        const std::string_view sponsor = row.get("mfsp");
        const std::string_view sort_name = row.get("mfsn");
        if (admin != keys.admin_id) {
            notice(QStringLiteral("Administrator mismatch, ") + qt(keys.admin_id) + QStringLiteral(" / ") + qt(admin));
            ++outcome.counts.invalid;
            // Ends the upload: later rows are neither checked nor counted, while records made from
            // earlier rows stay in the outcome. A sponsor mismatch skips just its own row.
            break;
        }
        if (sponsor != keys.sponsor_id) {
            notice(QStringLiteral("Sponsor mismatch, ") + qt(keys.sponsor_id) + QStringLiteral(" / ") + qt(sponsor));
            ++outcome.counts.invalid;
            continue;
        }
        const bool member_found = std::any_of(members.begin(), members.end(), [&](const Record& member) {
            return member.get("mfsp") == sponsor && member.get("mfsn") == sort_name;
        });
        if (!member_found) {
            notice(QStringLiteral("Member not found, ") + qt(sort_name));
            ++outcome.counts.invalid;
            continue;
        }
        for (const char* season : history_seasons) {
            const std::string_view group = row.get(season);
            if (group.empty())
                continue;
            const bool on_file
                = check_participant_dup(keys.admin_id, sponsor, season, sort_name, participants) == "True";
            // The emplace runs only when the participant list lacks the season, and it both tests
            // and remembers the pair. Counts here go by season cell, not by row: a family with
            // 2001 on file and a new 2002 group adds one to existing and one to added.
            if (on_file || !made.emplace(season, sort_name).second) {
                notice(QStringLiteral("Duplicate ") + QLatin1String(season) + QStringLiteral(" found, ") + qt(sort_name));
                ++outcome.counts.existing;
                continue;
            }
            outcome.added.push_back(history_record(keys, season, sort_name, stored_group(group)));
            ++outcome.counts.added;
        }
    }
    return outcome;
}
