/*
 * Binds the widgets of the handout screens to MainApp's methods and does no report work itself:
 * key fields go to wire_report_keys, typing in two text boxes goes to _limit_text, and each button
 * click goes to the method that does the job. It dereferences ui, so the widgets must exist before
 * it runs.
 */
#include "app/MainApp.h"

#include "reports/handout_text_limits.h"
#include "ui/Ui_MainWindow.h"
#include "ui/report_keys.h"

// The handout text, group handout and handout e-mail screens (17, 18, 20); the Copy
// buttons of screen 20 are bound by its builder.
void MainApp::wire_handout_screens()
{
    wire_report_keys({ui->htplbl01, ui->htpsp, ui->htpec1, ui->htpse, ui->htpec2});
    wire_report_keys({ui->phplbl01, ui->phpsp, ui->phpec1, ui->phpse, ui->phpec2});
    wire_report_keys({ui->emllbl01, ui->emlsp, ui->emlec1, ui->emlse, ui->emlec2});
    // With this as the context object, Qt drops the connection when the MainApp is destroyed. Each
    // box has its own count field and its own limit.
    connect(ui->htpgp, &PlainText::keyReleased, this,
        [this] { _limit_text(ui->htpgp, ui->htpgp_count, PRINCIPLES_LIMIT); });
    connect(ui->htpin, &PlainText::keyReleased, this,
        [this] { _limit_text(ui->htpin, ui->htpin_count, INSTRUCTIONS_LIMIT); });
    ui->htfndtb->clicked().connect([this] { find_participant_handout_text(); });
    ui->htupdtb->clicked().connect([this] { update_participant_handout_text(); });
    ui->phpb1->clicked().connect([this] { print_participant_handouts(); });
    ui->empb1->clicked().connect([this] { email_participant_handouts(); });
    ui->emnxtb->clicked().connect([this] { next_email_data(); });
    ui->embckb->clicked().connect([this] { back_email_data(); });
    ui->emcompose->clicked().connect([this] { compose_email_data(); });
}
