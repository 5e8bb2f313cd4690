#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"

void MainApp::wire_season_screen() {}

void MainApp::show_season_tab(bool)
{
    ui->tabWidget->setCurrentIndex(4);
    clear_inline_error(ui->seadl01);
}

void MainApp::clear_season_screen() {}
void MainApp::restore_season_context() {}
void MainApp::add_season_data() {}
void MainApp::find_season_data() {}
void MainApp::next_season_data() {}
void MainApp::back_season_data() {}
void MainApp::update_season_data() {}
void MainApp::delete_season_data() {}
