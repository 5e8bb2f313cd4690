/*
 * Builds a bare screen, just a title and a prompt label, for the pages listed in a table.
 * build_pending_screen looks up the row by page index and stores the prompt in the window member
 * that the row points to.
 */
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
const char* const sponsor_and_upload = "Enter Sponsor ID and Upload File Info";

// The screens from 7 on that have no fields yet; each carries its title and prompt label.
const PendingScreen pending_screens[] = {
    {7, "Upload Member Family Data", &Ui_MainWindow::upml01, "upml01", sponsor_and_upload},
    {11, "Upload Participant History", &Ui_MainWindow::uppl01, "uppl01", sponsor_and_upload},
};

}

void Ui_MainWindow::build_pending_screen(QWidget* page, int index)
{
    // The index must be one in the table, 7 or 11, because the search result is used without a
    // check for no match.
    const PendingScreen& screen =
        *std::find_if(std::begin(pending_screens), std::end(pending_screens),
            [index](const PendingScreen& pending) { return pending.index == index; });
    _title(page, QString::fromLatin1(screen.title), 20, 8, 891, 30);
    this->*(screen.prompt) = named(_blue(page, QString::fromLatin1(screen.prompt_text), 20, 45, 500, 24),
        screen.prompt_name);
}
