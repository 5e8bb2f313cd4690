#pragma once

#include "ui/screen_stack.h"
#include "ui/screen_toolkit.h"
#include "ui/screen_widget.h"

#include <QMenuBar>
#include <QTextEdit>

#include <array>
#include <functional>
#include <vector>

class QMainWindow;
class MainApp;

// Builds the window frame, the menu bar and the 21 screens, and owns every widget as a
// named member. Start-up builds the login screen; every other screen, and the menu bar, is
// built the first time it is shown or one of its widgets is reached for (ScreenWidget).
class Ui_MainWindow : public ScreenToolkit {
public:
    static constexpr int SCREEN_COUNT = 21;
    // The menu bar is built on demand like a screen, under this index: the login screen
    // shows none.
    static constexpr int MENU_BAR = SCREEN_COUNT;
    // The window's area below the menu bar.
    static constexpr int WINDOW_WIDTH = 929;
    static constexpr int WINDOW_HEIGHT = 614;
    static constexpr int PAGE_TOP = 70;
    static constexpr int PAGE_WIDTH = 931;
    static constexpr int PAGE_HEIGHT = 501;

    void setupUi(QMainWindow* window);
    // Attaches the built menu bar to the window (true) or takes it away (false).
    void setVisible_menubar(bool visible);

    // Builds the screen's widgets (or the menu bar), then runs the steps waiting for them;
    // once only.
    void build_screen(int index);
    // Runs the step once the first of the screens is built: at once when one is.
    void when_built(std::vector<int> screens, std::function<void()> step);
    // The widget of that name, building screens in their order until one holds it.
    QWidget* find_widget(const QString& name);

    QMainWindow* window = nullptr;
    ScreenStack* tabWidget = nullptr;
    ScreenWidget<QMenuBar> menubar{this, MENU_BAR};
    std::array<QWidget*, SCREEN_COUNT> pages{};
    QLabel* banner = nullptr;
    QLabel* tagline = nullptr;

    // Menu items, in menu order; built with the menu bar.
    ScreenWidget<MenuAction> menu21{this, MENU_BAR}, menu31{this, MENU_BAR}, menu41{this, MENU_BAR},
        menu44{this, MENU_BAR}, menu45{this, MENU_BAR}, menu51{this, MENU_BAR}, menu52{this, MENU_BAR},
        menu54{this, MENU_BAR}, menu55{this, MENU_BAR}, menu61{this, MENU_BAR}, menu64{this, MENU_BAR},
        menu65{this, MENU_BAR}, menu71{this, MENU_BAR}, menu72{this, MENU_BAR}, menu81{this, MENU_BAR},
        menu82{this, MENU_BAR}, menu83{this, MENU_BAR}, menu84{this, MENU_BAR}, menu88{this, MENU_BAR},
        menu92{this, MENU_BAR};

    // Screen 0, login.
    ScreenWidget<BlueLabel> l01{this, 0};
    ScreenWidget<QLabel> padlock2{this, 0};
    ScreenWidget<Entry> tb01{this, 0};
    ScreenWidget<Entry> tb02{this, 0};
    ScreenWidget<Button> loginb{this, 0};

    // Screen 1, home.
    ScreenWidget<QLabel> peopleatdinner{this, 1};
    ScreenWidget<QTextEdit> homebenefits{this, 1};

    // Screen 2, administrators.
    ScreenWidget<BlueLabel> addal01{this, 2}, addal02{this, 2};
    ScreenWidget<Entry> addat01{this, 2};
    ScreenWidget<Combobox> addcb1{this, 2};
    ScreenWidget<Entry> addat02{this, 2}, addat03{this, 2}, addat04{this, 2}, addat05{this, 2};
    ScreenWidget<Button> adaddb{this, 2}, adfndb{this, 2}, adupdb{this, 2}, addelb{this, 2};

    // Screen 3, sponsors.
    ScreenWidget<BlueLabel> spedl1{this, 3}, spedl2{this, 3};
    ScreenWidget<Entry> sped01{this, 3}, sped02{this, 3}, sped03{this, 3}, sped04{this, 3}, sped05{this, 3};
    ScreenWidget<Button> spaddb{this, 3}, spfndb{this, 3}, spnxtb{this, 3}, spbckb{this, 3}, spupdb{this, 3},
        spdelb{this, 3};

    // Screen 4, seasons.
    ScreenWidget<BlueLabel> seadl01{this, 4}, seadl02{this, 4}, SnAdl03{this, 4};
    ScreenWidget<Entry> sead01{this, 4}, seec01{this, 4}, sead02{this, 4}, sead03{this, 4}, sead06{this, 4},
        sead07{this, 4}, sead08{this, 4}, sead09{this, 4};
    ScreenWidget<Combobox> secb01{this, 4}, secb02{this, 4};
    ScreenWidget<Button> seaddb{this, 4}, sefndb{this, 4}, senxtb{this, 4}, sebckb{this, 4}, seupdb{this, 4},
        sedelb{this, 4};

    // Screen 5, member families.
    ScreenWidget<BlueLabel> mfadl01{this, 5}, SnAdl01{this, 5};
    ScreenWidget<Entry> mfad01{this, 5}, mfec01{this, 5}, mfad02{this, 5};
    ScreenWidget<Entry> mfad03{this, 5}, mfad04{this, 5}, mfad05{this, 5}, mfad06{this, 5}, mfad07{this, 5},
        mfad08{this, 5}, mfad09{this, 5}, mfad10{this, 5}, mfad11{this, 5};
    ScreenWidget<Combobox> mfcb01{this, 5}, mfcb02{this, 5}, mfcb03{this, 5};
    ScreenWidget<Button> mfaddb{this, 5}, mffndb{this, 5}, mfnxtb{this, 5}, mfbckb{this, 5}, mfupdb{this, 5},
        mfdelb{this, 5};

    // Screen 6, kids.
    ScreenWidget<BlueLabel> kdlb01{this, 6}, SnAdl01_6{this, 6};
    ScreenWidget<Entry> kdad01{this, 6}, kdec01{this, 6}, kdad02{this, 6};
    ScreenWidget<Entry> kdnm01{this, 6}, kdnm02{this, 6}, kdnm03{this, 6}, kdnm04{this, 6}, kdnm05{this, 6},
        kdnm06{this, 6}, kdnm07{this, 6}, kdnm08{this, 6};
    ScreenWidget<Button> kdaddb{this, 6}, kdfndb{this, 6}, kdnxtb{this, 6}, kdbckb{this, 6}, kdupdb{this, 6},
        kddelb{this, 6};

    // Screen 7, member upload.
    ScreenWidget<BlueLabel> upml01{this, 7};
    ScreenWidget<Entry> upmsp{this, 7}, upmec1{this, 7}, upmfp{this, 7}, upmfn{this, 7};
    ScreenWidget<Combobox> upmcb1{this, 7};
    ScreenWidget<Button> upload01{this, 7};
    ScreenWidget<Button> upmbrb{this, 7};
    ScreenWidget<Entry> upmec2{this, 7}, upmec4{this, 7}, upmec3{this, 7};

    // Screen 11, participant history upload.
    ScreenWidget<BlueLabel> uppl01{this, 11};
    ScreenWidget<Entry> uppsp{this, 11}, uppec1{this, 11}, uppfp{this, 11}, uppfn{this, 11};
    ScreenWidget<Button> pruplb1{this, 11};
    ScreenWidget<Button> uppbrb{this, 11};
    ScreenWidget<Entry> uppec2{this, 11}, uppec4{this, 11}, uppec3{this, 11};

    // Screen 9, participants.
    ScreenWidget<BlueLabel> prlbl01{this, 9};
    ScreenWidget<Entry> prad01{this, 9}, prec01{this, 9}, prad02{this, 9}, prec02{this, 9}, prad03{this, 9};
    ScreenWidget<Entry> prec03{this, 9}, prec04{this, 9}, prec05{this, 9};
    ScreenWidget<Entry> prad04{this, 9}, prad05{this, 9}, prad06{this, 9};
    ScreenWidget<Button> praddb{this, 9}, prfndb{this, 9}, prnxtb{this, 9}, prbckb{this, 9}, prupdb{this, 9},
        prdelb{this, 9};

    // Screen 10, create season participants.
    ScreenWidget<BlueLabel> crplbl01{this, 10};
    ScreenWidget<Entry> crpsp{this, 10}, crpec1{this, 10}, crpse{this, 10}, crpec2{this, 10};
    ScreenWidget<Button> prselb1{this, 10};
    ScreenWidget<Entry> crpec3{this, 10}, crpec4{this, 10}, crpec5{this, 10}, crpec6{this, 10},
        crpec7{this, 10}, crpec8{this, 10}, crpec9{this, 10};

    // Screen 12, randomize participants.
    ScreenWidget<BlueLabel> rzlbl01{this, 12};
    ScreenWidget<Entry> rzpsp{this, 12}, rzpec1{this, 12}, rzpse{this, 12}, rzpec2{this, 12};
    ScreenWidget<Button> prranb1{this, 12};
    ScreenWidget<Entry> rzpec3{this, 12}, rzpec4{this, 12};

    // Screen 13, group assignment.
    ScreenWidget<BlueLabel> aslbl01{this, 13};
    ScreenWidget<Entry> aspsp{this, 13}, aspec1{this, 13}, aspse{this, 13}, aspec2{this, 13}, aspmf{this, 13},
        aspms{this, 13}, asplb{this, 13}, aspec3{this, 13}, aspec4{this, 13};
    ScreenWidget<Button> prasgb1{this, 13}, prasgb2{this, 13};
    ScreenWidget<PlainText> asadvice{this, 13};

    // Screen 8, member roster.
    ScreenWidget<BlueLabel> prml01{this, 8};
    ScreenWidget<Entry> prmsp{this, 8}, prmec01{this, 8}, prmec02{this, 8}, prmec03{this, 8};
    ScreenWidget<Combobox> prmcb1{this, 8}, prmcb2{this, 8};
    ScreenWidget<Button> prtmem01{this, 8};

    // Screen 14, participant roster by name.
    ScreenWidget<BlueLabel> nmplbl01{this, 14};
    ScreenWidget<Entry> nmpsp{this, 14}, nmpec1{this, 14}, nmpse{this, 14}, nmpec2{this, 14};
    ScreenWidget<Button> pnmrb1{this, 14};

    // Screen 15, participant roster by group.
    ScreenWidget<BlueLabel> gpplbl01{this, 15};
    ScreenWidget<Entry> gppsp{this, 15}, gppec1{this, 15}, gppse{this, 15}, gppec2{this, 15};
    ScreenWidget<Button> pgprb1{this, 15};

    // Screen 17, handout texts.
    ScreenWidget<BlueLabel> htplbl01{this, 17};
    ScreenWidget<Entry> htpsp{this, 17}, htpec1{this, 17}, htpse{this, 17}, htpec2{this, 17};
    ScreenWidget<PlainText> htpgp{this, 17}, htpin{this, 17};
    ScreenWidget<QLabel> htpgp_count{this, 17}, htpin_count{this, 17};
    ScreenWidget<Button> htfndtb{this, 17}, htupdtb{this, 17};

    // Screen 18, group handouts.
    ScreenWidget<BlueLabel> phplbl01{this, 18};
    ScreenWidget<Entry> phpsp{this, 18}, phpec1{this, 18}, phpse{this, 18}, phpec2{this, 18};
    ScreenWidget<Button> phpb1{this, 18};

    // Screen 20, handout e-mails.
    ScreenWidget<BlueLabel> emllbl01{this, 20}, SnAdl01_11{this, 20};
    ScreenWidget<Entry> emlsp{this, 20}, emlec1{this, 20}, emlse{this, 20}, emlec2{this, 20};
    ScreenWidget<Entry> emltot{this, 20}, emlcur{this, 20};
    ScreenWidget<Entry> emladdr{this, 20}, emlsubject{this, 20}, emlbody{this, 20}, emlhopath{this, 20};
    ScreenWidget<Button> empb1{this, 20}, emcpadb{this, 20}, emcpsjb{this, 20}, emcpbdb{this, 20},
        emcpatb{this, 20};
    ScreenWidget<Button> emnxtb{this, 20}, embckb{this, 20}, emcompose{this, 20};

    // Screen 16, participant name tags.
    ScreenWidget<BlueLabel> tgplbl01{this, 16};
    ScreenWidget<Entry> tgpsp{this, 16}, tgpec1{this, 16}, tgpse{this, 16}, tgpec2{this, 16};
    ScreenWidget<Combobox> tgpkd{this, 16};
    ScreenWidget<Button> tgpb1{this, 16};

    // Screen 19, season sign-up sheet.
    ScreenWidget<BlueLabel> suplbl01{this, 19};
    ScreenWidget<Entry> supsp{this, 19}, supec1{this, 19}, supse{this, 19}, supec2{this, 19};
    ScreenWidget<Button> supb1{this, 19};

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
    struct WaitingStep {
        std::vector<int> screens;
        std::function<void()> step;
    };
    std::array<bool, SCREEN_COUNT + 1> built_{};
    std::vector<WaitingStep> waiting_;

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
