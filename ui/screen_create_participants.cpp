/*
 * Builds the create participants page from top to bottom. The key block comes from
 * place_season_keys and its widgets are copied into the window's members, while the result fields
 * are made in a loop over a table that ties caption, member and object name together.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/participant_texts.h"
#include "ui/season_keys.h"

// Create Dinner Group Season Participants: the sponsor and season keys marked "Key Fields";
// under the rule the instructions on the left, the button and the run's counts on the right.
void Ui_MainWindow::_build_tab10_create_participant(QWidget* page)
{
    _title(page, QStringLiteral("Create Dinner Group Season Participants"), 20, 8, 891, 30);
    crplbl01 = named(_blue(page, QStringLiteral("Enter Sponsor & Season IDs"), 20, 45, 500, 24), "crplbl01");

    const SeasonKeys keys = place_season_keys(page, {"crpsp", "crpec1", "crpse", "crpec2"});
    crpsp = keys.sponsor_id;
    crpec1 = keys.sponsor_name;
    crpse = keys.season_id;
    crpec2 = keys.season_name;
    // The rule and the mark are placed from the key block's right edge, so they move with it if it
    // is widened.
    _vline(page, SEASON_KEYS_RIGHT + 20, 76, 60);
    _blue(page, QStringLiteral("Key Fields"), SEASON_KEYS_RIGHT + 35, 96, 140, 24);

    _inst(page, QString::fromUtf8(TXT_CREATE_PARTICIPANT), 20, SEASON_KEYS_BELOW_Y, 430, 284);

    prselb1 = named(_btn(page, QStringLiteral("Create Dinner Group Season Participants"), 470, SEASON_KEYS_BELOW_Y + 4,
                        441, 34),
        "prselb1");
    // Seven rows from 212 in steps of 30 put the last at 212 + 6 * 30 = 392. The fields end at 730
    // + 181 = 911, level with the button's end at 470 + 441.
    constexpr int label_x = 470, label_w = 250, echo_x = 730, echo_w = 181, first_y = 212, row = 30;
    const struct {
        const char* label;
        // A pointer to member, so its type has to match the member's declared ScreenWidget<Entry>
        // exactly.
        ScreenWidget<Entry> Ui_MainWindow::*echo;
        const char* name;
    } results[] = {
        {"Purged Participants", &Ui_MainWindow::crpec3, "crpec3"},
        {"Inactive Members Skipped", &Ui_MainWindow::crpec4, "crpec4"},
        {"Adult Participants", &Ui_MainWindow::crpec5, "crpec5"},
        {"Youth Participants", &Ui_MainWindow::crpec6, "crpec6"},
        {"Kickoff Meeting Date", &Ui_MainWindow::crpec7, "crpec7"},
        {"Season Status", &Ui_MainWindow::crpec8, "crpec8"},
        {"Group Composition", &Ui_MainWindow::crpec9, "crpec9"},
    };
    int y = first_y;
    for (const auto& result : results) {
        _field_label(page, QString::fromLatin1(result.label), label_x, y, label_w);
        // Stores the new field in the member this row names; another result needs its member and
        // one more table row.
        this->*(result.echo) = named(_echo(page, echo_x, y, echo_w), result.name);
        y += row;
    }
}
