/*
 * Builds the upload path, reads the CSV file at it and puts an upload's messages and counts on
 * screen. A screen joins the path, calls read_upload_file and goes on only if a table comes back;
 * its own checks then supply what the two show functions display. No state is kept here between
 * calls.
 */
#include "uploads/upload_steps.h"

#include "app/MainApp.h"
#include "app/text.h"
#include "app/traceback_text.h"
#include "ui/widgets.h"

#include <QDir>

QString default_upload_folder(MainApp& app)
{
    return shown_path(app.get_documents_dir() / "Velmora" / "Uploads");
}

std::filesystem::path joined_upload_path(const QString& folder, const QString& name)
{
    // Both parts go in as UTF-16, so letters outside ASCII do not depend on the platform's narrow
    // encoding.
    return std::filesystem::path(folder.toStdU16String()) / std::filesystem::path(name.toStdU16String());
}

QString shown_path(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(path_text(path));
}

std::optional<CsvTable> read_upload_file(MainApp& app, const std::filesystem::path& file, const CsvReading& reading,
    Entry* file_name_field, const char* operation)
{
    CsvFile read = read_csv_file(file, reading);
    // Read alone returns from inside the switch; the other cases break out to the focus step below
    // it.
    switch (read.status) {
    case CsvFileStatus::Read:
        return std::move(read.table);
    case CsvFileStatus::Missing:
        app.report_error(QStringLiteral("Upload file ") + shown_path(file) + QStringLiteral(" not found!"));
        break;
    case CsvFileStatus::NoHeader:
        app.report_error(QStringLiteral("Upload file ") + shown_path(file) + QStringLiteral(" has no header line!"));
        break;
    case CsvFileStatus::Refused:
        app.report_error(to_qt(read.failure));
        break;
    case CsvFileStatus::Failed:
        app.dialogs().error(QStringLiteral("Velmora = Upload Error"),
            traceback_box_text(QStringLiteral("An error occurred finding/loading upload data:"), to_qt(read.failure)),
            QLatin1String(operation) + QLatin1Char('\n') + to_qt(read.trace));
        break;
    }
    app.validation_focus(file_name_field);
    return std::nullopt;
}

void show_upload_notices(MainApp& app, const std::vector<UploadNotice>& notices)
{
    for (const UploadNotice& notice : notices) {
        if (notice.box == UploadNotice::Box::EntryError)
            app.dialogs().info(QStringLiteral("Entry Error"), notice.text);
        else
            app.report_error(notice.text);
    }
}

void show_upload_counts(MainApp& app, const UploadCounts& counts, Entry* added, Entry* existing, Entry* invalid)
{
    app.set_readonly_entry(added, QString::number(counts.added));
    app.set_readonly_entry(existing, QString::number(counts.existing));
    app.set_readonly_entry(invalid, QString::number(counts.invalid));
}

UploadKeys upload_keys(const MainApp& app, const QString& sponsor_id)
{
    // The values fill UploadKeys by position: administrator, sponsor, today. All three are
    // strings, so a changed order of the fields there would still compile and mix up the keys.
    return {to_std(app.state.User_Admin_ID), to_std(sponsor_id), to_std(app.state.today)};
}
