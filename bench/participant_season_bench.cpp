// Create Season Participants and Randomize, each run through the real MainApp operation on
// screens 10 and 12, beside the bare loads and saves of the record files it must do, in one
// run. The participant file holds 40,000 records of other seasons; the season has 5,000
// active member families (a quarter with kids) in an "Adults, Kids & Youth" season, so the
// kids count too.
//
// Run interleaved and repeated, and read the medians: build/bench/participant_season_bench
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true
#include "app/MainApp.h"
#include "app/record_order.h"
#include "app/text.h"
#include "bench/support/logged_in_window.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int family_count = 5000;
// Seasons 1 to 9 of the sponsor; the 8 others of 5,000 families make the 40,000 records, and
// season 5 is the open one, so its participants belong in the middle of the file.
constexpr int season_count = 9;
constexpr int open_season = 5;
const QString sponsor_file = QStringLiteral("SPadm01");
const QString season_file = QStringLiteral("SEadm01");
const QString member_file = QStringLiteral("MFadm01");
const QString kids_file = QStringLiteral("KDadm01");
const QString participant_file = QStringLiteral("PRadm01");

std::string sort_name(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "Family%05d", n);
    return text;
}

RecordList generated_families()
{
    RecordList families;
    families.reserve(family_count);
    for (int i = 0; i < family_count; ++i) {
        const bool couple = i % 3 != 0;
        families.push_back({{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", sort_name(i)}, {"mfnm1", "Anna Member"},
            {"mfph1", "817-555-1000"}, {"mfem1", "anna@example.org"}, {"mfnm2", couple ? "Bert Member" : ""},
            {"mfph2", ""}, {"mfem2", ""}, {"mfnm3", ""}, {"mfph3", ""}, {"mfem3", ""}, {"mfas", "Active"},
            {"mfgc", i % 20 == 0 ? "High School" : "Routine"}, {"mfkd", i % 4 == 0 ? "Yes" : "No"},
            {"mfdt", "2026-01-10"}});
    }
    return families;
}

RecordList generated_kids()
{
    RecordList kids;
    for (int i = 0; i < family_count; i += 4)
        kids.push_back({{"kdad", "adm01"}, {"kdsp", "SP01"}, {"kdsn", sort_name(i)}, {"kdnm1", "Kid One"},
            {"kdnm2", "Kid Two"}, {"kdnm3", ""}, {"kdnm4", ""}, {"kdnm5", ""}, {"kdnm6", ""}, {"kdnm7", ""},
            {"kdnm8", ""}, {"kddt", "2026-01-10"}});
    return kids;
}

Record participant(const std::string& season, int family, const std::string& number)
{
    return {{"prad", "adm01"}, {"prsp", "SP01"}, {"prse", season}, {"prsn", sort_name(family)}, {"prgc", "Routine"},
        {"prrn", number}, {"prgp", std::to_string(1 + family % 400)}, {"prfn", "2"}, {"prp1", "3"}, {"prp2", "7"},
        {"prp3", ""}, {"prp4", ""}, {"prdt", "2025-09-01"}};
}

// The other seasons' participants, assigned, in the file's order.
RecordList other_seasons_participants()
{
    RecordList participants;
    participants.reserve(season_count * family_count);
    for (int season = 1; season <= season_count; ++season)
        for (int i = 0; season != open_season && i < family_count; ++i)
            participants.push_back(participant(std::to_string(season), i, std::to_string(100000 + (i * 7919) % 900000)));
    return participants;
}

// The same with the open season's participants as Create Season Participants leaves them.
RecordList with_season_participants(RecordList participants)
{
    for (int i = 0; i < family_count; ++i)
        participants.push_back(participant(std::to_string(open_season), i, ""));
    sort_participants(participants);
    return participants;
}

RecordList generated_seasons()
{
    RecordList seasons;
    for (int season = 1; season <= season_count; ++season)
        seasons.push_back({{"sead", "adm01"}, {"sesp", "SP01"}, {"seid", std::to_string(season)},
            {"sest", season == open_season ? "Open" : "Closed"}, {"senm", "Season " + std::to_string(season)},
            {"seln", "Lee Leader"}, {"seph", ""}, {"seem", ""}, {"secd", ""}, {"serd", ""}, {"sega", ""},
            {"sepc", ""}, {"segc", "Adults, Kids & Youth"}, {"sedt", "2025-01-10"}, {"segp", "Principles"},
            {"sein", "Instructions"}, {"sekm", "09-12-2026"}});
    return seasons;
}

// One logged-in window over the generated files.
class SeasonScreens {
public:
    SeasonScreens()
        : other_seasons_(other_seasons_participants()), created_(with_season_participants(other_seasons_))
    {
        app().save_list(season_file, generated_seasons());
        app().save_list(member_file, generated_families());
        app().save_list(kids_file, generated_kids());
    }

    MainApp& app() { return window_.app(); }
    RecordingDialogs& dialogs() { return window_.dialogs(); }
    const RecordList& other_seasons() const { return other_seasons_; }
    const RecordList& created() const { return created_; }

    // Every run must end as the screen's user would see it succeed.
    void expect_shown(Entry* field, const char* text, benchmark::State& state)
    {
        if (field->text() != QString::fromLatin1(text))
            state.SkipWithError((std::string("expected ") + text + ", saw " + field->text().toStdString()).c_str());
        if (!dialogs().unexpected_questions.empty())
            state.SkipWithError("an unexpected question");
        dialogs().boxes.clear();
    }

private:
    LoggedInWindow window_;
    RecordList other_seasons_;
    RecordList created_;
};

// Made in main, after the application object and gone before it.
SeasonScreens* shared_screens = nullptr;
SeasonScreens& screens() { return *shared_screens; }

// The participant file is put back while the clock is stopped, so every run meets the
// 40,000 records of the other seasons and none of its own.
void BM_CreateSeasonParticipants(benchmark::State& state)
{
    MainApp& app = screens().app();
    app.show_create_participants_tab();
    for (auto _ : state) {
        state.PauseTiming();
        app.save_list(participant_file, screens().other_seasons());
        app.ui->crpsp->set(QStringLiteral("SP01"));
        app.ui->crpse->set(QString::number(open_season));
        screens().dialogs().queue_answer(true);
        screens().dialogs().queue_answer(true);
        state.ResumeTiming();
        app.create_participant_data();
        state.PauseTiming();
        screens().expect_shown(app.ui->crpec5, "4750", state);
        state.ResumeTiming();
    }
}

// What Create Season Participants must read and write: the sponsor and season files for the
// name echoes, the season, kids, member and participant files, and the participant file
// saved twice, after the purge and with the new participants.
void BM_CreateBareLoadsAndSaves(benchmark::State& state)
{
    MainApp& app = screens().app();
    for (auto _ : state) {
        state.PauseTiming();
        app.save_list(participant_file, screens().other_seasons());
        state.ResumeTiming();
        benchmark::DoNotOptimize(app.load_list(sponsor_file).data());
        benchmark::DoNotOptimize(app.load_list(season_file).data());
        benchmark::DoNotOptimize(app.load_list(season_file).data());
        benchmark::DoNotOptimize(app.load_list(kids_file).data());
        benchmark::DoNotOptimize(app.load_list(member_file).data());
        RecordList participants = app.load_list(participant_file);
        app.save_list(participant_file, participants);
        app.save_list(participant_file, screens().created());
    }
}

void BM_RandomizeParticipants(benchmark::State& state)
{
    MainApp& app = screens().app();
    app.save_list(participant_file, screens().created());
    app.show_randomize_participants_tab();
    for (auto _ : state) {
        app.ui->rzpsp->set(QStringLiteral("SP01"));
        app.ui->rzpse->set(QString::number(open_season));
        app.randomize_participants();
        state.PauseTiming();
        screens().expect_shown(app.ui->rzpec4, "5000", state);
        state.ResumeTiming();
    }
}

// What Randomize must read and write: the sponsor and season files for the name echoes, the
// season and participant files, and both saved.
void BM_RandomizeBareLoadsAndSaves(benchmark::State& state)
{
    MainApp& app = screens().app();
    app.save_list(participant_file, screens().created());
    for (auto _ : state) {
        benchmark::DoNotOptimize(app.load_list(sponsor_file).data());
        benchmark::DoNotOptimize(app.load_list(season_file).data());
        RecordList seasons = app.load_list(season_file);
        RecordList participants = app.load_list(participant_file);
        app.save_list(season_file, seasons);
        app.save_list(participant_file, participants);
    }
}

BENCHMARK(BM_CreateSeasonParticipants)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreateBareLoadsAndSaves)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RandomizeParticipants)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RandomizeBareLoadsAndSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    SeasonScreens season_screens;
    shared_screens = &season_screens;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
