#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"

void MainApp::wire_member_screen() {}

void MainApp::show_member_tab(bool)
{
    ui->tabWidget->setCurrentIndex(5);
    clear_inline_error(ui->mfadl01);
}

void MainApp::clear_member_screen() {}
void MainApp::restore_member_context() {}
void MainApp::add_member_data() {}
void MainApp::find_member_data() {}
void MainApp::next_member_data() {}
void MainApp::back_member_data() {}
void MainApp::update_member_data() {}
void MainApp::delete_member_data() {}
