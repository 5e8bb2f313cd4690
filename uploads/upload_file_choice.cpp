#include "app/MainApp.h"

#include "app/text.h"
#include "ui/Ui_MainWindow.h"
#include "uploads/upload_steps.h"

#include <QFileInfo>

namespace {
constexpr int upload_member_screen = 7;
constexpr int upload_history_screen = 11;

// The file dialog opens in the Uploads folder, made when missing, and lists the CSV files;
// the file picked goes into the two fields the upload joins again, so the typed path and
// the picked one are read alike. Cancelling changes nothing.
void choose_upload_file(MainApp& app, Entry* file_path, Entry* file_name)
{
    const QString folder = path_text(app.get_uploads_dir());
    const QString chosen = app.dialogs().choose_file(
        QStringLiteral("Choose Upload File"), folder, QStringLiteral("CSV files (*.csv)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    file_path->set(shown_path(file.absolutePath().toStdU16String()));
    file_name->set(file.fileName());
}
}

void MainApp::wire_upload_browse_buttons()
{
    ui->upmbrb->clicked().connect([this] { browse_upload_member_file(); });
    ui->uppbrb->clicked().connect([this] { browse_upload_history_file(); });
}

void MainApp::browse_upload_member_file()
{
    if (current_tab() == upload_member_screen)
        choose_upload_file(*this, ui->upmfp, ui->upmfn);
}

void MainApp::browse_upload_history_file()
{
    if (current_tab() == upload_history_screen)
        choose_upload_file(*this, ui->uppfp, ui->uppfn);
}
