#pragma once

#include "ui/screen_toolkit.h"

#include <QMenuBar>
#include <QStackedWidget>
#include <QTextEdit>

#include <array>
#include <vector>

class QMainWindow;
class MainApp;

// Builds the window frame, the menu bar and the 21 screens, and owns every widget as a
// named member.
class Ui_MainWindow : public ScreenToolkit {
public:
    static constexpr int SCREEN_COUNT = 21;
    // The window's area below the menu bar.
    static constexpr int WINDOW_WIDTH = 929;
    static constexpr int WINDOW_HEIGHT = 614;
    static constexpr int PAGE_TOP = 70;
    static constexpr int PAGE_WIDTH = 931;
    static constexpr int PAGE_HEIGHT = 501;

    void setupUi(QMainWindow* window);
    // Attaches the built menu bar to the window (true) or takes it away (false).
    void setVisible_menubar(bool visible);

    QMainWindow* window = nullptr;
    QStackedWidget* tabWidget = nullptr;
    QMenuBar* menubar = nullptr;
    std::array<QWidget*, SCREEN_COUNT> pages{};
    QLabel* banner = nullptr;
    QLabel* tagline = nullptr;

    // Menu items, in menu order.
    MenuAction *menu21 = nullptr, *menu31 = nullptr, *menu41 = nullptr, *menu44 = nullptr, *menu45 = nullptr,
               *menu51 = nullptr, *menu52 = nullptr, *menu54 = nullptr, *menu55 = nullptr, *menu61 = nullptr,
               *menu64 = nullptr, *menu65 = nullptr, *menu71 = nullptr, *menu72 = nullptr, *menu81 = nullptr,
               *menu82 = nullptr, *menu83 = nullptr, *menu84 = nullptr, *menu88 = nullptr, *menu92 = nullptr;

    // Screen 0, login.
    BlueLabel* l01 = nullptr;
    QLabel* padlock2 = nullptr;
    Entry* tb01 = nullptr;
    Entry* tb02 = nullptr;
    Button* loginb = nullptr;

    // Screen 1, home.
    QLabel* peopleatdinner = nullptr;
    QTextEdit* homebenefits = nullptr;

    // Screen 2, administrators.
    BlueLabel *addal01 = nullptr, *addal02 = nullptr;
    Entry* addat01 = nullptr;
    Combobox* addcb1 = nullptr;
    Entry *addat02 = nullptr, *addat03 = nullptr, *addat04 = nullptr, *addat05 = nullptr;
    Button *adaddb = nullptr, *adfndb = nullptr, *adupdb = nullptr, *addelb = nullptr;

    // Screen 3, sponsors.
    BlueLabel *spedl1 = nullptr, *spedl2 = nullptr;
    Entry *sped01 = nullptr, *sped02 = nullptr, *sped03 = nullptr, *sped04 = nullptr, *sped05 = nullptr;
    Button *spaddb = nullptr, *spfndb = nullptr, *spnxtb = nullptr, *spbckb = nullptr, *spupdb = nullptr,
           *spdelb = nullptr;

    // Screen 4, seasons.
    BlueLabel *seadl01 = nullptr, *seadl02 = nullptr, *SnAdl03 = nullptr;
    Entry *sead01 = nullptr, *seec01 = nullptr, *sead02 = nullptr, *sead03 = nullptr, *sead06 = nullptr,
          *sead07 = nullptr, *sead08 = nullptr, *sead09 = nullptr;
    Combobox *secb01 = nullptr, *secb02 = nullptr;
    Button *seaddb = nullptr, *sefndb = nullptr, *senxtb = nullptr, *sebckb = nullptr, *seupdb = nullptr,
           *sedelb = nullptr;

    // Screen 5, member families.
    BlueLabel *mfadl01 = nullptr, *SnAdl01 = nullptr;
    Entry *mfad01 = nullptr, *mfec01 = nullptr, *mfad02 = nullptr;
    Entry *mfad03 = nullptr, *mfad04 = nullptr, *mfad05 = nullptr, *mfad06 = nullptr, *mfad07 = nullptr,
          *mfad08 = nullptr, *mfad09 = nullptr, *mfad10 = nullptr, *mfad11 = nullptr;
    Combobox *mfcb01 = nullptr, *mfcb02 = nullptr, *mfcb03 = nullptr;
    Button *mfaddb = nullptr, *mffndb = nullptr, *mfnxtb = nullptr, *mfbckb = nullptr, *mfupdb = nullptr,
           *mfdelb = nullptr;

    // Screen 6, kids.
    BlueLabel *kdlb01 = nullptr, *SnAdl01_6 = nullptr;
    Entry *kdad01 = nullptr, *kdec01 = nullptr, *kdad02 = nullptr;
    Entry *kdnm01 = nullptr, *kdnm02 = nullptr, *kdnm03 = nullptr, *kdnm04 = nullptr, *kdnm05 = nullptr,
          *kdnm06 = nullptr, *kdnm07 = nullptr, *kdnm08 = nullptr;
    Button *kdaddb = nullptr, *kdfndb = nullptr, *kdnxtb = nullptr, *kdbckb = nullptr, *kdupdb = nullptr,
           *kddelb = nullptr;

    // Screen 7, member upload.
    BlueLabel* upml01 = nullptr;
    Entry *upmsp = nullptr, *upmec1 = nullptr, *upmfp = nullptr, *upmfn = nullptr;
    Combobox* upmcb1 = nullptr;
    Button* upload01 = nullptr;
    Button* upmbrb = nullptr;
    Entry *upmec2 = nullptr, *upmec4 = nullptr, *upmec3 = nullptr;

    // Screen 11, participant history upload.
    BlueLabel* uppl01 = nullptr;
    Entry *uppsp = nullptr, *uppec1 = nullptr, *uppfp = nullptr, *uppfn = nullptr;
    Button* pruplb1 = nullptr;
    Button* uppbrb = nullptr;
    Entry *uppec2 = nullptr, *uppec4 = nullptr, *uppec3 = nullptr;

    // Screen 9, participants.
    BlueLabel* prlbl01 = nullptr;
    Entry *prad01 = nullptr, *prec01 = nullptr, *prad02 = nullptr, *prec02 = nullptr, *prad03 = nullptr;
    Entry *prec03 = nullptr, *prec04 = nullptr, *prec05 = nullptr;
    Entry *prad04 = nullptr, *prad05 = nullptr, *prad06 = nullptr;
    Button *praddb = nullptr, *prfndb = nullptr, *prnxtb = nullptr, *prbckb = nullptr, *prupdb = nullptr,
           *prdelb = nullptr;

    // Screen 10, create season participants.
    BlueLabel* crplbl01 = nullptr;
    Entry *crpsp = nullptr, *crpec1 = nullptr, *crpse = nullptr, *crpec2 = nullptr;
    Button* prselb1 = nullptr;
    Entry *crpec3 = nullptr, *crpec4 = nullptr, *crpec5 = nullptr, *crpec6 = nullptr, *crpec7 = nullptr,
          *crpec8 = nullptr, *crpec9 = nullptr;

    // Screen 12, randomize participants.
    BlueLabel* rzlbl01 = nullptr;
    Entry *rzpsp = nullptr, *rzpec1 = nullptr, *rzpse = nullptr, *rzpec2 = nullptr;
    Button* prranb1 = nullptr;
    Entry *rzpec3 = nullptr, *rzpec4 = nullptr;

    // Screen 13, group assignment.
    BlueLabel* aslbl01 = nullptr;
    Entry *aspsp = nullptr, *aspec1 = nullptr, *aspse = nullptr, *aspec2 = nullptr, *aspmf = nullptr,
          *aspms = nullptr, *asplb = nullptr, *aspec3 = nullptr, *aspec4 = nullptr;
    Button* prasgb1 = nullptr;
    PlainText* asadvice = nullptr;

    // Screen 8, member roster.
    BlueLabel* prml01 = nullptr;
    Entry *prmsp = nullptr, *prmec01 = nullptr, *prmec02 = nullptr, *prmec03 = nullptr;
    Combobox *prmcb1 = nullptr, *prmcb2 = nullptr;
    Button* prtmem01 = nullptr;

    // Screen 14, participant roster by name.
    BlueLabel* nmplbl01 = nullptr;
    Entry *nmpsp = nullptr, *nmpec1 = nullptr, *nmpse = nullptr, *nmpec2 = nullptr;
    Button* pnmrb1 = nullptr;

    // Screen 15, participant roster by group.
    BlueLabel* gpplbl01 = nullptr;
    Entry *gppsp = nullptr, *gppec1 = nullptr, *gppse = nullptr, *gppec2 = nullptr;
    Button* pgprb1 = nullptr;

    // Screen 17, handout texts.
    BlueLabel* htplbl01 = nullptr;
    Entry *htpsp = nullptr, *htpec1 = nullptr, *htpse = nullptr, *htpec2 = nullptr;
    PlainText *htpgp = nullptr, *htpin = nullptr;
    QLabel *htpgp_count = nullptr, *htpin_count = nullptr;
    Button *htfndtb = nullptr, *htupdtb = nullptr;

    // Screen 18, group handouts.
    BlueLabel* phplbl01 = nullptr;
    Entry *phpsp = nullptr, *phpec1 = nullptr, *phpse = nullptr, *phpec2 = nullptr;
    Button* phpb1 = nullptr;

    // Screen 20, handout e-mails.
    BlueLabel *emllbl01 = nullptr, *SnAdl01_11 = nullptr;
    Entry *emlsp = nullptr, *emlec1 = nullptr, *emlse = nullptr, *emlec2 = nullptr;
    Entry *emltot = nullptr, *emlcur = nullptr;
    Entry *emladdr = nullptr, *emlsubject = nullptr, *emlbody = nullptr, *emlhopath = nullptr;
    Button *empb1 = nullptr, *emcpadb = nullptr, *emcpsjb = nullptr, *emcpbdb = nullptr, *emcpatb = nullptr;
    Button *emnxtb = nullptr, *embckb = nullptr, *emcompose = nullptr;

    // Screen 16, participant name tags.
    BlueLabel* tgplbl01 = nullptr;
    Entry *tgpsp = nullptr, *tgpec1 = nullptr, *tgpse = nullptr, *tgpec2 = nullptr;
    Combobox* tgpkd = nullptr;
    Button* tgpb1 = nullptr;

    // Screen 19, season sign-up sheet.
    BlueLabel* suplbl01 = nullptr;
    Entry *supsp = nullptr, *supec1 = nullptr, *supse = nullptr, *supec2 = nullptr;
    Button* supb1 = nullptr;

    // The places of the maintenance buttons, the same on every maintenance screen.
    static constexpr int BUTTON_ROW_Y = 455;
    static constexpr int BUTTON_WIDTH = 110;
    static constexpr int BUTTON_HEIGHT = 32;
    static int button_x(int slot) { return 60 + slot * 140; }

    // The button row of a maintenance screen: Add, Find, Next, Back, Update, Delete in their
    // fixed places (Delete yellow). Without next and back their places stay empty. The
    // buttons are named <prefix>addb, <prefix>fndb, ... as on every maintenance screen.
    struct MaintenanceButtons {
        Button* add = nullptr;
        Button* find = nullptr;
        Button* next = nullptr;
        Button* back = nullptr;
        Button* update = nullptr;
        Button* remove = nullptr;
    };
    static MaintenanceButtons _maintenance_buttons(QWidget* page, const QString& prefix, bool with_walk);

private:
    QWidget* new_page(int index);
    void build_frame();
    void build_menu_bar();
    void _build_tab0_login(QWidget* page);
    void _build_tab1_home(QWidget* page);
    void _build_tab2_administrator(QWidget* page);
    void _build_tab3_sponsor(QWidget* page);
    void _build_tab4_season(QWidget* page);
    void _build_tab5_member(QWidget* page);
    void _build_tab6_kids(QWidget* page);
    void _build_tab7_upload_member(QWidget* page);
    void _build_tab11_upload_history(QWidget* page);
    void _build_tab8_member_roster(QWidget* page);
    void _build_tab13_assign(QWidget* page);
    void _build_tab14_name_roster(QWidget* page);
    void _build_tab15_group_roster(QWidget* page);
    void _build_tab16_name_tags(QWidget* page);
    void _build_tab17_handout_text(QWidget* page);
    void _build_tab18_print_handouts(QWidget* page);
    void _build_tab19_signup(QWidget* page);
    void _build_tab20_email(QWidget* page);
    void _build_tab9_participant(QWidget* page);
    void _build_tab10_create_participant(QWidget* page);
    void _build_tab12_randomize(QWidget* page);
};

// Gives a widget its documented name, so tests and tools find it by name.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
