#include "app/MainApp.h"
#include "platform/folders.h"
#include "platform/message_box_dialogs.h"
#include "platform/system_clock.h"
#include "platform/system_shell.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>
#include <QTest>

#include <random>

// Velmora as main() starts it, ending as soon as the login screen is on show.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    MessageBoxDialogs dialogs;
    SystemShell shell;
    SystemClock clock;
    std::random_device seed_source;
    std::seed_seq seed{seed_source(), seed_source()};
    std::mt19937_64 random(seed);
    MainApp window(MainAppServices{dialogs, shell, clock, random, program_dir(), find_documents_dir(),
        PasswordHasher::Cost::Interactive, {}});
    window.show();
    const bool shown = QTest::qWaitForWindowExposed(&window) && window.ui->tabWidget->currentIndex() == 0;
    return shown ? 0 : 1;
}
