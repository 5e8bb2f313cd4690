#pragma once

#include "app/record.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The path of a group's handout file, when that file exists.
using HandoutFileLookup = std::function<std::optional<std::string>(std::string_view group_text)>;

// The e-mail entries of a season, one per participant family with a usable adult and an
// existing handout file: empn the first word of the adult's name (the greeting), empe the
// adult's e-mail, empg the family's group text, emph the handout file's path. The adult is
// the first of the family's three whose name and e-mail are both given; participants follow
// a stable sort by administrator, sponsor, season and group text, so group 10 comes before 2.
RecordList handout_email_entries(const RecordList& participants, const RecordList& members,
    std::string_view sponsor_id, std::string_view season_id, const HandoutFileLookup& handout_file);

// The four texts of the e-mail screen for one entry.
struct HandoutEmail {
    std::string address;
    std::string subject;
    std::string body;
    std::string attachment;
};
HandoutEmail handout_email(const Record& entry, std::string_view season_name);
