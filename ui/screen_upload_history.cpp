/*
 * Builds the page for uploading participant history. The shared upload helpers place the fields
 * and counters, and this builder adds the title, prompt, button and instructions. The pointers are
 * then copied into the window's members.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"
#include "ui/upload_fields.h"

using namespace upload_layout;

void Ui_MainWindow::_build_tab11_upload_history(QWidget* page)
{
    _title(page, QStringLiteral("Upload Participant History"), 20, 8, 891, 30);
    uppl01 = named(_blue(page, QStringLiteral("Enter Sponsor ID and Upload File Info"), 20, 45, 500, 24), "uppl01");

    // Matched to UploadFieldNames by position, not by number: uppec4 names the existing count and
    // uppec3 the invalid one.
    const UploadFieldNames names{"uppsp", "uppec1", "uppfp", "uppbrb", "uppfn", "uppec2", "uppec4", "uppec3"};
    UploadFields fields = place_upload_key_fields(page, names);
    pruplb1 = named(_btn(page, QStringLiteral("Upload Participant History"), field_x, button_y, button_w, 32), "pruplb1");
    place_upload_counters(page, names, fields);

    // Copied only after place_upload_counters, as the three counter pointers are null until then.
    uppsp = fields.sponsor_id;
    uppec1 = fields.sponsor_name;
    uppfp = fields.file_path;
    uppbrb = fields.browse;
    uppfn = fields.file_name;
    uppec2 = fields.added;
    uppec4 = fields.existing;
    uppec3 = fields.invalid;

    _inst(page, QString::fromUtf8(TXT_UPLOAD_HISTORY), 20, instructions_y, 891, instructions_h);
}
