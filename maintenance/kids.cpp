#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"

void MainApp::wire_kids_screen() {}

void MainApp::show_kids_tab(bool)
{
    ui->tabWidget->setCurrentIndex(6);
    clear_inline_error(ui->kdlb01);
}

void MainApp::clear_kids_screen() {}
void MainApp::restore_kids_context() {}
void MainApp::add_kids_data() {}
void MainApp::find_kids_data() {}
void MainApp::next_kids_data() {}
void MainApp::back_kids_data() {}
void MainApp::update_kids_data() {}
void MainApp::delete_kids_data() {}
