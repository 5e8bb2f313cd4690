/*
 * Builds the main window in two stages: setupUi makes the frame and one empty page per screen, and
 * build_screen fills a page, or makes the menu bar, on first demand. The demand comes from the
 * screen stack's callback, from find_widget or through build_screen_of. Steps given to when_built
 * wait in a shared list until one of their screens is built, and built_ keeps a screen from being
 * built twice. setupUi has to run first, since the rest works on the window and pages it sets.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/palette.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace {

// The pointer to member lets one constant table name the field that build_menu_bar fills in the
// window at hand.
struct MenuEntry {
    ScreenWidget<MenuAction> Ui_MainWindow::*item;
    const char* name;
    const char* cascade;
    const char* label;
};

// Rows of one cascade must stay together: a new menu opens whenever the title differs from the row
// before, so a Member row placed after Reports would make a second Member menu.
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

// Fits Latin-1 text alone; the ™ of the banner lies outside it and goes through QStringLiteral.
QString latin(const char* text) { return QString::fromLatin1(text); }

// An entry lays out its first, empty text in the application's font while it is made, before
// it takes the theme's. Made while that font is the theme's, the login screen's entries load no
// font that nothing on the screen is drawn in; the application's font comes back before the
// window shows, for the message boxes.
class ThemeFontWhileMaking {
public:
    // The member is initialised before the body runs, so it holds the font from before the change.
    ThemeFontWhileMaking() : application_font_(QApplication::font()) { QApplication::setFont(FONT_NORM); }
    ~ThemeFontWhileMaking() { QApplication::setFont(application_font_); }
    ThemeFontWhileMaking(const ThemeFontWhileMaking&) = delete;
    ThemeFontWhileMaking& operator=(const ThemeFontWhileMaking&) = delete;

private:
    QFont application_font_;
};

}

// Takes the class by reference, so it can be called where Ui_MainWindow is declared but not
// defined.
void build_screen_of(Ui_MainWindow& ui, int screen) { ui.build_screen(screen); }

void Ui_MainWindow::setupUi(QMainWindow* main_window)
{
    window = main_window;
    // Holds to the end of the function, through the frame, the pages and the switch to screen 0; a
    // screen built after that is made without it.
    const ThemeFontWhileMaking theme_font;
    build_frame();
    // The pages stand empty in their places; a screen's widgets come when it is built.
    for (int index = 0; index < SCREEN_COUNT; ++index)
        new_page(index);
    tabWidget->setCurrentIndex(0);
}

void Ui_MainWindow::build_screen(int index)
{
    if (built_[index])
        return;
    // Set before the builder runs: a builder that reaches for one of its own widgets would
    // otherwise start the same build again.
    built_[index] = true;
    // The place in the table is the screen's index, so the order must follow the numbers. The menu
    // bar, index 21, has no row and is handled apart. A row left out would still compile and leave
    // a null pointer at the end.
    static constexpr std::array<void (Ui_MainWindow::*)(QWidget*), SCREEN_COUNT> builders = {
        &Ui_MainWindow::_build_tab0_login, &Ui_MainWindow::_build_tab1_home,
        &Ui_MainWindow::_build_tab2_administrator, &Ui_MainWindow::_build_tab3_sponsor,
        &Ui_MainWindow::_build_tab4_season, &Ui_MainWindow::_build_tab5_member, &Ui_MainWindow::_build_tab6_kids,
        &Ui_MainWindow::_build_tab7_upload_member, &Ui_MainWindow::_build_tab8_member_roster,
        &Ui_MainWindow::_build_tab9_participant, &Ui_MainWindow::_build_tab10_create_participant,
        &Ui_MainWindow::_build_tab11_upload_history, &Ui_MainWindow::_build_tab12_randomize,
        &Ui_MainWindow::_build_tab13_assign, &Ui_MainWindow::_build_tab14_name_roster,
        &Ui_MainWindow::_build_tab15_group_roster, &Ui_MainWindow::_build_tab16_name_tags,
        &Ui_MainWindow::_build_tab17_handout_text, &Ui_MainWindow::_build_tab18_print_handouts,
        &Ui_MainWindow::_build_tab19_signup, &Ui_MainWindow::_build_tab20_email};
    if (index == MENU_BAR)
        build_menu_bar();
    else
        (this->*builders[index])(pages[index]);
    // Taken out before they run: a step may reach into another screen and build it.
    std::vector<std::function<void()>> ready;
    // A step leaves the list with the first of its screens: one waiting for 5 and 6 runs when 5 is
    // built, and building 6 later finds nothing. erase returns the next step, so only the other
    // branch moves on.
    for (auto step = waiting_.begin(); step != waiting_.end();) {
        if (std::find(step->screens.begin(), step->screens.end(), index) != step->screens.end()) {
            ready.push_back(std::move(step->step));
            step = waiting_.erase(step);
        } else {
            ++step;
        }
    }
    for (const auto& step : ready)
        step();
}

// One built screen is enough to run the step now, without storing it. An empty list of screens
// matches none, so its step would stay waiting.
void Ui_MainWindow::when_built(std::vector<int> screens, std::function<void()> step)
{
    for (int screen : screens)
        if (built_[screen]) {
            step();
            return;
        }
    waiting_.push_back({std::move(screens), std::move(step)});
}

// Searches before each build, so it builds no further than needed. With screens 0 and 1 built and
// the name on 3, it searches, skips to 2, builds it, searches again, builds 3 and finds the
// widget. Null comes back once no screen is left to build; the loop ends before the menu bar's
// index.
QWidget* Ui_MainWindow::find_widget(const QString& name)
{
    for (int index = 0;; ++index) {
        if (auto* found = window->findChild<QWidget*>(name))
            return found;
        while (index < SCREEN_COUNT && built_[index])
            ++index;
        if (index == SCREEN_COUNT)
            return nullptr;
        build_screen(index);
    }
}

void Ui_MainWindow::build_frame()
{
    window->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    set_background(window, BG_MAIN);
    // Widgets without a font of their own are drawn in none; made in the entries' font, they
    // load no other.
    window->setFont(FONT_NORM);

    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("centralwidget"));
    set_background(central, BG_MAIN);
    window->setCentralWidget(central);

    banner = named(_lbl(central, QStringLiteral("Velmora™"), 0, 5, 931, 40, latin(FG_BLACK), FONT_BANNER,
                       Qt::AlignCenter),
        "banner");
    // The text is aligned left and pushed to its place by 77 blanks, so a change of FONT_TAG moves
    // it.
    tagline = named(_lbl(central,
                        QString(77, QLatin1Char(' ')) + QStringLiteral("\"Connecting People, One Dinner at a Time.\""),
                        0, 35, 931, 30, latin(FG_BLACK), FONT_TAG, Qt::AlignLeft | Qt::AlignVCenter),
        "tagline");

    // The stack may ask for the same screen repeatedly, since build_screen returns at once for a
    // built one.
    tabWidget = named(new ScreenStack([this](int index) { build_screen(index); }, central), "tabWidget");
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
        // Reaching for menubar builds it on first use.
        if (window->menuWidget() != menubar)
            window->setMenuBar(menubar);
        menubar->show();
        // The height is asked for the window's width, as a narrow bar may wrap its titles. A
        // result of zero or less means no such height is known, and the size hint serves instead.
        // A bar 24 high gives a window of 614 + 24 = 638.
        const int bar_height = menubar->heightForWidth(WINDOW_WIDTH);
        window->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT + (bar_height > 0 ? bar_height : menubar->sizeHint().height()));
    } else if (built_[MENU_BAR] && window->menuWidget() == menubar) {
        // The condition asks built_ first, because reaching for menubar would build a bar just to
        // hide it. The hidden bar stays attached, so the next login needs no second setMenuBar.
        menubar->hide();
        window->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    }
}

// Must be called in index order: addWidget appends, and the stack's indexes have to match those of
// pages.
QWidget* Ui_MainWindow::new_page(int index)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab%1").arg(index));
    set_background(page, BG_MAIN);
    tabWidget->addWidget(page);
    pages[index] = page;
    return page;
}
