#pragma once

#include "app/MainApp.h"
#include "platform/folders.h"
#include "platform/message_box_dialogs.h"
#include "platform/system_clock.h"
#include "platform/system_shell.h"

#include <random>

// The real world the program meets: message boxes, the printer and viewer, the system clock,
// a generator seeded unpredictably, and the folders of this installation and user.
class ProductionServices {
public:
    ProductionServices();

    MainAppServices services();
    // Where an installed program's installation settings are; unset in a build.
    const std::optional<PackagedSettings>& packaged_settings() const { return files_.packaged_settings; }
    // Message boxes and the mail program's dialog open over the main window once it exists.
    void set_window(MainApp* window)
    {
        dialogs_.set_parent(window);
        shell_.set_window(window);
    }

private:
    MessageBoxDialogs dialogs_;
    SystemShell shell_;
    SystemClock clock_;
    std::mt19937_64 random_;
    ProgramFiles files_;
};
