#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"

void MainApp::wire_administrator_screen() {}

void MainApp::show_administrator_tab(bool)
{
    ui->tabWidget->setCurrentIndex(2);
    clear_inline_error(ui->addal01);
}

void MainApp::clear_administrator_screen() {}
void MainApp::add_admin_data() {}
void MainApp::find_admin_data() {}
void MainApp::update_admin_data() {}
void MainApp::delete_admin_data() {}
