/*
 * Answers requests for paths and record lists by passing them to store_, converting between
 * QString and std::string on the way. Paths of single files, the uploads folder, loads and saves
 * go through with_folder_access, which turns a folder failure into a dialog and a request to close
 * the program. A read runs from record_file through load_list and load_intact_list to
 * load_records; save_list writes a list back under the same kind of base name.
 */
#include "app/MainApp.h"

#include "app/text.h"

#include <QStringList>

std::filesystem::path MainApp::get_documents_dir() { return store_.documents_dir(); }

std::filesystem::path MainApp::get_data_dir() { return store_.data_dir(); }

std::filesystem::path MainApp::get_reports_dir(const QString& admin_id) { return store_.reports_dir(to_std(admin_id)); }

// Gives back whatever the step returns. Only FolderAccessFailure is handled here; other exceptions
// pass through with no dialog. The deduced return type requires this definition to stand above its
// callers.
template <typename StoreStep>
auto MainApp::with_folder_access(StoreStep step)
{
    try {
        return step();
    } catch (const FolderAccessFailure& failure) {
        show_doc_folder_error(path_text(failure.folder()), QString::fromStdString(failure.what()));
        // Set before close_program(), so that code run by that call already sees it.
        closing_ = true;
        services_.close_program();
        // There is no result to return, so the caller's work must stop here too.
        throw;
    }
}

std::filesystem::path MainApp::get_data_path(const QString& base_name)
{
    return with_folder_access([&] { return store_.data_path(to_std(base_name)); });
}

std::filesystem::path MainApp::get_uploads_dir()
{
    return with_folder_access([&] { return store_.uploads_dir(); });
}

std::filesystem::path MainApp::get_report_path(const QString& admin_id, const QString& report_name)
{
    return with_folder_access([&] { return store_.report_path(to_std(admin_id), to_std(report_name)); });
}

LoadResult MainApp::load_records(const QString& base_name)
{
    return with_folder_access([&] { return store_.load(to_std(base_name)); });
}

void MainApp::show_doc_folder_error(const QString& folder, const QString& failure)
{
    const QStringList lines = {
        QStringLiteral("Velmora cannot create or access its documents folder."),
        QString(),
        QStringLiteral("Folder:"),
        folder,
        QString(),
        QStringLiteral("This is usually caused by:"),
        QStringLiteral("• Security software blocking Documents access"),
        QStringLiteral("• OneDrive or folder redirection restrictions"),
        QStringLiteral("• Insufficient user permissions"),
        QString(),
        QStringLiteral("Please allow Velmora to access Documents, then restart."),
        QString(),
        QStringLiteral("Detail: ") + failure,
    };
    dialogs().error(QStringLiteral("Velmora – File Access Problem"), lines.join(QLatin1Char('\n')), QString());
}

// Corrupted gives nullopt once the user has been told; any other status hands on the records that
// came with it.
std::optional<RecordList> MainApp::load_intact_list(const QString& base_name)
{
    LoadResult result = load_records(base_name);
    if (result.status == LoadStatus::Corrupted) {
        dialogs().info(QStringLiteral("Data Error"), to_qt(result.file_name) + QStringLiteral(" is corrupted."));
        return std::nullopt;
    }
    // A member of a local is not moved implicitly, so without std::move the whole list would be
    // copied.
    return std::move(result.records);
}

// A corrupted file reads as an empty list here; callers that must tell the two apart need
// load_intact_list.
RecordList MainApp::load_list(const QString& base_name) { return load_intact_list(base_name).value_or(RecordList{}); }

void MainApp::save_list(const QString& base_name, const RecordList& records)
{
    const SaveResult result = with_folder_access([&] { return store_.save(to_std(base_name), records); });
    if (result.damaged_copy) {
        // The arg() call with two arguments fills both places in one pass, so a "%2" inside the
        // file name stays as it is.
        dialogs().info(QStringLiteral("Data Error"),
            QStringLiteral("The file %1 could not be read as a record list. It was kept as %2, and a new "
                           "file was written in its place.")
                .arg(base_name + QStringLiteral(".json"), path_text(*result.damaged_copy)));
    }
}

// The prefix and the id are joined with nothing between: "SP" and id "42" give "SP42", without an
// extension.
QString MainApp::record_file(const char* kind_prefix) const
{
    return QLatin1String(kind_prefix) + state.User_Admin_ID;
}

RecordList MainApp::open_read_sponsor() { return load_list(record_file("SP")); }
RecordList MainApp::open_read_season() { return load_list(record_file("SE")); }
RecordList MainApp::open_read_member() { return load_list(record_file("MF")); }
RecordList MainApp::open_read_kids() { return load_list(record_file("KD")); }
RecordList MainApp::open_read_participant() { return load_list(record_file("PR")); }
