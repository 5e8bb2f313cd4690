#pragma once

#include <QFont>

// The one look shared by every screen.
inline constexpr const char* BG_MAIN = "#DCE8E2";
inline constexpr const char* BG_MENU = "#7B8FCC";
inline constexpr const char* FG_WHITE = "#FFFFFF";
inline constexpr const char* FG_BLACK = "#000000";
inline constexpr const char* FG_BLUE = "#0505FF";
inline constexpr const char* BTN_GREEN = "#81E67C";
inline constexpr const char* BTN_YELLOW = "#FFFF7F";
inline constexpr const char* ENTRY_BG = "#FFFFFF";
inline constexpr const char* SEPARATOR_COLOR = "#888888";
inline constexpr const char* MENU_ACTIVE_BG = "#5A6FAA";

// The family a theme font is drawn in: the named one where the system has it, else its
// metric twin where that is installed (Liberation Sans for Arial). The system would reach the
// same twin, but only after sorting every installed font by likeness, once for each style.
QString drawn_family(const QString& family);

// A font of the theme; converts to the QFont it names (sizes are points).
struct ThemeFont {
    const char* family;
    int points;
    bool bold = false;
    bool italic = false;

    operator QFont() const
    {
        QFont font(drawn_family(QString::fromLatin1(family)), points, bold ? QFont::Bold : QFont::Normal, italic);
        return font;
    }
};

inline constexpr ThemeFont FONT_NORM{"Arial", 12};
inline constexpr ThemeFont FONT_BOLD{"Arial", 12, true};
inline constexpr ThemeFont FONT_LBL{"Arial", 12, true};
inline constexpr ThemeFont FONT_TITLE{"Arial", 16, true};
inline constexpr ThemeFont FONT_BLUE{"Arial", 12, true};
inline constexpr ThemeFont FONT_LOGIN_PROMPT{"Arial", 14, true};
inline constexpr ThemeFont FONT_BTN{"Arial", 13, true};
inline constexpr ThemeFont FONT_BANNER{"Arial", 18, true};
inline constexpr ThemeFont FONT_TAG{"Arial", 12, false, true};
inline constexpr ThemeFont FONT_INST{"Arial", 10};
inline constexpr ThemeFont FONT_INST_BOLD{"Arial", 10, true};
inline constexpr ThemeFont FONT_HIGHLIGHT{"Arial", 11};
inline constexpr ThemeFont FONT_HIGHLIGHT_BOLD{"Arial", 11, true};
inline constexpr ThemeFont FONT_MENU{"Arial", 10};
