#include "ui/Ui_MainWindow.h"

#include "app/MainApp.h"
#include "ui/handout_texts.h"
#include "ui/report_keys.h"

namespace {

// A read-only field that still takes the focus, so its text can be selected and copied.
Entry* selectable_field(QWidget* page, int x, int y, int w, const char* name)
{
    Entry* field = named(ScreenToolkit::_entry(page, x, y, w), name);
    field->setReadOnly(true);
    return field;
}

}

// Email Participant Handouts: the key block marked "Key Fields" at its left, the Prepare
// button with the instructions beside it, the count and position, then the four e-mail
// fields each with its yellow Copy button, and Next and Back in the maintenance places with
// Open in Mail Program beside them, in the row's free places.
void Ui_MainWindow::_build_tab20_email(QWidget* page)
{
    using namespace report_keys;
    constexpr int key_label_x = 140, key_label_w = 120, id_x = 270, id_w = 160;
    constexpr int name_label_x = id_x + id_w + 20, name_label_w = 60, name_x = name_label_x + name_label_w + 10;

    _title(page, QStringLiteral("Email Participant Handouts"), 20, 8, 891, 30);
    emllbl01 = named(_blue(page, QStringLiteral("Enter Sponsor & Season IDs"), 20, 45, 500, 24), "emllbl01");
    SnAdl01_11 = named(_blue(page, QStringLiteral("Key Fields"), 20, 101, 100, 24), "SnAdl01_11");
    _vline(page, 125, sponsor_row_y - 2, season_row_y - sponsor_row_y + 25);
    _field_label(page, QStringLiteral("Sponsor ID"), key_label_x, sponsor_row_y, key_label_w);
    emlsp = named(_entry(page, id_x, sponsor_row_y, id_w), "emlsp");
    _field_label(page, QStringLiteral("Name"), name_label_x, sponsor_row_y, name_label_w);
    emlec1 = named(_echo(page, name_x, sponsor_row_y, 911 - name_x), "emlec1");
    _field_label(page, QStringLiteral("Season ID"), key_label_x, season_row_y, key_label_w);
    emlse = named(_entry(page, id_x, season_row_y, id_w), "emlse");
    _field_label(page, QStringLiteral("Name"), name_label_x, season_row_y, name_label_w);
    emlec2 = named(_echo(page, name_x, season_row_y, 911 - name_x), "emlec2");
    _hline(page, 20, rule_y, 891);

    empb1 = named(_btn(page, QStringLiteral("Prepare Participant Handout Emails"), 20, 166, 390, button_h), "empb1");
    _field_label(page, QStringLiteral("Total Emails Found"), 20, 216, 250);
    emltot = named(_echo(page, 280, 216, 80), "emltot");
    _field_label(page, QStringLiteral("Current Email"), 20, 246, 250);
    emlcur = named(_echo(page, 280, 246, 80), "emlcur");
    _inst(page, QString::fromUtf8(TXT_EMAIL), 430, 164, 481, 118);

    _blue(page, QStringLiteral("Press the Yellow buttons to Copy email entries & Paste to your email"), 20, 288, 891, 24);
    constexpr int label_w = 170, field_x = 200, field_w = 590, copy_x = 805, copy_w = 106;
    struct CopyRow {
        const char* label;
        ScreenWidget<Entry> Ui_MainWindow::*field;
        const char* field_name;
        ScreenWidget<Button> Ui_MainWindow::*copy;
        const char* copy_name;
    };
    const CopyRow rows[] = {
        {"To Email Address", &Ui_MainWindow::emladdr, "emladdr", &Ui_MainWindow::emcpadb, "emcpadb"},
        {"Email Subject", &Ui_MainWindow::emlsubject, "emlsubject", &Ui_MainWindow::emcpsjb, "emcpsjb"},
        {"Email Body Text", &Ui_MainWindow::emlbody, "emlbody", &Ui_MainWindow::emcpbdb, "emcpbdb"},
        {"Attachment Path", &Ui_MainWindow::emlhopath, "emlhopath", &Ui_MainWindow::emcpatb, "emcpatb"},
    };
    int y = 318;
    for (const CopyRow& row : rows) {
        _field_label(page, QString::fromLatin1(row.label), 20, y, label_w);
        Entry* field = selectable_field(page, field_x, y, field_w, row.field_name);
        Button* copy = named(_btn(page, QStringLiteral("Copy"), copy_x, y - 3, copy_w, 27, QString::fromLatin1(BTN_YELLOW)),
            row.copy_name);
        // The Copy buttons belong to the screen: each puts its own field on the clipboard.
        if (auto* app = qobject_cast<MainApp*>(window)) {
            if (row.field == &Ui_MainWindow::emlhopath)
                copy->clicked().connect([app, field] { app->copy_handout_path(field); });
            else
                copy->clicked().connect([app, field] { app->copy_entry(field); });
        }
        this->*(row.field) = field;
        this->*(row.copy) = copy;
        y += 32;
    }

    emnxtb = named(_btn(page, QStringLiteral("Next"), button_x(2), BUTTON_ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT), "emnxtb");
    embckb = named(_btn(page, QStringLiteral("Back"), button_x(3), BUTTON_ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT), "embckb");
    emcompose = named(_btn(page, QStringLiteral("Open in Mail Program"), button_x(4), BUTTON_ROW_Y,
                          button_x(5) + BUTTON_WIDTH - button_x(4), BUTTON_HEIGHT),
        "emcompose");
}
