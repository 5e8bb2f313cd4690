#include "app/MainApp.h"

void MainApp::show_operation_failure(const std::exception& failure)
{
    // After the folder-access message the program is ending; one box is enough.
    if (closing_)
        return;
    dialogs().error(QStringLiteral("Velmora = Error"),
        QStringLiteral("The last action could not be completed:\n\n") + QString::fromStdString(failure.what()), QString());
}
