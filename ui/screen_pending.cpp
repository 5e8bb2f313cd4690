#include "ui/Ui_MainWindow.h"

namespace {

struct PendingScreen {
    const char* title;
    BlueLabel* Ui_MainWindow::*prompt;
    const char* prompt_name;
    const char* prompt_text;
};

const char* const sponsor_and_season = "Enter Sponsor & Season IDs";
const char* const sponsor_and_upload = "Enter Sponsor ID and Upload File Info";

// Screens 7 to 20 still to come, in index order; each carries its title and prompt label.
const PendingScreen pending_screens[] = {
    {"Upload Member Family Data", &Ui_MainWindow::upml01, "upml01", sponsor_and_upload},
    {"Participant Entry", &Ui_MainWindow::prlbl01, "prlbl01", "Enter Participant Data"},
    {"Create Dinner Group Season Participants", &Ui_MainWindow::crplbl01, "crplbl01", sponsor_and_season},
    {"Upload Participant History", &Ui_MainWindow::uppl01, "uppl01", sponsor_and_upload},
    {"Randomize Dinner Group Participants", &Ui_MainWindow::rzlbl01, "rzlbl01", sponsor_and_season},
    {"Assign Participant Dinner Groups", &Ui_MainWindow::aslbl01, "aslbl01", sponsor_and_season},
    {"Participant Handout Text Entry", &Ui_MainWindow::htplbl01, "htplbl01", sponsor_and_season},
    {"Print Participant Handouts", &Ui_MainWindow::phplbl01, "phplbl01", sponsor_and_season},
    {"Email Participant Handouts", &Ui_MainWindow::emllbl01, "emllbl01", sponsor_and_season},
};

}

void Ui_MainWindow::build_pending_screen(QWidget* page, std::size_t pending)
{
    const PendingScreen& screen = pending_screens[pending];
    _title(page, QString::fromLatin1(screen.title), 20, 8, 891, 30);
    this->*(screen.prompt) = named(_blue(page, QString::fromLatin1(screen.prompt_text), 20, 45, 500, 24),
        screen.prompt_name);
}
