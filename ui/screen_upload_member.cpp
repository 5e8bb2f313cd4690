/*
 * Builds the page for uploading member family data from the shared upload helpers, with a
 * drop-down of its own for the kind of member. The drop-down and button are placed between the two
 * helper calls, and the widgets end up in the window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"
#include "ui/upload_fields.h"

using namespace upload_layout;

void Ui_MainWindow::_build_tab7_upload_member(QWidget* page)
{
    _title(page, QStringLiteral("Upload Member Family Data"), 20, 8, 891, 30);
    upml01 = named(_blue(page, QStringLiteral("Enter Sponsor ID and Upload File Info"), 20, 45, 500, 24), "upml01");

    const UploadFieldNames names{"upmsp", "upmec1", "upmfp", "upmbrb", "upmfn", "upmec2", "upmec4", "upmec3"};
    UploadFields fields = place_upload_key_fields(page, names);
    _field_label(page, QStringLiteral("Upload Type"), 20, choice_y, 150);
    // With the default height of 22 the list spans 170 to 192, which leaves 14 pixels above the
    // button at 206.
    upmcb1 = named(_combo(page, {QStringLiteral("Adults"), QStringLiteral("Kids")}, field_x, choice_y, 180), "upmcb1");
    upload01 = named(_btn(page, QStringLiteral("Upload Member Family Data"), field_x, button_y, button_w, 32), "upload01");
    place_upload_counters(page, names, fields);

    upmsp = fields.sponsor_id;
    upmec1 = fields.sponsor_name;
    upmfp = fields.file_path;
    upmbrb = fields.browse;
    upmfn = fields.file_name;
    // These three stay null until place_upload_counters has filled the struct.
    upmec2 = fields.added;
    upmec4 = fields.existing;
    upmec3 = fields.invalid;

    _inst(page, QString::fromUtf8(TXT_UPLOAD_MEMBER), 20, instructions_y, 891, instructions_h);
}
