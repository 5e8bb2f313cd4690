#pragma once

#include "app/shell.h"

// Linux: printing goes to the default CUPS printer through lp, started with an argument
// list and never through a shell; viewing opens the file's default application.
class SystemShell : public Shell {
public:
    void print(const QString& path) override;
    void open(const QString& path) override;
};
