#include "app/MainApp.h"

#include "app/conversions.h"
#include "app/record_order.h"
#include "app/text.h"
#include "app/verdict.h"
#include "maintenance/record_walk.h"
#include "season/assign_error.h"
#include "season/group_advice.h"
#include "season/group_check.h"
#include "season/group_forming.h"
#include "season/grouping_class.h"
#include "season/prior_groups.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>

#include <limits>
#include <optional>
#include <stdexcept>

namespace {

constexpr int ASSIGN_SCREEN = 13;

const QString entry_error = QStringLiteral("Entry Error");

// A limit as typed: a whole number, 0 for any other text; a number too long to hold is
// outside every limit's range.
long long limit_of(const Entry* field)
{
    const std::optional<std::string> number = whole_number_text(to_std(field->get()));
    return number ? safe_int(*number, std::numeric_limits<long long>::max()) : 0;
}

}

void MainApp::wire_assign_screen()
{
    ui->prasgb1->clicked().connect([this] { assign_participants(); });
    connect(ui->aspsp, &Entry::focusLeft, this,
        [this] { _on_sponsor_focus_out(ui->aspsp, ui->aspec1, ui->aslbl01, true); });
    connect(ui->aspse, &Entry::focusLeft, this,
        [this] { _on_season_focus_out(ui->aspse, ui->aspsp, ui->aspec2, ui->aslbl01, true); });
}

void MainApp::show_assign_participants_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(ASSIGN_SCREEN);
    if (!reset)
        return;
    QApplication::processEvents();
    clear_assign_participants_screen();
    restore_assign_participants_context();
    validation_focus(ui->aspsp);
}

void MainApp::clear_assign_participants_screen()
{
    for (Entry* field : {ui->aspsp, ui->aspse, ui->aspmf, ui->aspms, ui->asplb})
        field->set(QString());
    for (Entry* echo : {ui->aspec1, ui->aspec2, ui->aspec3, ui->aspec4})
        set_readonly_entry(echo, QString());
    ui->asadvice->setPlainText(QString());
}

void MainApp::restore_assign_participants_context()
{
    restore_sponsor_key(ui->aspsp, ui->aspec1, ui->aslbl01);
    if (!state.echo_season.isEmpty()) {
        ui->aspse->set(state.echo_season);
        set_readonly_entry(ui->aspec2, echo_season_name(state.echo_sponsor, state.echo_season));
    }
    clear_inline_error(ui->aslbl01);
}

void MainApp::assign_participants()
{
    set_readonly_entry(ui->aspec3, QString());
    set_readonly_entry(ui->aspec4, QString());
    ui->asadvice->setPlainText(QString());

    const QString sponsor_id = ui->aspsp->get();
    if (!passes(val_identifier(sponsor_id)))
        return;
    const QString sponsor_name = echo_sponsor_name(sponsor_id);
    if (sponsor_name.isEmpty()) {
        report_error(QStringLiteral("Sponsor file not found!"));
        validation_focus(ui->aspsp);
        return;
    }
    set_readonly_entry(ui->aspec1, sponsor_name);
    const QString season_id = ui->aspse->get();
    if (!passes(val_identifier(season_id)))
        return;
    const QString season_name = echo_season_name(sponsor_id, season_id);
    if (season_name.isEmpty()) {
        report_error(QStringLiteral("Season file not found!"));
        return;
    }
    set_readonly_entry(ui->aspec2, season_name);
    state.echo_sponsor = sponsor_id;
    state.echo_season = season_id;
    const std::string sponsor = to_std(sponsor_id);
    const std::string season = to_std(season_id);

    const RecordList seasons = open_read_season();
    const Record* season_record = find_record(seasons, keys_equal("sesp", sponsor, "seid", season));
    if (!season_record || season_record->get("sest") != "Open") {
        dialogs().info(QStringLiteral("Season Status"), QStringLiteral("Season not in Open status!"));
        return;
    }
    const std::string composition = season_record->get("segc");
    if (!dialogs().ask(QStringLiteral("Confirm composition"), to_qt(composition) + QStringLiteral(", Y/N?")))
        return;

    RecordList participants = open_read_participant();
    if (participants.empty()) {
        report_error(QStringLiteral("Participant file empty!"));
        return;
    }
    const PriorSeasons prior_seasons = find_prior_seasons(participants, sponsor, season);
    post_prior_groups(participants, sponsor, season, prior_seasons);
    sort_participants(participants);
    save_list(record_file("PR"), participants);
    if (!dialogs().ask(QStringLiteral("Prior Seasons posted. "), QStringLiteral("Continue, Y/N?")))
        return;
    participants = open_read_participant();

    const GroupLimits limits{limit_of(ui->aspmf), limit_of(ui->aspms), limit_of(ui->asplb)};
    if (limits.max_families < 3 || limits.max_families > 12) {
        dialogs().info(entry_error, QStringLiteral("Number of Families should be 3 to 12."));
        return;
    }
    if (limits.max_group_size < 6 || limits.max_group_size > 16) {
        dialogs().info(entry_error, QStringLiteral("Group Size should be 6 to 16."));
        return;
    }
    if (limits.look_back < 0 || limits.look_back > 4) {
        dialogs().info(entry_error, QStringLiteral("Look Back Seasons should be 0 to 4."));
        return;
    }
    const HeadCounts head_counts = count_heads(participants, sponsor, season, composition);
    if (head_counts.participant_count() == 0) {
        report_error(QStringLiteral("No Participants found!"));
        return;
    }
    QString counts = QStringLiteral("Adults: ") + QString::number(head_counts.adults);
    if (head_counts.youth_count() > 0)
        counts += QStringLiteral("  Youth: ") + QString::number(head_counts.youth_count());
    if (!dialogs().ask(QStringLiteral("Confirm Participants"), counts))
        return;

    QString step = QStringLiteral("forming the groups");
    bool groups_saved = false;
    try {
        const FormingResult result = form_groups(participants, sponsor, season, limits, head_counts,
            [this](const std::string& title, const std::string& text) { return dialogs().ask(to_qt(title), to_qt(text)); });
        if (result.end == FormingEnd::Incomplete) {
            report_error(QStringLiteral("Could not complete grouping with these settings!"));
            step = QStringLiteral("looking for limits that form all groups");
            ui->asadvice->setPlainText(
                to_qt(advise_limits(participants, sponsor, season, limits, head_counts).text));
            return;
        }
        if (result.end == FormingEnd::Declined)
            return;
        set_readonly_entry(ui->aspec4, QString::number(result.groups));
        set_readonly_entry(ui->aspec3, state.today);

        step = QStringLiteral("saving the participant file");
        sort_participants(participants);
        save_list(record_file("PR"), participants);
        groups_saved = true;
        ui->asadvice->setPlainText(to_qt(group_check_text(check_groups(participants, sponsor, season), prior_seasons)));

        step = QStringLiteral("stamping the assignment date into the season file");
        RecordList stamped = open_read_season();
        Record* assigned = find_record(stamped, keys_equal("sesp", sponsor, "seid", season));
        if (!assigned)
            throw std::runtime_error("Season " + season + " of sponsor " + sponsor + " is no longer in the season file");
        assigned->set("sega", to_std(state.today));
        save_list(record_file("SE"), stamped);
    } catch (const FolderAccessFailure&) {
        throw;
    } catch (const std::exception& failure) {
        // The results stand only for groups that were saved.
        if (!groups_saved) {
            set_readonly_entry(ui->aspec3, QString());
            set_readonly_entry(ui->aspec4, QString());
        }
        const AssignErrorBox box = assign_error_box(failure, step);
        dialogs().error(box.title, box.text, box.detail);
    }
}
