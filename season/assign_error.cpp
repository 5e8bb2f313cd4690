#include "season/assign_error.h"

#include "app/failure_type.h"

#include <QStringList>

AssignErrorBox assign_error_box(const std::exception& failure, const QString& step)
{
    const QString description = QString::fromUtf8(failure.what());
    const QStringList text = {QStringLiteral("An error occurred assignment of participant groups:"), QString(),
        description, QString(), QStringLiteral("See details for the full tracback.")};
    const QStringList detail = {QStringLiteral("In assign_participants, while %1:").arg(step),
        QStringLiteral("%1: %2").arg(QString::fromStdString(failure_type_name(failure)), description)};
    return {QStringLiteral("Velmora = Assign Error"), text.join(QLatin1Char('\n')), detail.join(QLatin1Char('\n'))};
}
