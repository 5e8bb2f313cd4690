// The member screen's Find, Next, Update, Add and Delete on a file of 5,000 families of one
// sponsor, each run through the real MainApp operation, beside the bare load and save of the
// same file. Find and Next only read (the sponsor file for the name echo, then the member
// file), so their floor is the bare loads; Update, Add and Delete read and write the member
// file, so theirs is the bare load + save.
#include "app/MainApp.h"
#include "app/text.h"
#include "bench/support/logged_in_window.h"
#include "bench/support/five_digits.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int family_count = 5000;
const QString member_file = QStringLiteral("MFadm01");

// Families Family00000 ... in file order, the last one Zimmer, so a Find by the prefix "Zim"
// passes every other family first.
RecordList generated_families()
{
    RecordList families;
    families.reserve(family_count);
    for (int i = 0; i < family_count; ++i) {
        const bool last = i == family_count - 1;
        const std::string sort_name = last ? "Zimmer" : "Family" + five_digits(i);
        const bool couple = i % 3 != 0;
        families.push_back({{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", sort_name},
            {"mfnm1", "Anna Member"}, {"mfph1", "817-555-" + std::to_string(1000 + i % 9000)},
            {"mfem1", "anna" + five_digits(i) + "@example.org"}, {"mfnm2", couple ? "Bert Member" : ""},
            {"mfph2", couple ? "817-556-" + std::to_string(1000 + i % 9000) : ""},
            {"mfem2", couple ? "bert" + five_digits(i) + "@example.org" : ""}, {"mfnm3", ""}, {"mfph3", ""},
            {"mfem3", ""}, {"mfas", i % 10 == 0 ? "Inactive" : "Active"}, {"mfgc", "Routine"},
            {"mfkd", i % 4 == 0 ? "Yes" : "No"}, {"mfdt", "2026-01-10"}});
    }
    return families;
}

// One logged-in window on the member screen over the generated file.
class MemberScreen {
public:
    MemberScreen() : families_(generated_families())
    {
        restore_file();
        app().show_member_tab();
    }

    MainApp& app() { return window_.app(); }
    RecordingDialogs& dialogs() { return window_.dialogs(); }
    const RecordList& families() const { return families_; }
    void restore_file() { app().save_list(member_file, families_); }

    // Every operation must end as the screen's user would see it succeed.
    void expect_last_box(const char* text, benchmark::State& state)
    {
        auto& boxes = dialogs().boxes;
        if (boxes.empty() || boxes.back().text != QString::fromLatin1(text))
            state.SkipWithError((std::string("expected the box ") + text).c_str());
        boxes.clear();
    }

private:
    LoggedInWindow window_;
    RecordList families_;
};

// Made in main, after the application object and gone before it.
MemberScreen* shared_screen = nullptr;
MemberScreen& screen() { return *shared_screen; }

void BM_BareLoadAndSave(benchmark::State& state)
{
    MainApp& app = screen().app();
    for (auto _ : state) {
        RecordList families = app.load_list(member_file);
        app.save_list(member_file, families);
        benchmark::DoNotOptimize(families.data());
    }
}

// What Find and Next must do: read the sponsor file (the name echo) and the member file.
void BM_BareLoads(benchmark::State& state)
{
    MainApp& app = screen().app();
    for (auto _ : state) {
        RecordList sponsors = app.load_list(QStringLiteral("SPadm01"));
        RecordList families = app.load_list(member_file);
        benchmark::DoNotOptimize(sponsors.data());
        benchmark::DoNotOptimize(families.data());
    }
}

void BM_FindLastFamilyByPrefix(benchmark::State& state)
{
    MainApp& app = screen().app();
    for (auto _ : state) {
        app.ui->mfad01->set(QStringLiteral("SP01"));
        app.ui->mfad02->set(QStringLiteral("Zim"));
        app.find_member_data();
        if (app.ui->mfad02->get() != QLatin1String("Zimmer"))
            state.SkipWithError("Find did not show the last family");
    }
}

void BM_NextToLastFamily(benchmark::State& state)
{
    MainApp& app = screen().app();
    const QString before_last = to_qt(screen().families()[family_count - 2].get("mfsn"));
    for (auto _ : state) {
        app.ui->mfad01->set(QStringLiteral("SP01"));
        app.ui->mfad02->set(before_last);
        app.next_member_data();
        if (app.ui->mfad02->get() != QLatin1String("Zimmer"))
            state.SkipWithError("Next did not show the last family");
    }
}

void BM_UpdateLastFamily(benchmark::State& state)
{
    MainApp& app = screen().app();
    app.ui->mfad01->set(QStringLiteral("SP01"));
    app.ui->mfad02->set(QStringLiteral("Zim"));
    app.find_member_data();
    for (auto _ : state) {
        app.ui->mfad03->set(QStringLiteral("Anna Zimmer"));
        app.update_member_data();
        screen().expect_last_box("Confirming Member Updated!", state);
    }
}

// Each Add puts one new family into the middle of the file; the file is put back while the
// clock is stopped, so every Add meets 5,000 families.
void BM_AddFamily(benchmark::State& state)
{
    MainApp& app = screen().app();
    for (auto _ : state) {
        app.ui->mfad01->set(QStringLiteral("SP01"));
        app.ui->mfad02->set(QStringLiteral("Family02500a"));
        app.ui->mfad03->set(QStringLiteral("Carl New"));
        screen().dialogs().queue_answer(false);
        app.add_member_data();
        state.PauseTiming();
        screen().expect_last_box("Confirming Member added!", state);
        screen().restore_file();
        state.ResumeTiming();
    }
}

// Each Delete takes one family out of the middle of the file, answering Yes to its question;
// the file is put back while the clock is stopped, so every Delete meets 5,000 families.
void BM_DeleteFamily(benchmark::State& state)
{
    MainApp& app = screen().app();
    for (auto _ : state) {
        app.ui->mfad01->set(QStringLiteral("SP01"));
        app.ui->mfad02->set(QStringLiteral("Family02500"));
        screen().dialogs().queue_answer(true);
        app.delete_member_data();
        state.PauseTiming();
        screen().expect_last_box("Confirming Member Deleted!", state);
        screen().restore_file();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BareLoadAndSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareLoads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindLastFamilyByPrefix)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NextToLastFamily)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateLastFamily)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddFamily)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteFamily)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    MemberScreen member_screen;
    shared_screen = &member_screen;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
