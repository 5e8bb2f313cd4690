/*
 * Builds the head of a report screen and, for screens with no further fields, the whole page.
 * place_report_screen calls place_report_keys first, then adds the button and instruction box
 * below the rule, at rows both take from the report_keys constants.
 */
#include "ui/report_keys.h"

#include "ui/Ui_MainWindow.h"

ReportKeys place_report_keys(QWidget* page, const QString& title, const ReportKeyNames& names, const QString& prompt_text)
{
    using namespace report_keys;
    using T = ScreenToolkit;
    // The columns follow from field_x: labels are 160 - 20 - 10 = 130 wide, the name caption
    // starts at 160 + 160 + 20 = 340 and the echoed name at 410, ending at 830.
    constexpr int label_x = 20, label_w = field_x - label_x - 10, id_w = 160;
    constexpr int name_label_x = field_x + id_w + 20, name_label_w = 60, name_x = name_label_x + name_label_w + 10;
    constexpr int name_w = 420;

    ReportKeys keys;
    T::_title(page, title, 20, 8, 891, 30);
    keys.prompt = named(T::_blue(page, prompt_text, 20, 45, 500, 24), names.prompt);
    T::_field_label(page, QStringLiteral("Sponsor ID"), label_x, sponsor_row_y, label_w);
    keys.sponsor_id = named(T::_entry(page, field_x, sponsor_row_y, id_w), names.sponsor_id);
    T::_field_label(page, QStringLiteral("Name"), name_label_x, sponsor_row_y, name_label_w);
    keys.sponsor_name = named(T::_echo(page, name_x, sponsor_row_y, name_w), names.sponsor_name);
    // Only season_id is tested, so season_name has to be given along with it. Without a season the
    // row stays blank and the rule keeps its place, so nothing below shifts.
    if (names.season_id) {
        T::_field_label(page, QStringLiteral("Season ID"), label_x, season_row_y, label_w);
        keys.season_id = named(T::_entry(page, field_x, season_row_y, id_w), names.season_id);
        T::_field_label(page, QStringLiteral("Name"), name_label_x, season_row_y, name_label_w);
        keys.season_name = named(T::_echo(page, name_x, season_row_y, name_w), names.season_name);
    }
    T::_hline(page, 20, rule_y, 891);
    return keys;
}

ReportScreen place_report_screen(QWidget* page, const QString& title, const ReportKeyNames& names,
    const char* button_name, const char* instructions, const QString& button_caption)
{
    using namespace report_keys;
    ReportScreen screen{place_report_keys(page, title, names), nullptr};
    screen.action = named(ScreenToolkit::_btn(page, button_caption.isEmpty() ? title : button_caption, field_x, button_y, button_w, button_h), button_name);
    ScreenToolkit::_inst(page, QString::fromUtf8(instructions), 20, instructions_y, 891, instructions_h);
    return screen;
}
