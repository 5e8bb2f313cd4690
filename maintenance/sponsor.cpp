#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"

void MainApp::wire_sponsor_screen() {}

void MainApp::show_sponsor_tab(bool)
{
    ui->tabWidget->setCurrentIndex(3);
    clear_inline_error(ui->spedl1);
}

void MainApp::clear_sponsor_screen() {}
void MainApp::restore_sponsor_context() {}
void MainApp::add_sponsor_data() {}
void MainApp::find_sponsor_data() {}
void MainApp::next_sponsor_data() {}
void MainApp::back_sponsor_data() {}
void MainApp::update_sponsor_data() {}
void MainApp::delete_sponsor_data() {}
