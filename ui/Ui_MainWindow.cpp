#include "ui/Ui_MainWindow.h"

#include "ui/palette.h"

#include <QMainWindow>
#include <QMenu>

namespace {

struct MenuEntry {
    MenuAction* Ui_MainWindow::*item;
    const char* name;
    const char* cascade;
    const char* label;
};

const MenuEntry menu_entries[] = {
    {&Ui_MainWindow::menu21, "menu21", "Administrator", "Administrator Entry"},
    {&Ui_MainWindow::menu31, "menu31", "Sponsor", "Sponsor Entry"},
    {&Ui_MainWindow::menu41, "menu41", "Season", "Season Entry"},
    {&Ui_MainWindow::menu44, "menu44", "Season", "Print Season Sign Up"},
    {&Ui_MainWindow::menu45, "menu45", "Season", "Participant Handout Text Entry"},
    {&Ui_MainWindow::menu51, "menu51", "Member", "Member Entry"},
    {&Ui_MainWindow::menu52, "menu52", "Member", "Kids Entry"},
    {&Ui_MainWindow::menu54, "menu54", "Member", "Upload Members"},
    {&Ui_MainWindow::menu55, "menu55", "Member", "Print Member Roster"},
    {&Ui_MainWindow::menu61, "menu61", "Participant", "Participant Entry"},
    {&Ui_MainWindow::menu64, "menu64", "Participant", "Create Season Participants"},
    {&Ui_MainWindow::menu65, "menu65", "Participant", "Upload Participant History"},
    {&Ui_MainWindow::menu71, "menu71", "Make Groups", "Randomize"},
    {&Ui_MainWindow::menu72, "menu72", "Make Groups", "Assign Groups"},
    {&Ui_MainWindow::menu81, "menu81", "Reports", "Print Group Roster by Sort Name"},
    {&Ui_MainWindow::menu82, "menu82", "Reports", "Print Group Roster by Group Number"},
    {&Ui_MainWindow::menu83, "menu83", "Reports", "Print Participant Name Tags"},
    {&Ui_MainWindow::menu84, "menu84", "Reports", "Print Group Handouts"},
    {&Ui_MainWindow::menu88, "menu88", "Reports", "Email Participant Handouts"},
    {&Ui_MainWindow::menu92, "menu92", "Exit", "Log Out"},
};

QString latin(const char* text) { return QString::fromLatin1(text); }

}

void Ui_MainWindow::setupUi(QMainWindow* main_window)
{
    window = main_window;
    build_frame();
    build_menu_bar();
    _build_tab0_login(new_page(0));
    _build_tab1_home(new_page(1));
    _build_tab2_administrator(new_page(2));
    _build_tab3_sponsor(new_page(3));
    _build_tab4_season(new_page(4));
    _build_tab5_member(new_page(5));
    _build_tab6_kids(new_page(6));
    for (int index = 7; index < SCREEN_COUNT; ++index) {
        QWidget* page = new_page(index);
        switch (index) {
        case 8:
            _build_tab8_member_roster(page);
            break;
        case 9:
            _build_tab9_participant(page);
            break;
        case 10:
            _build_tab10_create_participants(page);
            break;
        case 12:
            _build_tab12_randomize(page);
            break;
        case 13:
            _build_tab13_assign(page);
            break;
        case 14:
            _build_tab14_name_roster(page);
            break;
        case 15:
            _build_tab15_group_roster(page);
            break;
        case 16:
            _build_tab16_name_tags(page);
            break;
        case 17:
            _build_tab17_handout_text(page);
            break;
        case 18:
            _build_tab18_handouts(page);
            break;
        case 19:
            _build_tab19_season_signup(page);
            break;
        case 20:
            _build_tab20_email(page);
            break;
        default:
            build_pending_screen(page, index);
        }
    }
    tabWidget->setCurrentIndex(0);
}

void Ui_MainWindow::build_frame()
{
    window->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    set_background(window, BG_MAIN);

    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("centralwidget"));
    set_background(central, BG_MAIN);
    window->setCentralWidget(central);

    banner = named(_lbl(central, QStringLiteral("Velmora™"), 0, 5, 931, 40, latin(FG_BLACK), FONT_BANNER,
                       Qt::AlignCenter),
        "banner");
    tagline = named(_lbl(central,
                        QString(77, QLatin1Char(' ')) + QStringLiteral("\"Connecting People, One Dinner at a Time.\""),
                        0, 35, 931, 30, latin(FG_BLACK), FONT_TAG, Qt::AlignLeft | Qt::AlignVCenter),
        "tagline");

    tabWidget = named(new QStackedWidget(central), "tabWidget");
    tabWidget->setGeometry(0, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT);
    tabWidget->setFocusPolicy(Qt::NoFocus);
    tabWidget->setFrameShape(QFrame::NoFrame);
    set_background(tabWidget, BG_MAIN);
}

void Ui_MainWindow::build_menu_bar()
{
    // Built without a parent: the window shows no menu bar until a login attaches it.
    menubar = named(new QMenuBar(nullptr), "menubar");
    menubar->setFont(FONT_MENU);
    const QString style = QStringLiteral(
        "QMenuBar { background: %1; color: %2; }"
        "QMenuBar::item { background: %1; color: %2; padding: 3px 8px; }"
        "QMenuBar::item:selected { background: %3; color: %2; }"
        "QMenu { background: %1; color: %2; border: none; }"
        "QMenu::item { padding: 3px 20px; }"
        "QMenu::item:selected { background: %3; color: %2; }")
                              .arg(latin(BG_MENU), latin(FG_WHITE), latin(MENU_ACTIVE_BG));
    menubar->setStyleSheet(style);
    QMenu* cascade = nullptr;
    for (const MenuEntry& entry : menu_entries) {
        if (!cascade || cascade->title() != latin(entry.cascade)) {
            cascade = menubar->addMenu(latin(entry.cascade));
            cascade->setFont(FONT_MENU);
            cascade->setTearOffEnabled(false);
        }
        auto* action = named(new MenuAction(latin(entry.label), cascade), entry.name);
        action->setFont(FONT_MENU);
        cascade->addAction(action);
        this->*(entry.item) = action;
    }
}

void Ui_MainWindow::setVisible_menubar(bool visible)
{
    // The window grows by the menu bar's height while it shows, so the area below it keeps
    // its size and nothing on it moves.
    if (visible) {
        if (window->menuWidget() != menubar)
            window->setMenuBar(menubar);
        menubar->show();
        const int bar_height = menubar->heightForWidth(WINDOW_WIDTH);
        window->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT + (bar_height > 0 ? bar_height : menubar->sizeHint().height()));
    } else if (window->menuWidget() == menubar) {
        menubar->hide();
        window->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    }
}

QWidget* Ui_MainWindow::new_page(int index)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab%1").arg(index));
    set_background(page, BG_MAIN);
    tabWidget->addWidget(page);
    pages[index] = page;
    return page;
}
