#pragma once

#include <QString>

// The text of the upload, assign and report error boxes: the lead sentence, an empty line,
// the failure's own text, an empty line and the pointer to the trace in the detail area.
QString traceback_box_text(const QString& lead, const QString& failure);
