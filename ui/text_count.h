#pragma once

#include <QLabel>
#include <QString>

// The number of characters of a text, line ends included; a letter outside the basic
// plane counts once.
int character_count(const QString& text);

// A counted text box's counter: "count / maximum", red once the count has reached the
// maximum, black below it.
void show_text_count(QLabel* counter, int count, int maximum);
