#pragma once

#include "app/record.h"

#include <QString>

#include <optional>

// What lives from one login to the next, shared by every operation.
struct LoginState {
    QString User_Admin_ID;
    QString User_Admin_TP;
    QString today;          // the login date, YYYY-MM-DD
    QString echo_sponsor;   // the remembered sponsor, filled into the next screen opened
    QString echo_season;    // the remembered season
    QString cur_sponsor_id; // the keys of the record on show (the key lock of Update)
    QString cur_season_id;
    QString cur_member_id;
    QString SeasonName;     // of the e-mail screen
    std::optional<RecordList> email_data;
    std::optional<int> email_count;
    std::optional<int> cur_email;
};
