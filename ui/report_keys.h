#pragma once

#include "ui/widgets.h"

#include <QWidget>

// The block that opens every report screen: the prompt label, Sponsor ID with the sponsor's
// name echoed beside it and Season ID with the season's name. Screens without a season
// leave the season fields null.
struct ReportKeys {
    BlueLabel* prompt = nullptr;
    Entry* sponsor_id = nullptr;
    Entry* sponsor_name = nullptr;
    Entry* season_id = nullptr;
    Entry* season_name = nullptr;
};

// The documented object names of the five widgets, in the same order; null season names
// leave the season half out.
struct ReportKeyNames {
    const char* prompt;
    const char* sponsor_id;
    const char* sponsor_name;
    const char* season_id = nullptr;
    const char* season_name = nullptr;
};

// The report screen's rows, so each screen places its own fields and button below them.
namespace report_keys {
constexpr int sponsor_row_y = 85;
constexpr int season_row_y = 117;
constexpr int rule_y = 152;
constexpr int field_x = 160;
// The action button under the rule and the instruction box below it, down to the foot of
// the page, as these screens have no button row.
constexpr int button_y = 172;
constexpr int button_w = 480;
constexpr int button_h = 34;
constexpr int instructions_y = 226;
constexpr int instructions_h = 264;
}

// Places the title, the prompt label and the key fields at the top of the page, in focus
// order.
ReportKeys place_report_keys(QWidget* page, const QString& title, const ReportKeyNames& names,
    const QString& prompt_text = QStringLiteral("Enter Sponsor & Season IDs"));

// A report screen with no fields beyond the keys: the keys, one action button, whose caption
// is the screen's title unless another is given, and the instruction box.
struct ReportScreen {
    ReportKeys keys;
    Button* action = nullptr;
};
ReportScreen place_report_screen(QWidget* page, const QString& title, const ReportKeyNames& names,
    const char* button_name, const char* instructions, const QString& button_caption = QString());
