/*
 * Builds the member maintenance screen: the family key block on top, three rows of name, phone and
 * email under the rule, then the instructions with three drop-downs beside them, and the button
 * row. The key block and the buttons are made by shared helpers that return structs; their widgets
 * are copied into the window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/family_keys.h"
#include "ui/instruction_texts.h"

void Ui_MainWindow::_build_tab5_member(QWidget* page)
{
    _title(page, QStringLiteral("Member Entry"), 20, 8, 891, 30);
    mfadl01 = named(_blue(page, QStringLiteral("Enter Member Data"), 20, 45, 300, 24), "mfadl01");

    const FamilyKeys keys = place_family_keys(page, {"mfad01", "mfec01", "mfad02", "SnAdl01"});
    mfad01 = keys.sponsor_id;
    mfec01 = keys.sponsor_name;
    mfad02 = keys.sort_name;
    SnAdl01 = keys.key_fields;
    _hline(page, 20, 144, 891);

    // Neighbouring columns are 15 pixels apart: names run from 80 to 340, phones from 355 to 505,
    // emails from 520 to 820. A wider column means moving the ones to its right.
    constexpr int name_x = 80, name_w = 260, phone_x = 355, phone_w = 150, email_x = 520, email_w = 300;
    _column_heading(page, QStringLiteral("Members' Names"), name_x, 152, name_w);
    _column_heading(page, QStringLiteral("Phone"), phone_x, 152, phone_w);
    _column_heading(page, QStringLiteral("Email Address"), email_x, 152, email_w);
    const char* const row_labels[] = {"1st", "2nd", "3rd"};
    // Rows are the people, columns the name, phone and email. row_names repeats the same grid as
    // object names, so both tables must be changed together.
    ScreenWidget<Entry>* const rows[3][3] = {
        {&mfad03, &mfad04, &mfad05}, {&mfad06, &mfad07, &mfad08}, {&mfad09, &mfad10, &mfad11}};
    const char* const row_names[3][3] = {
        {"mfad03", "mfad04", "mfad05"}, {"mfad06", "mfad07", "mfad08"}, {"mfad09", "mfad10", "mfad11"}};
    for (int row = 0; row < 3; ++row) {
        // The third row, for example, has row = 2 and y = 178 + 56 = 234, and fills mfad09 to
        // mfad11.
        const int y = 178 + row * 28;
        _field_label(page, QString::fromLatin1(row_labels[row]), 20, y, 52);
        *rows[row][0] = named(_entry(page, name_x, y, name_w), row_names[row][0]);
        *rows[row][1] = named(_entry(page, phone_x, y, phone_w), row_names[row][1]);
        *rows[row][2] = named(_entry(page, email_x, y, email_w), row_names[row][2]);
    }

    // The instructions stand below the name column, the three drop-downs beside them.
    _inst(page, QString::fromUtf8(TXT_MEMBER), 20, 270, 485, 172);
    // Labels end at 520 + 150 = 670, ten pixels before the drop-downs, which follow one another 40
    // pixels apart at y 282, 322 and 362.
    constexpr int choice_label_x = 520, choice_label_w = 150, choice_x = 680, choice_w = 170;
    _field_label(page, QStringLiteral("Activity Status"), choice_label_x, 282, choice_label_w);
    mfcb01 = named(_combo(page, {QStringLiteral("Active"), QStringLiteral("Inactive")}, choice_x, 282, choice_w), "mfcb01");
    _field_label(page, QStringLiteral("Grouping Code"), choice_label_x, 322, choice_label_w);
    mfcb02 = named(_combo(page,
                       {QStringLiteral("Routine"), QStringLiteral("High School"), QStringLiteral("Middle School"),
                           QStringLiteral("Gap Youth"), QStringLiteral("Children"), QStringLiteral("Nursery"),
                           QStringLiteral("Leadership")},
                       choice_x, 322, choice_w),
        "mfcb02");
    _field_label(page, QStringLiteral("Kids"), choice_label_x, 362, choice_label_w);
    mfcb03 = named(_combo(page, {QStringLiteral("No"), QStringLiteral("Yes")}, choice_x, 362, choice_w), "mfcb03");

    const MaintenanceButtons buttons = _maintenance_buttons(page, QStringLiteral("mf"), true);
    mfaddb = buttons.add;
    mffndb = buttons.find;
    mfnxtb = buttons.next;
    mfbckb = buttons.back;
    mfupdb = buttons.update;
    mfdelb = buttons.remove;
}
