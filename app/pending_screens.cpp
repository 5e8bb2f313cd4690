#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"

#include <QApplication>

void MainApp::show_pending_screen(int index, BlueLabel* prompt)
{
    ui->tabWidget->setCurrentIndex(index);
    QApplication::processEvents();
    clear_inline_error(prompt);
}

void MainApp::show_member_roster_tab(bool) { show_pending_screen(8, ui->prml01); }
void MainApp::show_participant_tab(bool) { show_pending_screen(9, ui->prlbl01); }
void MainApp::show_create_participants_tab(bool) { show_pending_screen(10, ui->crplbl01); }
void MainApp::show_randomize_participants_tab(bool) { show_pending_screen(12, ui->rzlbl01); }
void MainApp::show_participant_name_tags_tab(bool) { show_pending_screen(16, ui->tgplbl01); }
void MainApp::show_season_signup_tab(bool) { show_pending_screen(19, ui->suplbl01); }
