#pragma once

#include "ui/widgets.h"

#include <QWidget>

// The key block of the season screens that work on a whole season: Sponsor ID and Season
// ID, each with a blue "Name" label and the name echoed beside it.
struct SeasonKeys {
    Entry* sponsor_id;
    Entry* sponsor_name;
    Entry* season_id;
    Entry* season_name;
};

// The documented object names of the four fields, in the same order.
struct SeasonKeyNames {
    const char* sponsor_id;
    const char* sponsor_name;
    const char* season_id;
    const char* season_name;
};

// Places the block at the top of the page, the fields in focus order, and the rule under it.
SeasonKeys place_season_keys(QWidget* page, const SeasonKeyNames& names);

// Where the block ends: the rule under it, and where the page goes on below the rule.
inline constexpr int SEASON_KEYS_RULE_Y = 146;
inline constexpr int SEASON_KEYS_BELOW_Y = 158;
// The right edge of the name echoes, for a mark beside the block.
inline constexpr int SEASON_KEYS_RIGHT = 735;
