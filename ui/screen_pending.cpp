#include "ui/Ui_MainWindow.h"

#include <algorithm>
#include <iterator>

namespace {

struct PendingScreen {
    int index;
    const char* title;
    BlueLabel* Ui_MainWindow::*prompt;
    const char* prompt_name;
    const char* prompt_text;
};

const char* const sponsor_and_season = "Enter Sponsor & Season IDs";

// The screens from 7 on that have no fields yet; each carries its title and prompt label.
const PendingScreen pending_screens[] = {
    {8, "Print Member Roster", &Ui_MainWindow::prml01, "prml01", "Enter Sponsor ID and Options"},
    {9, "Participant Entry", &Ui_MainWindow::prlbl01, "prlbl01", "Enter Participant Data"},
    {10, "Create Dinner Group Season Participants", &Ui_MainWindow::crplbl01, "crplbl01", sponsor_and_season},
    {12, "Randomize Dinner Group Participants", &Ui_MainWindow::rzlbl01, "rzlbl01", sponsor_and_season},
    {16, "Print Participant Name Tags", &Ui_MainWindow::tgplbl01, "tgplbl01", sponsor_and_season},
    {19, "Print Participant Sign-Up Sheet", &Ui_MainWindow::suplbl01, "suplbl01", sponsor_and_season},
};

}

void Ui_MainWindow::build_pending_screen(QWidget* page, int index)
{
    const PendingScreen& screen =
        *std::find_if(std::begin(pending_screens), std::end(pending_screens),
            [index](const PendingScreen& pending) { return pending.index == index; });
    _title(page, QString::fromLatin1(screen.title), 20, 8, 891, 30);
    this->*(screen.prompt) = named(_blue(page, QString::fromLatin1(screen.prompt_text), 20, 45, 500, 24),
        screen.prompt_name);
}
