/*
 * Builds the login screen: the prompt, a label for the padlock picture, the user name and password
 * entries, the Login button and the instructions. It only creates and places widgets.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"

void Ui_MainWindow::_build_tab0_login(QWidget* page)
{
    _title(page, QStringLiteral("Administrator Login"), 20, 8, 400, 30);
    l01 = named(_blue(page, QStringLiteral("Enter User Name and Password"), 300, 45, 400, 26), "l01");
    l01->setFont(FONT_LOGIN_PROMPT);

    padlock2 = named(new QLabel(page), "padlock2");
    padlock2->setGeometry(150, 80, 80, 80);

    _lbl(page, QStringLiteral("User Name"), 240, 88, 130, 24, QString::fromLatin1(FG_BLACK), FONT_LBL,
        Qt::AlignRight | Qt::AlignVCenter);
    tb01 = named(_entry(page, 380, 90, 240), "tb01");
    _lbl(page, QStringLiteral("Password"), 240, 124, 130, 24, QString::fromLatin1(FG_BLACK), FONT_LBL,
        Qt::AlignRight | Qt::AlignVCenter);
    // Passing a mask character puts the entry into password mode; the height is written out
    // because the mask parameter comes after it.
    tb02 = named(_entry(page, 380, 126, 240, 21, QLatin1Char('*')), "tb02");

    loginb = named(_btn(page, QStringLiteral("Login"), 440, 170, 120, 32), "loginb");

    _inst(page, QString::fromUtf8(TXT_LOGIN), 20, 220, 891, 270);
}
