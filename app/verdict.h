#pragma once

#include <QString>

// The yes/no validators answer "True" or "False"; operations go on only on "True".
inline bool passes(const QString& verdict) { return verdict == QLatin1String("True"); }
