/*
 * Builds the main window and ties its controls to the operations. The constructor sets up the
 * widgets, loads the pictures, shows the login screen with the menu bar hidden and connects the
 * handlers. Much of the window is built later, so pictures and connections for those parts are
 * handed to when_built() and run once the widgets exist. Unexpected failures in handlers are shown
 * through a display function that is registered last and removed first.
 */
#include "app/MainApp.h"

#include "app/text.h"
#include "ui/Ui_MainWindow.h"
#include "ui/picture.h"

#include <QApplication>
#include <QImage>

#include <iostream>
#include <vector>

// Members are initialised in the order of their declaration, so services_ has to be declared
// before hasher_ and store_, which read it here. The store gets a function instead of a fixed
// text, so each call gives the time of that moment.
MainApp::MainApp(MainAppServices services, std::optional<PackagedSettings> packaged_settings)
    : ui(new Ui_MainWindow), services_(std::move(services)), packaged_settings_(std::move(packaged_settings)),
      hasher_(services_.password_cost),
      store_(services_.documents_dir,
          [this] { return services_.clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString(); })
{
    // A caller may supply its own way to end the program; the default closes the window and leaves
    // the event loop with exit code 1.
    if (!services_.close_program)
        services_.close_program = [this] {
            close();
            QCoreApplication::exit(1);
        };
    // The steps after this one use widgets that setupUi() creates, so it has to come first.
    ui->setupUi(this);
    setWindowTitle(QString::fromLatin1(APP_NAME));
    load_pictures();
    ui->tabWidget->setCurrentIndex(0);
    ui->setVisible_menubar(false);
    connect_operations();
    set_failure_display([this](const std::exception& failure) { show_operation_failure(failure); });
}

MainApp::~MainApp()
{
    // The display function holds a pointer to this window, so it is taken away before anything it
    // would use is destroyed.
    set_failure_display({});
    delete ui;
}

QString MainApp::today_text() const { return services_.clock.today().toString(QStringLiteral("yyyy-MM-dd")); }

// A missing window icon is reported on the console and the loading goes on. A missing padlock
// picture ends the method, and the home picture is then not registered either.
void MainApp::load_pictures()
{
    const std::filesystem::path folder = services_.program_dir;
    const qreal ratio = devicePixelRatioF();
    const QString icon_path = path_text(folder / "plate.ico");
    const QImage icon = read_picture(icon_path);
    if (icon.isNull()) {
        std::cout << "icon error: cannot read the picture " << icon_path.toStdString() << std::endl;
    } else {
        const QIcon window_icon(picture_for_screen(icon.convertToFormat(QImage::Format_RGBA8888), QSize(32, 32), ratio));
        setWindowIcon(window_icon);
        QApplication::setWindowIcon(window_icon);
    }

    // One guarded step: where a picture is missing the step stops there, silently.
    const QImage padlock = read_picture_for_screen(folder / "login.png", ratio);
    if (padlock.isNull())
        return;
    ui->padlock2->setPixmap(picture_for_screen(padlock, QSize(80, 80), ratio));
    // The home picture is read when the home screen is built, after the first login.
    ui->when_built({1}, [this, folder, ratio] {
        const QImage dinner = read_picture_for_screen(folder / "PeopleAtDinner.png", ratio);
        if (!dinner.isNull())
            ui->peopleatdinner->setPixmap(picture_for_screen(dinner, QSize(500, 300), ratio));
    });
}

void MainApp::connect_operations()
{
    ui->loginb->clicked().connect([this] { login(); });
    // The menu bar is built at the first login.
    ui->when_built({Ui_MainWindow::MENU_BAR}, [this] {
        // The table is made inside the callback, since the menu items it names are created with
        // the menu bar. Read any earlier, the pointers would not yet be those of built items.
        const std::pair<MenuAction*, void (MainApp::*)(bool)> menu_operations[] = {
            {ui->menu21, &MainApp::show_administrator_tab},
            {ui->menu31, &MainApp::show_sponsor_tab},
            {ui->menu41, &MainApp::show_season_tab},
            {ui->menu44, &MainApp::show_season_signup_tab},
            {ui->menu45, &MainApp::show_participant_handout_text_tab},
            {ui->menu51, &MainApp::show_member_tab},
            {ui->menu52, &MainApp::show_kids_tab},
            {ui->menu54, &MainApp::show_upload_member_tab},
            {ui->menu55, &MainApp::show_member_roster_tab},
            {ui->menu61, &MainApp::show_participant_tab},
            {ui->menu64, &MainApp::show_create_participants_tab},
            {ui->menu65, &MainApp::show_upload_participant_history_tab},
            {ui->menu71, &MainApp::show_randomize_participants_tab},
            {ui->menu72, &MainApp::show_assign_participants_tab},
            {ui->menu81, &MainApp::show_participant_name_roster_tab},
            {ui->menu82, &MainApp::show_participant_group_roster_tab},
            {ui->menu83, &MainApp::show_participant_name_tags_tab},
            {ui->menu84, &MainApp::show_participant_handouts_tab},
            {ui->menu88, &MainApp::show_email_participant_handouts_tab},
        };
        // The item's operation is copied into the handler; a reference would point into the local
        // table, which is gone when the user clicks.
        for (const auto& [item, operation] : menu_operations)
            item->triggered().connect([this, show = operation] { (this->*show)(true); });
        ui->menu92->triggered().connect([this] { logout(); });
    });

    // Each screen's buttons and fields are connected when the screen is built; a wiring
    // that spans screens runs with the first of them.
    struct ScreenWiring {
        // The screens any of which starts the wiring. For {7, 11}, whichever of the two upload
        // screens is built first connects the browse buttons of both.
        std::vector<int> screens;
        void (MainApp::*wire)();
    };
    const ScreenWiring screen_wiring[] = {
        {{2}, &MainApp::wire_administrator_screen},
        {{3}, &MainApp::wire_sponsor_screen},
        {{4}, &MainApp::wire_season_screen},
        {{5}, &MainApp::wire_member_screen},
        {{6}, &MainApp::wire_kids_screen},
        {{7}, &MainApp::wire_upload_member_screen},
        {{8}, &MainApp::wire_member_roster_screen},
        {{9}, &MainApp::wire_participant_screen},
        {{10}, &MainApp::wire_create_participants_screen},
        {{11}, &MainApp::wire_upload_history_screen},
        {{7, 11}, &MainApp::wire_upload_browse_buttons},
        {{12}, &MainApp::wire_randomize_screen},
        {{13}, &MainApp::wire_assign_screen},
        {{14, 15}, &MainApp::wire_participant_roster_screens},
        {{16}, &MainApp::wire_name_tags_screen},
        {{17, 18, 20}, &MainApp::wire_handout_screens},
        {{19}, &MainApp::wire_season_signup_screen},
    };
    // The method pointer is copied for the same reason as with the menu: the screens are built
    // after this table has gone.
    for (const auto& [screens, wire] : screen_wiring)
        ui->when_built(screens, [this, wire = wire] { (this->*wire)(); });
}
