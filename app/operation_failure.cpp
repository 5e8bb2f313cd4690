#include "app/MainApp.h"

#include "app/record_store.h"

void MainApp::show_operation_failure(const std::exception& failure)
{
    // A folder that cannot be reached has had its own box, and the program is ending.
    if (dynamic_cast<const FolderAccessFailure*>(&failure))
        return;
    dialogs().error(QStringLiteral("Velmora = Error"),
        QStringLiteral("The last action could not be completed:\n\n") + QString::fromStdString(failure.what()), QString());
}
