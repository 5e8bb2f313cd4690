/*
 * Picks the installed family for a theme font.
 */
#include "ui/theme.h"

#include <QFontDatabase>
#include <QStringList>

#include <utility>

QString drawn_family(const QString& family)
{
    // Read once, on the first call, so the application object must exist by then and fonts added
    // later go unnoticed.
    static const QStringList installed = QFontDatabase::families();
    static const std::pair<QString, QString> metric_twins[] = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}};
    if (installed.contains(family))
        return family;
    for (const auto& [name, twin] : metric_twins)
        if (family == name && installed.contains(twin))
            return twin;
    // With neither installed, the name goes back unchanged and Qt substitutes.
    return family;
}
