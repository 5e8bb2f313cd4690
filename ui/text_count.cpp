/*
 * Counts a text's characters and shows the count against its limit.
 */
#include "ui/text_count.h"

#include "ui/palette.h"

// A surrogate pair is two QString units but one UCS-4 value, so text.size() would count it twice.
int character_count(const QString& text) { return int(text.toUcs4().size()); }

void show_text_count(QLabel* counter, int count, int maximum)
{
    counter->setText(QStringLiteral("%1 / %2").arg(count).arg(maximum));
    set_text_colour(counter, count >= maximum ? QStringLiteral("red") : QStringLiteral("black"));
}
