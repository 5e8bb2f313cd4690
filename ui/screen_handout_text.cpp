#include "ui/Ui_MainWindow.h"

#include "reports/handout_text_limits.h"
#include "ui/handout_texts.h"
#include "ui/palette.h"
#include "ui/report_keys.h"

namespace {

// A counted text box: its blue label at the left, the box, and the counter under the
// box's right end.
PlainText* counted_box(QWidget* page, const QString& label, int y, int h, const char* name, ScreenWidget<QLabel>& counter,
    const char* counter_name, int maximum)
{
    constexpr int label_x = 355, label_w = 110, box_x = 470, box_w = 441, counter_w = 120;
    ScreenToolkit::_blue(page, label, label_x, y, label_w, 72, Qt::AlignLeft | Qt::AlignTop);
    auto* box = named(new PlainText(page), name);
    set_field_colours(box);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setGeometry(box_x, y, box_w, h);
    counter = named(ScreenToolkit::_lbl(page, QStringLiteral("0 / %1").arg(maximum), box_x + box_w - counter_w, y + h + 2,
                        counter_w, 18, QString::fromLatin1(FG_BLACK), FONT_NORM, Qt::AlignRight | Qt::AlignVCenter),
        counter_name);
    return box;
}

}

// Participant Handout Text Entry: the key block, the instructions at the left, the two
// counted text boxes beside them, Find and Update where the maintenance screens have them.
void Ui_MainWindow::_build_tab17_handout_text(QWidget* page)
{
    const ReportKeys keys = place_report_keys(page, QStringLiteral("Participant Handout Text Entry"),
        {"htplbl01", "htpsp", "htpec1", "htpse", "htpec2"});
    htplbl01 = keys.prompt;
    htpsp = keys.sponsor_id;
    htpec1 = keys.sponsor_name;
    htpse = keys.season_id;
    htpec2 = keys.season_name;

    _inst(page, QString::fromUtf8(TXT_HANDOUT_TEXT), 20, 165, 320, 280);
    htpgp = counted_box(page, QStringLiteral("Handout\nGuiding\nPrinciples"), 165, 100, "htpgp", htpgp_count,
        "htpgp_count", PRINCIPLES_LIMIT);
    htpin = counted_box(page, QStringLiteral("Handout\nInstructions"), 292, 140, "htpin", htpin_count, "htpin_count",
        INSTRUCTIONS_LIMIT);

    htfndtb = named(_btn(page, QStringLiteral("Find"), button_x(1), BUTTON_ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT), "htfndtb");
    htupdtb = named(_btn(page, QStringLiteral("Update"), button_x(4), BUTTON_ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT),
        "htupdtb");
}
