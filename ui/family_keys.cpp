/*
 * Lays out the key block at fixed page coordinates and returns its four widgets, each passed
 * through named() with the matching entry of names; the captions and the vertical rule are placed
 * but not returned.
 */
#include "ui/family_keys.h"

#include "ui/Ui_MainWindow.h"

FamilyKeys place_family_keys(QWidget* page, const FamilyKeyNames& names)
{
    // The braces start every pointer at null.
    FamilyKeys keys{};
    ScreenToolkit::_field_label(page, QStringLiteral("Sponsor ID"), 20, 80, 150);
    keys.sponsor_id = named(ScreenToolkit::_entry(page, 180, 80, 180), names.sponsor_id);
    ScreenToolkit::_blue(page, QStringLiteral("Sponsor Name"), 380, 55, 300, 24);
    keys.sponsor_name = named(ScreenToolkit::_echo(page, 380, 80, 320), names.sponsor_name);
    ScreenToolkit::_field_label(page, QStringLiteral("Family Sort Name"), 20, 110, 150);
    keys.sort_name = named(ScreenToolkit::_entry(page, 180, 110, 180), names.sort_name);
    ScreenToolkit::_vline(page, 725, 76, 58);
    keys.key_fields = named(ScreenToolkit::_blue(page, QStringLiteral("Key Fields"), 740, 93, 150, 24), names.key_fields);
    return keys;
}
