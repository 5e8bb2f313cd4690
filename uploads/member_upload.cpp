/*
 * Runs the member upload screen, turning one CSV file into new adult or kid records, saved lists,
 * message boxes and three counts. An upload passes its guards first, then reads the file, loads
 * the member list, checks the rows against it and shows the notices, and saves last. Adult rows go
 * to AdultRows during the read, while kid rows come back in the table and are checked afterwards.
 */
#include "app/MainApp.h"

#include "app/record_order.h"
#include "ui/Ui_MainWindow.h"
#include "uploads/kids_saves.h"
#include "uploads/member_rows.h"
#include "uploads/upload_steps.h"

#include <QApplication>

#include <iterator>

namespace {
// Tab index of this screen, used to open it and to test that it is the current one before an
// upload runs.
constexpr int upload_member_screen = 7;
}

void MainApp::wire_upload_member_screen()
{
    ui->upload01->clicked().connect([this] { upload_member_data(); });
    connect(ui->upmsp, &Entry::focusLeft, this, [this] { _on_sponsor_focus_out(ui->upmsp, ui->upmec1, ui->upml01); });
}

void MainApp::show_upload_member_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(upload_member_screen);
    QApplication::processEvents();
    if (!reset)
        return;
    clear_upload_member_screen();
    // Has to follow the clearing, which blanks the very sponsor fields this call is given.
    restore_upload_member_context();
    validation_focus(ui->upmsp);
}

void MainApp::clear_upload_member_screen()
{
    for (Entry* field : {ui->upmsp, ui->upmfp, ui->upmfn})
        field->set(QString());
    for (Entry* echo : {ui->upmec1, ui->upmec2, ui->upmec4, ui->upmec3})
        set_readonly_entry(echo, QString());
    clear_inline_error(ui->upml01);
    // Set after the loop above, which would otherwise blank the folder again.
    ui->upmfp->set(default_upload_folder(*this));
}

void MainApp::restore_upload_member_context() { restore_sponsor_key(ui->upmsp, ui->upmec1, ui->upml01); }

void MainApp::upload_member_data()
{
    if (current_tab() != upload_member_screen)
        return;
    if (!sponsor_key_found(ui->upmsp, ui->upmec1))
        return;
    // The sponsor found is the one the next screen opened starts with.
    state.echo_sponsor = ui->upmsp->get();
    const std::filesystem::path file = joined_upload_path(ui->upmfp->get(), ui->upmfn->get());
    // The comparison is case-sensitive: members.csv passes and members.CSV is refused. An empty
    // file name is refused too, since the joined path then ends in a separator.
    if (!shown_path(file).endsWith(QLatin1String(".csv"))) {
        dialogs().info(QStringLiteral("File Name Error"), QStringLiteral("File Name must end with .csv"));
        validation_focus(ui->upmfn);
        return;
    }
    const bool kids_chosen = ui->upmcb1->get() == QLatin1String("Kids");
    const UploadKeys keys = upload_keys(*this, ui->upmsp->get());
    CsvReading reading;
    reading.kept = kids_chosen ? kid_upload_columns : adult_upload_columns;
    reading.check_header = [kids_chosen](const std::vector<std::string>& header) {
        return other_upload_type(header, kids_chosen);
    };
    // The adults' rows become member records as they are read.
    AdultRows adults(keys);
    // The callback holds a reference, so adults must outlive the read. For kids it stays unset.
    if (!kids_chosen)
        reading.take_row = [&adults](const std::vector<std::string_view>& cells) { adults.take(cells); };
    std::optional<CsvTable> table = read_upload_file(*this, file, reading, ui->upmfn, "upload_member_data");
    if (!table)
        return;
    const QString member_file = record_file("MF");
    RecordList members = load_list(member_file);

    UploadCounts counts;
    if (kids_chosen) {
        // Each kid row needs its adult family, so an empty member list ends the upload before the
        // kids list is opened.
        if (members.empty()) {
            report_error(QStringLiteral("Member file empty. Upload adults first."));
            return;
        }
        RecordList kids = open_read_kids();
        KidsOutcome outcome = check_kid_rows(std::move(table->rows), members, kids, keys);
        show_upload_notices(*this, outcome.notices);
        // Copied out before outcome is moved away by the save.
        counts = outcome.counts;
        save_kids_upload(std::move(outcome), std::move(kids),
            [this](const char* kind, const RecordList& records) { save_list(record_file(kind), records); });
    } else {
        UploadOutcome outcome = std::move(adults).check(members);
        show_upload_notices(*this, outcome.notices);
        // With nothing added, the member file is not rewritten.
        if (!outcome.added.empty()) {
            // The records made come in the member file's order, the rows having been taken in it.
            sort_members(members);
            merge_ordered_members(members, std::move(outcome.added));
            save_list(member_file, members);
        }
        counts = outcome.counts;
    }
    show_upload_counts(*this, counts, ui->upmec2, ui->upmec4, ui->upmec3);
}
