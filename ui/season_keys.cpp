/*
 * Lays out the two key rows, sponsor above season, that head a season page. Each widget gets its
 * object name as it is made, and the caller receives the four pointers to keep.
 */
#include "ui/season_keys.h"

#include "ui/Ui_MainWindow.h"

SeasonKeys place_season_keys(QWidget* page, const SeasonKeyNames& names)
{
    // The echo width follows from the right edge, 735 - 435 = 300, so moving echo_x keeps the
    // echoes ending at SEASON_KEYS_RIGHT.
    constexpr int label_x = 20, label_w = 150, entry_x = 180, entry_w = 180, name_label_x = 375,
                  name_label_w = 55, echo_x = 435, echo_w = SEASON_KEYS_RIGHT - echo_x, sponsor_y = 80,
                  season_y = 112;
    SeasonKeys keys{};
    ScreenToolkit::_field_label(page, QStringLiteral("Sponsor ID"), label_x, sponsor_y, label_w);
    // Qt's default Tab order is the order of creation, so sponsor must be made before season.
    keys.sponsor_id = named(ScreenToolkit::_entry(page, entry_x, sponsor_y, entry_w), names.sponsor_id);
    ScreenToolkit::_blue(page, QStringLiteral("Name"), name_label_x, sponsor_y, name_label_w, 21);
    keys.sponsor_name = named(ScreenToolkit::_echo(page, echo_x, sponsor_y, echo_w), names.sponsor_name);
    ScreenToolkit::_field_label(page, QStringLiteral("Season ID"), label_x, season_y, label_w);
    keys.season_id = named(ScreenToolkit::_entry(page, entry_x, season_y, entry_w), names.season_id);
    ScreenToolkit::_blue(page, QStringLiteral("Name"), name_label_x, season_y, name_label_w, 21);
    keys.season_name = named(ScreenToolkit::_echo(page, echo_x, season_y, echo_w), names.season_name);
    // The season row ends at 112 + 21 = 133, 13 pixels above this rule.
    ScreenToolkit::_hline(page, 20, SEASON_KEYS_RULE_Y, 891);
    return keys;
}
