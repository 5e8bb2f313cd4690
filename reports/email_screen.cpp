/*
 * Prepares one e-mail for each participant family that has a usable adult and a handout file, then
 * lets the user step through them and pass the one on show to the mail program. The prepare step
 * checks the sponsor and season keys, builds the entries and keeps them in state together with a
 * position counted from 1. The next and back steps move that position and redraw the fields, and
 * do nothing while the list or the position is unset. Composing reads the message from the fields,
 * so an entry has to be on show first, and moves on to the next entry once the message is handed
 * over.
 */
#include "app/MainApp.h"
#include "app/field_rules.h"

#include "app/record_store.h"
#include "app/text.h"
#include "app/verdict.h"
#include "reports/group_handouts.h"
#include "reports/handout_emails.h"
#include "reports/report_trace.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

#include <QFileInfo>

namespace {

// Compared with current_tab() by the handlers below, so a prepare, next, back or compose request
// made while another tab is current changes nothing.
constexpr int EMAIL_SCREEN = 20;

ReportKeys email_keys(const Ui_MainWindow& ui) { return {ui.emllbl01, ui.emlsp, ui.emlec1, ui.emlse, ui.emlec2}; }

}

void MainApp::show_email_participant_handouts_tab(bool reset)
{
    show_report_screen(EMAIL_SCREEN, email_keys(*ui), reset, &MainApp::clear_email_participant_handouts_screen,
        &MainApp::restore_email_participant_handouts_context);
}

void MainApp::clear_email_participant_handouts_screen()
{
    clear_report_keys(email_keys(*ui));
    for (Entry* field : {ui->emltot, ui->emlcur, ui->emladdr, ui->emlsubject, ui->emlbody, ui->emlhopath})
        set_readonly_entry(field, QString());
}

void MainApp::restore_email_participant_handouts_context() { restore_report_keys(email_keys(*ui)); }

void MainApp::email_participant_handouts()
{
    if (current_tab() != EMAIL_SCREEN)
        return;
    const QString sponsor_id = ui->emlsp->get();
    const QString season_id = ui->emlse->get();
    if (!passes(val_identifier(sponsor_id))) {
        validation_focus(ui->emlsp);
        return;
    }
    const QString sponsor_name = echo_sponsor_name(sponsor_id);
    if (sponsor_name.isEmpty()) {
        report_error(QStringLiteral("Sponsor file not found!"));
        validation_focus(ui->emlsp);
        return;
    }
    set_readonly_entry(ui->emlec1, sponsor_name);
    if (!passes(val_identifier(season_id))) {
        validation_focus(ui->emlse);
        return;
    }
    // A season is looked up under its sponsor, so the sponsor has to be settled before this call.
    const QString season_name = echo_season_name(sponsor_id, season_id);
    if (season_name.isEmpty()) {
        report_error(QStringLiteral("Season file not found!"));
        return;
    }
    // show_email_entry needs the season name for each subject line long after this method has
    // returned.
    state.SeasonName = season_name;
    set_readonly_entry(ui->emlec2, season_name);
    state.echo_sponsor = sponsor_id;
    state.echo_season = season_id;

    const RecordList members = open_read_member();
    if (members.empty()) {
        report_error(QStringLiteral("No Member records found!"));
        return;
    }
    const RecordList participants = open_read_participant();
    if (participants.empty()) {
        report_error(QStringLiteral("No Participant records found!"));
        return;
    }
    // Answers the path of a group's handout, or nothing when it was not written.
    // handout_email_entries leaves out a family whose group gets no path, so no message is
    // prepared without a file to attach.
    const auto handout_file = [this](std::string_view group) -> std::optional<std::string> {
        // A group text that would lead out of the report folder names no handout.
        const std::string name = handout_report_name(group);
        if (is_refused_file_name(name))
            return std::nullopt;
        const std::filesystem::path path = get_report_path(state.User_Admin_ID, to_qt(name));
        // With an error code the file test answers false for a path that cannot be examined
        // instead of throwing, and the group then counts as having no handout.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored))
            return std::nullopt;
        // Going through UTF-16 keeps letters outside ASCII intact, whatever narrow encoding the
        // system uses for paths.
        return to_std(QString::fromStdU16String(path.u16string()));
    };
    RecordList entries
        = handout_email_entries(participants, members, to_std(sponsor_id), to_std(season_id), handout_file);
    // Counted before the move on the next line, after which the local list may no longer be relied
    // on.
    const int count = int(entries.size());
    state.email_data = std::move(entries);
    state.email_count = count;
    if (count == 0) {
        report_error(QStringLiteral("No participant emails found!"));
        return;
    }
    if (!dialogs().ask(QStringLiteral("Participant Emails"), QStringLiteral("Found %1 emails.  Send them, Y/N?").arg(count)))
        return;
    set_readonly_entry(ui->emltot, QString::number(count));
    // Positions run from 1 to the count, as the user reads them; show_email_entry subtracts one to
    // reach the entry.
    state.cur_email = 1;
    show_email_entry();
}

void MainApp::show_email_entry()
{
    const int position = *state.cur_email;
    // Keeps the index below inside the list: with 3 entries, positions 1 to 3 read indexes 0 to 2,
    // and 0 or 4 shows nothing.
    if (position < 1 || position > int(state.email_data->size()))
        return;
    const HandoutEmail email = handout_email((*state.email_data)[position - 1], to_std(state.SeasonName));
    // The pairs hold references to the texts, so the e-mail must be a named object that outlives
    // the loop.
    const std::pair<Entry*, const std::string&> shown[] = {{ui->emladdr, email.address},
        {ui->emlsubject, email.subject}, {ui->emlbody, email.body}, {ui->emlhopath, email.attachment}};
    for (const auto& [field, text] : shown)
        set_readonly_entry(field, to_qt(text));
    set_readonly_entry(ui->emlcur, QString::number(position));
}

void MainApp::next_email_data()
{
    // The tests for an unset list and position stand before the dereferences. At the last entry
    // nothing moves: with 3 entries, position 2 becomes 3 and 3 stays.
    if (current_tab() != EMAIL_SCREEN || !state.email_data || !state.cur_email || *state.cur_email == *state.email_count)
        return;
    ++*state.cur_email;
    show_email_entry();
}

void MainApp::back_email_data()
{
    // The first entry is the lower end, so position 1 stays where it is instead of wrapping to the
    // last.
    if (current_tab() != EMAIL_SCREEN || !state.email_data || !state.cur_email || *state.cur_email == 1)
        return;
    --*state.cur_email;
    show_email_entry();
}

bool MainApp::handout_file_still_there(const QString& path)
{
    // An empty path passes, so copying from an empty field raises no error box; compose_email_data
    // refuses an empty attachment itself.
    if (path.isEmpty() || QFileInfo(path).isFile())
        return true;
    report_error(QStringLiteral("The handout file is no longer there:\n%1\n\nPrint the group handouts again.").arg(path));
    return false;
}

void MainApp::copy_handout_path(Entry* field)
{
    if (handout_file_still_there(field->get()))
        copy_entry(field);
}

// The mail program is handed only an address of the checked form: xdg-email passes it on inside
// quotes of its own, so an address holding a quote (from a member file edited by hand) could
// add to the message what the user never sees, such as another attachment.
bool MainApp::address_fit_for_mail_program(const QString& address)
{
    if (!email_problem(address))
        return true;
    report_error(QStringLiteral("The e-mail address is not one a mail program can be given:\n%1\n\n"
                                "Correct it on the Member Entry screen and prepare the e-mails again.").arg(address));
    return false;
}

void MainApp::compose_email_data()
{
    if (current_tab() != EMAIL_SCREEN)
        return;
    // The message is the one on show, as the fields show it.
    const MailMessage message{ui->emladdr->get(), ui->emlsubject->get(), ui->emlbody->get(), ui->emlhopath->get()};
    // The tests stop at the first that fails, so the user sees at most one error box. An empty
    // address or attachment, as before any entry is shown, ends the request silently.
    if (message.to.isEmpty() || message.attachment.isEmpty() || !address_fit_for_mail_program(message.to)
        || !handout_file_still_there(message.attachment))
        return;
    run_guarded_report(QStringLiteral("Velmora = Report Error"), "compose_email_data", [&] {
        const ComposedMessage composed = report_step("the mail program", [&] { return shell().compose(message); });
        if (composed == ComposedMessage::WithoutAttachment)
            dialogs().info(QStringLiteral("Open in Mail Program"),
                QStringLiteral("Your mail program opened the message without its attachment. Attach the handout "
                               "file by hand:\n%1").arg(message.attachment));
        // Reached only when compose did not throw, so after a failure the same message stays on
        // show and can be tried again.
        next_email_data();
    });
}
