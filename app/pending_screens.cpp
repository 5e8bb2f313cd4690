/*
 * Opens the two upload screens: shows the tab, lets it be drawn, then resets its prompt to the
 * default text.
 */
#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"

#include <QApplication>

void MainApp::show_pending_screen(int index, BlueLabel* prompt)
{
    ui->tabWidget->setCurrentIndex(index);
    QApplication::processEvents();
    clear_inline_error(prompt);
}

void MainApp::show_upload_member_tab(bool) { show_pending_screen(7, ui->upml01); }
void MainApp::show_upload_participant_history_tab(bool) { show_pending_screen(11, ui->uppl01); }
