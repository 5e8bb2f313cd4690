/*
 * Lays out the form common to the upload screens in two steps that share one UploadFields. The
 * first call makes the key and file fields and returns the struct with its counters still null.
 * The second fills in the counters, so it has to run on that same struct before a screen copies
 * the pointers out.
 */
#include "ui/upload_fields.h"

#include "ui/Ui_MainWindow.h"

using namespace upload_layout;

UploadFields place_upload_key_fields(QWidget* page, const UploadFieldNames& names)
{
    // Zeroed, so the counters are null rather than indeterminate until place_upload_counters sets
    // them.
    UploadFields fields{};
    ScreenToolkit::_field_label(page, QStringLiteral("Sponsor ID"), 20, 80, 150);
    fields.sponsor_id = named(ScreenToolkit::_entry(page, field_x, 80, 180), names.sponsor_id);
    ScreenToolkit::_field_label(page, QStringLiteral("Name"), 380, 80, 60);
    fields.sponsor_name = named(ScreenToolkit::_echo(page, 450, 80, 320), names.sponsor_name);
    ScreenToolkit::_field_label(page, QStringLiteral("File Path"), 20, 110, 150);
    fields.file_path = named(ScreenToolkit::_entry(page, field_x, 110, 590), names.file_path);
    // In the free space right of File Path, as wide as the counters' column below it.
    fields.browse = named(ScreenToolkit::_btn(page, QStringLiteral("Browse…"), 780, 107, 110, 27), names.browse);
    ScreenToolkit::_field_label(page, QStringLiteral("File Name"), 20, 140, 150);
    fields.file_name = named(ScreenToolkit::_entry(page, field_x, 140, 320), names.file_name);
    return fields;
}

void place_upload_counters(QWidget* page, const UploadFieldNames& names, UploadFields& fields)
{
    // Each row ties a caption to the struct member that receives the widget and to its object
    // name; the order of rows is the order down the page.
    const struct {
        const char* label;
        Entry* UploadFields::*field;
        const char* name;
    } counters[] = {{"Records Added", &UploadFields::added, names.added},
        {"Existing Records Skipped", &UploadFields::existing, names.existing},
        {"Invalid Records Skipped", &UploadFields::invalid, names.invalid}};
    // The rows stand at 140, 170 and 200; the last ends at 221, clear of the rule at 250, so a
    // fourth at 230 would run into it.
    int y = 140;
    for (const auto& counter : counters) {
        ScreenToolkit::_field_label(page, QString::fromLatin1(counter.label), 540, y, 250);
        // Writes through the member pointer into the caller's struct.
        fields.*counter.field = named(ScreenToolkit::_echo(page, 800, y, 90), counter.name);
        y += 30;
    }
    ScreenToolkit::_hline(page, 20, 250, 891);
}
