#pragma once

#include "app/clock.h"
#include "app/dialogs.h"
#include "app/install_settings.h"
#include "app/login_state.h"
#include "app/password_hash.h"
#include "app/record_store.h"
#include "app/shell.h"

#include <QMainWindow>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

class Ui_MainWindow;
class BlueLabel;
class Combobox;
class Entry;
class PlainText;
class QLabel;
class QWidget;
struct ReportKeys;
struct PostedSeason;

// What the application object needs from the world; production and tests fill it
// differently.
struct MainAppServices {
    Dialogs& dialogs;
    Shell& shell;
    Clock& clock;
    std::mt19937_64& random;
    std::filesystem::path program_dir;    // pictures and installation settings
    std::filesystem::path documents_dir;  // the user's Documents folder
    PasswordHasher::Cost password_cost = PasswordHasher::Cost::Interactive;
    // Ends the program after a folder-access failure; by default closes the window and
    // quits the event loop.
    std::function<void()> close_program;
};

// The application object and the one main window: every operation of every screen.
class MainApp : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* APP_NAME = "Velmora";
    static constexpr const char* APP_VERSION = "3.0";

    // A packaged program passes where its installation settings are; otherwise they are
    // velmora-install.ini in the program's folder, as the setup script writes it.
    explicit MainApp(MainAppServices services, std::optional<PackagedSettings> packaged_settings = std::nullopt);
    ~MainApp() override;

    Ui_MainWindow* ui;
    LoginState state;

    // Record files and folders.
    std::filesystem::path get_documents_dir();
    std::filesystem::path get_data_dir();
    std::filesystem::path get_reports_dir(const QString& admin_id);
    std::filesystem::path get_data_path(const QString& base_name);
    std::filesystem::path get_report_path(const QString& admin_id, const QString& report_name);
    // Documents/Velmora/Uploads, made when missing, where the upload screens' Browse… opens.
    std::filesystem::path get_uploads_dir();
    void show_doc_folder_error(const QString& folder, const QString& failure);
    RecordList load_list(const QString& base_name);
    void save_list(const QString& base_name, const RecordList& records);
    // The base name of this administrator's record file of a kind: "SP", "SE", "MF", "KD", "PR".
    QString record_file(const char* kind_prefix) const;
    RecordList open_read_sponsor();
    RecordList open_read_season();
    RecordList open_read_member();
    RecordList open_read_kids();
    RecordList open_read_participant();

    // Login and logout.
    void login();
    void logout();

    // Validators: "True" or "False", and (1 or 0, text) for the converting ones.
    QString val_identifier(const QString& value);
    QString val_password(const QString& value);
    QString val_no_blank_name(const QString& value);
    QString val_no_name_digits(const QString& value);
    QString val_need_name(const QString& value);
    QString val_must_be_digits(const QString& value);
    QString val_must_be_digits_or_blank(const QString& value);
    QString val_email_address(const QString& value);
    std::pair<int, QString> val_phone_num(const QString& value);
    std::pair<int, QString> val_date(const QString& value);

    // Reporting and field services.
    void report_error(const QString& message);
    void set_inline_error(BlueLabel* label, const QString& message);
    void clear_inline_error(BlueLabel* label);
    bool validation_focus(QWidget* field);
    int current_tab() const;
    void set_readonly_entry(Entry* field, const QString& value);
    void _limit_text(PlainText* box, QLabel* counter, int maximum);
    void copy_entry(Entry* field);
    // The error box for a failure that ended an operation started by a button or menu item
    // (a record file that could not be read or written); the window stays as it was.
    void show_operation_failure(const std::exception& failure);

    // Key lookups and focus-out handlers.
    QString echo_sponsor_name(const QString& sponsor_id);
    QString echo_season_name(const QString& sponsor_id, const QString& season_id);
    QStringList lookup_member_names(const QString& sponsor_id, const QString& sort_name);
    bool _on_admin_focus_out(Entry* field, BlueLabel* label);
    bool _on_sponsor_focus_out(Entry* field, Entry* echo, BlueLabel* label, bool must_exist = true);
    bool _on_season_focus_out(Entry* field, Entry* sponsor_field, Entry* season_name, BlueLabel* label,
        bool must_exist = true);
    void _on_sortname_focus_out(Entry* field, Entry* sponsor_field, Entry* name1, Entry* name2, Entry* name3);
    void _on_phone_focus_out(Entry* field);
    void _on_date_focus_out(Entry* field);

    // Administrator screen (2).
    void show_administrator_tab(bool reset = true);
    void clear_administrator_screen();
    void add_admin_data();
    void find_admin_data();
    void update_admin_data();
    void delete_admin_data();

    // Sponsor screen (3).
    void show_sponsor_tab(bool reset = true);
    void clear_sponsor_screen();
    void restore_sponsor_context();
    void add_sponsor_data();
    void find_sponsor_data();
    void next_sponsor_data();
    void back_sponsor_data();
    void update_sponsor_data();
    void delete_sponsor_data();

    // Season screen (4).
    void show_season_tab(bool reset = true);
    void clear_season_screen();
    void restore_season_context();
    void add_season_data();
    void find_season_data();
    void next_season_data();
    void back_season_data();
    void update_season_data();
    void delete_season_data();

    // Member screen (5).
    void show_member_tab(bool reset = true);
    void clear_member_screen();
    void restore_member_context();
    void add_member_data();
    void find_member_data();
    void next_member_data();
    void back_member_data();
    void update_member_data();
    void delete_member_data();

    // Kids screen (6).
    void show_kids_tab(bool reset = true);
    void clear_kids_screen();
    void restore_kids_context();
    void add_kids_data();
    void find_kids_data();
    void next_kids_data();
    void back_kids_data();
    void update_kids_data();
    void delete_kids_data();

    // Member and kids screens (5, 6): the checks of the data fields shared by Add and
    // Update. Each answers pass or fail; a failing check has shown its message and placed
    // the focus.
    bool val_member_data();
    bool val_kid_data();

    // Assign Groups screen (13); its show_assign_participants_tab stands with screens 7 to 20.
    void clear_assign_participants_screen();
    void restore_assign_participants_context();
    void assign_participants();
    void find_best_groups();

    // Participant screen (9).
    void show_participant_tab(bool reset = true);
    void clear_participant_screen();
    void restore_participant_context();
    void add_participant_data();
    void find_participant_data();
    void next_participant_data();
    void back_participant_data();
    void update_participant_data();
    void delete_participant_data();

    // Create season participants screen (10).
    void show_create_participants_tab(bool reset = true);
    void clear_create_participants_screen();
    void restore_create_participants_context();
    void create_participant_data();

    // Randomize screen (12).
    void show_randomize_participants_tab(bool reset = true);
    void clear_randomize_participants_screen();
    void restore_randomize_participants_context();
    void randomize_participants();

    // Member upload screen (7).
    void show_upload_member_tab(bool reset = true);
    void clear_upload_member_screen();
    void restore_upload_member_context();
    void upload_member_data();
    // Browse…: the upload file picked in the Uploads folder, written into File Path and File Name.
    void browse_upload_member_file();

    // Participant history upload screen (11).
    void show_upload_participant_history_tab(bool reset = true);
    void clear_upload_participant_history_screen();
    void restore_upload_participant_history_context();
    void upload_participant_history();
    void browse_upload_history_file();

    // The screen resets of the report and assignment screens (8, 13 to 20).
    void show_member_roster_tab(bool reset = true);
    void show_assign_participants_tab(bool reset = true);
    void show_participant_name_roster_tab(bool reset = true);
    void show_participant_group_roster_tab(bool reset = true);
    void show_participant_name_tags_tab(bool reset = true);
    void show_participant_handout_text_tab(bool reset = true);
    void show_participant_handouts_tab(bool reset = true);
    void show_season_signup_tab(bool reset = true);
    void show_email_participant_handouts_tab(bool reset = true);

    // Report screens: the reset, clear and restore of their key block, the sponsor and
    // season check, the print-or-view prompt and the report error box.
    struct ReportSeason {
        QString sponsor_id;
        QString sponsor_name;
        QString season_id;
        QString season_name;
    };
    struct SeasonRecords {
        std::string composition;
        RecordList members;
        RecordList kids;
        RecordList participants;
    };
    void show_report_screen(int index, const ReportKeys& keys, bool reset, void (MainApp::*clear)(),
        void (MainApp::*restore)());
    void clear_report_keys(const ReportKeys& keys);
    void restore_report_keys(const ReportKeys& keys);
    void wire_report_keys(const ReportKeys& keys);
    // The standard check; nothing after a failed one, whose message has been shown.
    std::optional<ReportSeason> checked_report_season(const ReportKeys& keys);
    // The season's composition and the member, kids (unless left out) and participant lists;
    // nothing after an empty member or participant list, whose message has been shown.
    std::optional<SeasonRecords> load_season_records(const ReportSeason& season, bool with_kids = true);
    // The first question carries the given title; the viewer question is always titled
    // "Report completed. ".
    void offer_report(const std::filesystem::path& file, const QString& question,
        const QString& title = QStringLiteral("Report completed. "));
    void show_report_error(const QString& title, const std::exception& failure);
    // Runs a report operation; a failure inside it is shown in the report error box with the
    // given title.
    void run_guarded_report(const QString& title, const char* operation, const std::function<void()>& body);

    // Member roster (8).
    void clear_member_report_screen();
    void restore_member_report_context();
    void print_member_roster();

    // Participant name tags (16).
    void clear_participant_name_tags_screen();
    void restore_participant_name_tags_context();
    void print_participant_name_tags();

    // Season sign-up sheet (19).
    void clear_season_signup_screen();
    void restore_season_signup_context();
    void print_season_signup();

    // Participant name roster (14) and group roster (15).
    void clear_participant_name_roster_screen();
    void restore_participant_name_roster_context();
    void print_participant_name_roster();
    void clear_participant_group_roster_screen();
    void restore_participant_group_roster_context();
    void print_participant_group_roster();

    // Handout texts (17), group handouts (18) and handout e-mails (20).
    void clear_participant_handout_text_screen();
    void restore_participant_handout_text_context();
    void find_participant_handout_text();
    void update_participant_handout_text();
    void clear_participant_handouts_screen();
    void restore_participant_handouts_context();
    void print_participant_handouts();
    void clear_email_participant_handouts_screen();
    void restore_email_participant_handouts_context();
    void email_participant_handouts();
    void next_email_data();
    void back_email_data();
    // The attachment path's Copy: copy_entry, once the handout file is found still there.
    void copy_handout_path(Entry* field);
    // Opens the e-mail on show as a new message of the user's mail program, then shows the
    // next one.
    void compose_email_data();

    Dialogs& dialogs() { return services_.dialogs; }
    Clock& clock() { return services_.clock; }
    Shell& shell() { return services_.shell; }
    std::mt19937_64& random() { return services_.random; }
    const PasswordHasher& password_hasher() const { return hasher_; }

private:
    void load_pictures();
    void connect_operations();
    // Each screen connects its own buttons and focus-out handlers.
    void wire_administrator_screen();
    void wire_sponsor_screen();
    void wire_season_screen();
    // Sponsor and season screens (3, 4): showing a record, the data-field checks shared by
    // Add and Update (the checked values, or nothing after a failed check), the record walk.
    // Sponsor and season screens (3, 4): the name, leader, phone and e-mail checks that open
    // their data-field checks, in that order, the phone's normal form written back into its
    // field; nothing after a failed check.
    struct LeaderContact {
        QString name;
        QString leader;
        QString phone;
        QString email;
    };
    std::optional<LeaderContact> checked_leader_contact(Entry* name, Entry* leader, Entry* phone, Entry* email);
    void show_sponsor_record(const Record& sponsor);
    std::optional<Record> checked_sponsor_data();
    void walk_sponsors(bool forward);
    void show_season_record(const Record& season);
    std::optional<Record> checked_season_data();
    void walk_seasons(bool forward);
    void wire_member_screen();
    void wire_kids_screen();
    void wire_upload_member_screen();
    void wire_upload_history_screen();
    void wire_upload_browse_buttons();
    void wire_assign_screen();
    // Screen 13: the first half of the assignment shared by both buttons (checks, questions,
    // the posting saved); false when it stopped, having said why.
    bool post_season_for_assignment(PostedSeason& posted);
    // Screen 13: forms the groups with `forming`, which writes them into the records and
    // answers how many there are, or nothing when the run ends unsaved; then shows and saves
    // them and stamps the season. A failure shows the assign error box.
    void form_and_save_groups(PostedSeason& posted,
        const std::function<std::optional<long long>(PostedSeason& posted, QString& step)>& forming);
    void wire_participant_roster_screens();
    void wire_handout_screens();
    // Screen 17: both counters recounted from their boxes.
    void count_handout_texts();
    // Screen 18: the handout files of the season written, nothing after a failure, which
    // has been shown; answers the number of groups.
    std::optional<long long> write_group_handouts(const ReportKeys& keys);
    // Screen 20: the entry at the current position shown, when the list holds one there.
    void show_email_entry();
    // Shows the "Process Error " box when the handout file at the path is gone.
    bool handout_file_still_there(const QString& path);
    bool address_fit_for_mail_program(const QString& address);
    void wire_member_roster_screen();
    void wire_season_signup_screen();
    void wire_name_tags_screen();
    // Screens 14 and 15: the whole report, from the check to the print-or-view prompt.
    void print_participant_roster(const ReportKeys& keys, bool by_group);
    // Administrator, member and kids screens (2, 5, 6).
    // The password, name, phone and e-mail checks of Add and Update, in their order; Update
    // follows a refused e-mail with a second box.
    bool check_admin_data_fields(bool updating);
    // The record walk of the member and kids screens: Next forward, Back not.
    void walk_members(bool forward);
    void walk_kids(bool forward);
    // Member and kids screens (5, 6): the Sponsor ID check of Add and Find. The ID must pass
    // val_identifier and name a stored sponsor, whose name then fills the echo field; on a
    // failure the message has been shown and the focus is back in the Sponsor ID field.
    bool sponsor_key_found(Entry* sponsor_field, Entry* sponsor_name_echo);
    // Season, member and kids screens (4, 5, 6): the screen reset's restoring of the
    // remembered sponsor into the Sponsor ID field, with its name echoed.
    void restore_sponsor_key(Entry* sponsor_field, Entry* sponsor_name_echo, BlueLabel* prompt);
    // Member and kids Update: the typed keys must still be the current family's; otherwise
    // they are put back, the message has been shown and the focus is on the sort name.
    bool family_keys_unchanged(Entry* sponsor_field, Entry* sort_name_field);
    QString today_text() const;
    // Participant, create and randomize screens (9, 10, 12).
    void wire_participant_screen();
    void wire_create_participants_screen();
    void wire_randomize_screen();
    // The record walk of the participant screen: Next forward, Back not.
    void walk_participants(bool forward);
    // The screen reset's restoring of the remembered sponsor and season, with their names.
    void restore_season_keys(Entry* sponsor_field, Entry* sponsor_name_echo, Entry* season_field,
        Entry* season_name_echo, BlueLabel* prompt);
    // A record list, or nothing when its file is damaged: the user has been told, and an
    // operation that would save the list stops, so the damaged file stays as it is.
    std::optional<RecordList> load_intact_list(const QString& base_name);
    // A folder that cannot be made is shown to the user and ends the program; the step that
    // needed it is abandoned.
    template <typename StoreStep>
    auto with_folder_access(StoreStep step);
    // The load behind load_list, telling a damaged file from a missing one.
    LoadResult load_records(const QString& base_name);

    MainAppServices services_;
    std::optional<PackagedSettings> packaged_settings_;
    // Set once the folder-access message has been shown and the program asked to close.
    bool closing_ = false;
    PasswordHasher hasher_;
    RecordStore store_;
};
