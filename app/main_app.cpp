#include "app/MainApp.h"

#include "app/text.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <iostream>

MainApp::MainApp(MainAppServices services)
    : ui(new Ui_MainWindow), services_(std::move(services)), hasher_(services_.password_cost),
      store_(services_.documents_dir,
          [this] { return services_.clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString(); })
{
    if (!services_.close_program)
        services_.close_program = [this] {
            close();
            QCoreApplication::exit(1);
        };
    ui->setupUi(this);
    setWindowTitle(QString::fromLatin1(APP_NAME));
    load_pictures();
    ui->tabWidget->setCurrentIndex(0);
    ui->setVisible_menubar(false);
    connect_operations();
}

MainApp::~MainApp() { delete ui; }

QString MainApp::today_text() const { return services_.clock.today().toString(QStringLiteral("yyyy-MM-dd")); }

void MainApp::load_pictures()
{
    const std::filesystem::path folder = services_.program_dir;
    const QString icon_path = QString::fromStdU16String((folder / "plate.ico").u16string());
    QImage icon(icon_path);
    if (icon.isNull()) {
        std::cout << "icon error: cannot read the picture " << icon_path.toStdString() << std::endl;
    } else {
        const QIcon window_icon(QPixmap::fromImage(
            icon.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGBA8888)));
        setWindowIcon(window_icon);
        QApplication::setWindowIcon(window_icon);
    }

    // One guarded step: where a picture is missing the step stops there, silently.
    const QImage padlock(QString::fromStdU16String((folder / "login.png").u16string()));
    if (padlock.isNull())
        return;
    ui->padlock2->setPixmap(QPixmap::fromImage(padlock.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    const QImage dinner(QString::fromStdU16String((folder / "PeopleAtDinner.png").u16string()));
    if (dinner.isNull())
        return;
    ui->peopleatdinner->setPixmap(
        QPixmap::fromImage(dinner.scaled(500, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void MainApp::connect_operations()
{
    ui->loginb->clicked().connect([this] { login(); });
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
    for (const auto& [item, operation] : menu_operations)
        item->triggered().connect([this, operation] { (this->*operation)(true); });
    ui->menu92->triggered().connect([this] { logout(); });

    wire_administrator_screen();
    wire_sponsor_screen();
    wire_season_screen();
    wire_member_screen();
    wire_kids_screen();
    wire_upload_member_screen();
    wire_upload_history_screen();
}
