/*
 * Words a failed assignment for the message box, with the step under way and the exception's type
 * in the detail.
 */
#include "season/assign_error.h"

#include "app/failure_type.h"
#include "app/traceback_text.h"

#include <QStringList>

AssignErrorBox assign_error_box(const std::exception& failure, const QString& step)
{
    const QString description = QString::fromUtf8(failure.what());
    // Type and description go into one arg call, so a %1 inside the failure's text is not
    // replaced.
    const QStringList detail = {QStringLiteral("In assign_participants, while %1:").arg(step),
        QStringLiteral("%1: %2").arg(QString::fromStdString(failure_type_name(failure)), description)};
    return {QStringLiteral("Velmora = Assign Error"),
        traceback_box_text(QStringLiteral("An error occurred assignment of participant groups:"), description),
        detail.join(QLatin1Char('\n'))};
}
