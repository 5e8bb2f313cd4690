/*
 * Runs the two ways of grouping a season's participants: step by step with questions, or by a
 * search for the best grouping. Both first call post_season_for_assignment, which checks the keys,
 * posts the prior groups and fills a PostedSeason, and then hand form_and_save_groups a callback
 * that does the forming. The callback works on the list in memory and returns the number of
 * groups, or nothing when there is nothing to save. Saving, checking and stamping the season
 * follow in one place, and a step text passed by reference tells the error box how far the work
 * had come.
 */
#include "app/MainApp.h"

#include "app/conversions.h"
#include "app/record_order.h"
#include "app/text.h"
#include "app/verdict.h"
#include "maintenance/record_walk.h"
#include "season/assign_error.h"
#include "season/best_groups.h"
#include "season/group_advice.h"
#include "season/group_check.h"
#include "season/group_forming.h"
#include "season/grouping_class.h"
#include "season/posted_season.h"
#include "season/prior_groups.h"
#include "ui/Ui_MainWindow.h"
#include "ui/busy_cursor.h"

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
    // An empty field gives 0. For the look-back that is a valid entry meaning no prior seasons,
    // while for the families and the group size it falls below the minimum and is turned down
    // later.
    const std::optional<std::string> number = whole_number_text(to_std(field->get()));
    return number ? safe_int(*number, std::numeric_limits<long long>::max()) : 0;
}

}

void MainApp::wire_assign_screen()
{
    ui->prasgb1->clicked().connect([this] { assign_participants(); });
    ui->prasgb2->clicked().connect([this] { find_best_groups(); });
    connect(ui->aspsp, &Entry::focusLeft, this,
        [this] { _on_sponsor_focus_out(ui->aspsp, ui->aspec1, ui->aslbl01, true); });
    // The season handler gets the sponsor field too, because a season is identified by both ids
    // together.
    connect(ui->aspse, &Entry::focusLeft, this,
        [this] { _on_season_focus_out(ui->aspse, ui->aspsp, ui->aspec2, ui->aslbl01, true); });
}

void MainApp::show_assign_participants_tab(bool reset)
{
    ui->tabWidget->setCurrentIndex(ASSIGN_SCREEN);
    // Without a reset the tab is only brought to the front, and what was typed and shown there
    // stays.
    if (!reset)
        return;
    // Events still waiting are handled first, so their handlers run before the fields are emptied
    // and refilled. Clearing has to come before restoring, or it would wipe the keys just put
    // back.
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
    // The season is looked up under the remembered sponsor, the same one restored just above.
    if (!state.echo_season.isEmpty()) {
        ui->aspse->set(state.echo_season);
        set_readonly_entry(ui->aspec2, echo_season_name(state.echo_sponsor, state.echo_season));
    }
    clear_inline_error(ui->aslbl01);
}

// Returns true only with posted completely filled; on false the caller must stop and leave posted
// alone. The prior groups are written to the participant file partway through, so a false from the
// later questions or limit checks leaves them saved.
bool MainApp::post_season_for_assignment(PostedSeason& posted)
{
    // Results of an earlier run are wiped before the first check, so they cannot be taken for
    // those of this run, however early it ends.
    set_readonly_entry(ui->aspec3, QString());
    set_readonly_entry(ui->aspec4, QString());
    ui->asadvice->setPlainText(QString());

    const QString sponsor_id = ui->aspsp->get();
    if (!passes(val_identifier(sponsor_id)))
        return false;
    const QString sponsor_name = echo_sponsor_name(sponsor_id);
    if (sponsor_name.isEmpty()) {
        report_error(QStringLiteral("Sponsor file not found!"));
        validation_focus(ui->aspsp);
        return false;
    }
    set_readonly_entry(ui->aspec1, sponsor_name);
    const QString season_id = ui->aspse->get();
    if (!passes(val_identifier(season_id)))
        return false;
    const QString season_name = echo_season_name(sponsor_id, season_id);
    if (season_name.isEmpty()) {
        report_error(QStringLiteral("Season file not found!"));
        return false;
    }
    set_readonly_entry(ui->aspec2, season_name);
    // Remembered only now that both keys are found, so the pair always belongs together.
    state.echo_sponsor = sponsor_id;
    state.echo_season = season_id;
    const std::string sponsor = to_std(sponsor_id);
    const std::string season = to_std(season_id);

    const RecordList seasons = open_read_season();
    const Record* season_record = find_record(seasons, keys_equal("sesp", sponsor, "seid", season));
    // A missing record and any status other than Open end the same way; the null test must come
    // first, since the status is read through the pointer.
    if (!season_record || season_record->get("sest") != "Open") {
        dialogs().info(QStringLiteral("Season Status"), QStringLiteral("Season not in Open status!"));
        return false;
    }
    const std::string composition(season_record->get("segc"));
    if (!dialogs().ask(QStringLiteral("Confirm composition"), to_qt(composition) + QStringLiteral(", Y/N?")))
        return false;

    RecordList participants = open_read_participant();
    if (participants.empty()) {
        report_error(QStringLiteral("Participant file empty!"));
        return false;
    }
    const PriorSeasons prior_seasons = find_prior_seasons(participants, sponsor, season);
    // The prior groups must be in the records before the sort and the save, because the forming
    // reads them from the list loaded again below.
    post_prior_groups(participants, sponsor, season, prior_seasons);
    sort_participants(participants);
    save_list(record_file("PR"), participants);
    if (!dialogs().ask(QStringLiteral("Prior Seasons posted. "), QStringLiteral("Continue, Y/N?")))
        return false;
    // Read afresh after the question, so the groups are formed from what the file holds now and
    // not from the copy made before the user answered.
    participants = open_read_participant();

    const GroupLimits limits{limit_of(ui->aspmf), limit_of(ui->aspms), limit_of(ui->asplb)};
    // The limits are checked here, ahead of any forming: 3 and 12 families pass, while 2 and 13
    // are turned down.
    if (limits.max_families < 3 || limits.max_families > 12) {
        dialogs().info(entry_error, QStringLiteral("Number of Families should be 3 to 12."));
        return false;
    }
    if (limits.max_group_size < 6 || limits.max_group_size > 16) {
        dialogs().info(entry_error, QStringLiteral("Group Size should be 6 to 16."));
        return false;
    }
    if (limits.look_back < 0 || limits.look_back > 4) {
        dialogs().info(entry_error, QStringLiteral("Look Back Seasons should be 0 to 4."));
        return false;
    }
    const HeadCounts head_counts = count_heads(participants, sponsor, season, composition);
    if (head_counts.participant_count() == 0) {
        report_error(QStringLiteral("No Participants found!"));
        return false;
    }
    QString counts = QStringLiteral("Adults: ") + QString::number(head_counts.adults);
    if (head_counts.youth_count() > 0)
        counts += QStringLiteral("  Youth: ") + QString::number(head_counts.youth_count());
    if (!dialogs().ask(QStringLiteral("Confirm Participants"), counts))
        return false;
    // The participant list is moved, not copied, so the local one must not be used after this
    // line.
    posted = {sponsor, season, std::move(participants), prior_seasons, limits, head_counts};
    return true;
}

// The callback reports its own refusals and returns no value for them; the function then ends
// without saving, and changes made to the list in memory are dropped with it. It must keep step up
// to date, as the handler below puts that text into the error box.
void MainApp::form_and_save_groups(PostedSeason& posted,
    const std::function<std::optional<long long>(PostedSeason& posted, QString& step)>& forming)
{
    // Both stand outside the try block so that the handler can still read them.
    QString step;
    bool groups_saved = false;
    try {
        const std::optional<long long> groups = forming(posted, step);
        if (!groups)
            return;
        // Shown before the save, which is why the handler has to take them back if the save fails.
        set_readonly_entry(ui->aspec4, QString::number(*groups));
        set_readonly_entry(ui->aspec3, state.today);

        step = QStringLiteral("saving the participant file");
        sort_participants(posted.participants);
        save_list(record_file("PR"), posted.participants);
        // Set directly after the save. A later failure, such as one in stamping the season, still
        // brings up the error box but leaves the count and date on screen, because the groups are
        // in the file.
        groups_saved = true;
        ui->asadvice->setPlainText(to_qt(
            group_check_text(check_groups(posted.participants, posted.sponsor, posted.season), posted.prior_seasons)));

        step = QStringLiteral("stamping the assignment date into the season file");
        // Loaded again rather than kept from the first check, so the date goes into the file as it
        // now stands. The season may have gone since then, and the throw below sends that case to
        // the same error box.
        RecordList stamped = open_read_season();
        Record* assigned = find_record(stamped, keys_equal("sesp", posted.sponsor, "seid", posted.season));
        if (!assigned)
            throw std::runtime_error(
                "Season " + posted.season + " of sponsor " + posted.sponsor + " is no longer in the season file");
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

void MainApp::assign_participants()
{
    PostedSeason posted;
    if (!post_season_for_assignment(posted))
        return;
    // The forming may ask questions through the lambda it is given. A complete result returns its
    // group count, and a declined one ends quietly.
    form_and_save_groups(posted, [this](PostedSeason& season, QString& step) -> std::optional<long long> {
        step = QStringLiteral("forming the groups");
        const FormingResult result = form_groups(season.participants, season.sponsor, season.season, season.limits,
            season.head_counts,
            [this](const std::string& title, const std::string& text) { return dialogs().ask(to_qt(title), to_qt(text)); });
        if (result.end == FormingEnd::Incomplete) {
            report_error(QStringLiteral("Could not complete grouping with these settings!"));
            // The step changes before each part of the advice, so a failure there is not reported
            // as one of the forming.
            step = QStringLiteral("looking for limits that form all groups");
            const LimitsAdvice advice =
                advise_limits(season.participants, season.sponsor, season.season, season.limits, season.head_counts);
            step = QStringLiteral("finding the best groups for the advice");
            // BusyCursor lives only inside this lambda, so it ends with the search, also when the
            // search throws.
            const BestGroups best = [&] {
                const BusyCursor busy;
                return find_best_groups_of(
                    season.participants, season.sponsor, season.season, season.limits, season.head_counts);
            }();
            ui->asadvice->setPlainText(
                to_qt(advice.text + " " + best_groups_advice(best, season.limits, season.prior_seasons)));
            // Advice alone is no result: with no count returned, neither file is written.
            return std::nullopt;
        }
        if (result.end == FormingEnd::Declined)
            return std::nullopt;
        return result.groups;
    });
}

void MainApp::find_best_groups()
{
    PostedSeason posted;
    if (!post_season_for_assignment(posted))
        return;
    form_and_save_groups(posted, [this](PostedSeason& season, QString& step) -> std::optional<long long> {
        step = QStringLiteral("finding the best groups");
        const BestGroups best = [&] {
            const BusyCursor busy;
            return find_best_groups_of(
                season.participants, season.sponsor, season.season, season.limits, season.head_counts);
        }();
        if (!best.formed) {
            report_error(QStringLiteral("Could not complete grouping with these settings!"));
            ui->asadvice->setPlainText(to_qt(best.why_not));
            return std::nullopt;
        }
        // Asked while the numbers are still apart from the records, so a refusal leaves the
        // participants untouched.
        if (!dialogs().ask(to_qt(END_QUESTION_TITLE), to_qt(end_question_text(best.placed))))
            return std::nullopt;
        // group_of runs parallel to the list, so the participants must keep their order from the
        // search to this loop; the sort comes later, in form_and_save_groups. A 0 marks a record
        // that was not placed, whose prgp stays as it was.
        for (std::size_t i = 0; i < season.participants.size(); ++i)
            if (best.group_of[i] != 0)
                season.participants[i].set("prgp", std::to_string(best.group_of[i]));
        return best.groups;
    });
}
