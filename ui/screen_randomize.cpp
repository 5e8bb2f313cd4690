#include "ui/Ui_MainWindow.h"

#include "ui/participant_texts.h"
#include "ui/season_keys.h"

// Randomize Dinner Group Participants: the sponsor and season keys; under the rule the
// button, the run's date and count, and the instructions below them.
void Ui_MainWindow::_build_tab12_randomize(QWidget* page)
{
    _title(page, QStringLiteral("Randomize Dinner Group Participants"), 20, 8, 891, 30);
    rzlbl01 = named(_blue(page, QStringLiteral("Enter Sponsor & Season IDs"), 20, 45, 500, 24), "rzlbl01");

    const SeasonKeys keys = place_season_keys(page, {"rzpsp", "rzpec1", "rzpse", "rzpec2"});
    rzpsp = keys.sponsor_id;
    rzpec1 = keys.sponsor_name;
    rzpse = keys.season_id;
    rzpec2 = keys.season_name;

    prranb1 = named(_btn(page, QStringLiteral("Randomize Dinner Group Participants"), 180, SEASON_KEYS_BELOW_Y + 4,
                        400, 34),
        "prranb1");
    constexpr int label_x = 20, label_w = 240, echo_x = 270, echo_w = 130;
    _field_label(page, QStringLiteral("Randomized Date"), label_x, 212, label_w);
    rzpec3 = named(_echo(page, echo_x, 212, echo_w), "rzpec3");
    _field_label(page, QStringLiteral("Participants Randomized"), label_x, 242, label_w);
    rzpec4 = named(_echo(page, echo_x, 242, echo_w), "rzpec4");

    _inst(page, QString::fromUtf8(TXT_RANDOMIZE), 20, 282, 891, 160);
}
