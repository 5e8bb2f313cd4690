/*
 * Joins both texts with empty lines and adds a fixed closing sentence.
 */
#include "app/traceback_text.h"

QString traceback_box_text(const QString& lead, const QString& failure)
{
    return lead + QStringLiteral("\n\n") + failure + QStringLiteral("\n\nSee details for the full tracback.");
}
