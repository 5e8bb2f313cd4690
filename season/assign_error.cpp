#include "season/assign_error.h"

#include <QStringList>

#include <typeinfo>
#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#endif

namespace {

QString type_name(const std::exception& failure)
{
    const char* name = typeid(failure).name();
#if defined(__GNUG__)
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    if (status == 0 && readable)
        return QString::fromUtf8(readable.get());
#endif
    return QString::fromUtf8(name);
}

}

AssignErrorBox assign_error_box(const std::exception& failure, const QString& step)
{
    const QString description = QString::fromUtf8(failure.what());
    const QStringList text = {QStringLiteral("An error occurred assignment of participant groups:"), QString(),
        description, QString(), QStringLiteral("See details for the full tracback.")};
    const QStringList detail = {QStringLiteral("In assign_participants, while %1:").arg(step),
        QStringLiteral("%1: %2").arg(type_name(failure), description)};
    return {QStringLiteral("Velmora = Assign Error"), text.join(QLatin1Char('\n')), detail.join(QLatin1Char('\n'))};
}
