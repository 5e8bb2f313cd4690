#pragma once

#include "app/shell.h"

// Linux: printing goes to the default CUPS printer through lp, started with an argument
// list and never through a shell. Windows: the "print" verb of the file's default
// application. Viewing opens the file's default application (on Windows its "open" verb).
class SystemShell : public Shell {
public:
    void print(const QString& path) override;
    void open(const QString& path) override;
};
