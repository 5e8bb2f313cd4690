/*
 * Takes a report screen from its key entries to the offer to print or view the finished file.
 * Opening a screen with a reset clears it and restores the sponsor and season remembered in state,
 * which a successful key check updates. An empty result from checking the keys or loading the
 * records means the report must not go on. A report's work can be run under a guard that turns its
 * exceptions into an error box.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "app/traceback_text.h"
#include "app/verdict.h"
#include "reports/report_families.h"
#include "reports/report_trace.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

#include <QApplication>

namespace {

const QString entry_error = QStringLiteral("Entry Error");
const QString file_empty = QStringLiteral("File Empty");
const QString report_completed = QStringLiteral("Report completed. ");

}

void MainApp::show_report_screen(int index, const ReportKeys& keys, bool reset, void (MainApp::*clear)(),
    void (MainApp::*restore)())
{
    ui->tabWidget->setCurrentIndex(index);
    if (!reset)
        return;
    // Events already waiting are handled before the clearing, so their handlers do not run on the
    // restored keys.
    QApplication::processEvents();
    (this->*clear)();
    (this->*restore)();
    validation_focus(keys.sponsor_id);
}

void MainApp::clear_report_keys(const ReportKeys& keys)
{
    keys.sponsor_id->set(QString());
    set_readonly_entry(keys.sponsor_name, QString());
    // A report that takes no season has a null season entry, and its season name must not be
    // touched either.
    if (keys.season_id) {
        keys.season_id->set(QString());
        set_readonly_entry(keys.season_name, QString());
    }
}

void MainApp::restore_report_keys(const ReportKeys& keys)
{
    if (!state.echo_sponsor.isEmpty()) {
        keys.sponsor_id->set(state.echo_sponsor);
        set_readonly_entry(keys.sponsor_name, echo_sponsor_name(state.echo_sponsor));
    }
    if (keys.season_id && !state.echo_season.isEmpty()) {
        keys.season_id->set(state.echo_season);
        set_readonly_entry(keys.season_name, echo_season_name(state.echo_sponsor, state.echo_season));
    }
    clear_inline_error(keys.prompt);
}

void MainApp::wire_report_keys(const ReportKeys& keys)
{
    // The lambdas copy the keys, so the ReportKeys object may go out of scope, but the widgets it
    // points to must outlive the connections.
    connect(keys.sponsor_id, &Entry::focusLeft, this,
        [this, keys] { _on_sponsor_focus_out(keys.sponsor_id, keys.sponsor_name, keys.prompt, true); });
    if (keys.season_id)
        connect(keys.season_id, &Entry::focusLeft, this,
            [this, keys] { _on_season_focus_out(keys.season_id, keys.sponsor_id, keys.season_name, keys.prompt, true); });
}

std::optional<MainApp::ReportSeason> MainApp::checked_report_season(const ReportKeys& keys)
{
    ReportSeason season;
    season.sponsor_id = keys.sponsor_id->get();
    // The season entry is used without a null test, so this check is only for screens that have
    // one.
    season.season_id = keys.season_id->get();
    if (!passes(val_identifier(season.sponsor_id))) {
        validation_focus(keys.sponsor_id);
        return std::nullopt;
    }
    // An empty name stands for an unknown sponsor. The sponsor is settled first because the season
    // is looked up under it.
    season.sponsor_name = echo_sponsor_name(season.sponsor_id);
    if (season.sponsor_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Sponsor not found"));
        validation_focus(keys.sponsor_id);
        return std::nullopt;
    }
    set_readonly_entry(keys.sponsor_name, season.sponsor_name);
    if (!passes(val_identifier(season.season_id))) {
        validation_focus(keys.season_id);
        return std::nullopt;
    }
    season.season_name = echo_season_name(season.sponsor_id, season.season_id);
    if (season.season_name.isEmpty()) {
        dialogs().info(entry_error, QStringLiteral("Season not found"));
        return std::nullopt;
    }
    set_readonly_entry(keys.season_name, season.season_name);
    // Both keys are remembered only after both have passed, so a failed check leaves the earlier
    // pair in place.
    state.echo_sponsor = season.sponsor_id;
    state.echo_season = season.season_id;
    return season;
}

std::optional<MainApp::SeasonRecords> MainApp::load_season_records(const ReportSeason& season, bool with_kids)
{
    SeasonRecords records;
    // An unmatched season gives an empty composition, which counts as having no kids and does not
    // stop the report.
    records.composition = season_composition(open_read_season(), to_std(season.sponsor_id), to_std(season.season_id));
    records.members = open_read_member();
    if (records.members.empty()) {
        dialogs().info(file_empty, QStringLiteral("No Member records found!"));
        return std::nullopt;
    }
    // Kids are optional: an empty list brings no message, unlike members and participants.
    if (with_kids)
        records.kids = open_read_kids();
    records.participants = open_read_participant();
    if (records.participants.empty()) {
        dialogs().info(file_empty, QStringLiteral("No Participant records found!"));
        return std::nullopt;
    }
    return records;
}

void MainApp::offer_report(const std::filesystem::path& file, const QString& question, const QString& title)
{
    // Yes prints and ends here; the viewer is offered only after a No.
    if (dialogs().ask(title, question)) {
        shell().print(path_text(file));
        return;
    }
    if (dialogs().ask(report_completed, QStringLiteral("Send to PDF file viewer, Y/N?")))
        shell().open(path_text(file));
}

void MainApp::show_report_error(const QString& title, const std::exception& failure)
{
    const FailureTrace trace = trace_of(failure);
    dialogs().error(title,
        traceback_box_text(QStringLiteral("An error occurred at the end of report generation:"),
            QString::fromStdString(trace.description)),
        QString::fromStdString(trace.trace));
}

void MainApp::run_guarded_report(const QString& title, const char* operation, const std::function<void()>& body)
{
    try {
        report_step(operation, body);
    } catch (const FolderAccessFailure&) {
        // Handlers are tried in order, so this one must stay ahead of the general one for a folder
        // failure to reach the caller without an error box.
        throw;
    } catch (const std::exception& failure) {
        show_report_error(title, failure);
    }
}
