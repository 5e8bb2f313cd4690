// The adults upload of 5,000 rows into an empty member file, run through the real MainApp
// operation, beside its floor: the bare parse of the same CSV file plus one save_list of
// the member list the upload makes. Both start from a missing member file, put back to
// missing while the clock is stopped. Runs interleave at random and report medians.
#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "ui/Ui_MainWindow.h"
#include "uploads/csv_table.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int row_count = 5000;
const QString member_file = QStringLiteral("MFadm01");

std::string five_digits(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%05d", n);
    return text;
}

// Rows in an order the upload must sort; half the phones without hyphens, a quoted name
// with a comma in every tenth row.
std::string generated_csv()
{
    std::string csv = "mfad,mfsp,mfsn,mfnm1,mfph1,mfem1,mfnm2,mfph2,mfem2,mfnm3,mfph3,mfem3,mfas,mfgc\r\n";
    for (int k = 0; k < row_count; ++k) {
        const int i = (k * 7919) % row_count;
        const std::string n = five_digits(i);
        const std::string phone = i % 2 ? "817555" + n.substr(1) : "817-555-" + n.substr(1);
        const bool couple = i % 3 != 0;
        csv += "adm01,SP01,Family" + n + "," + (i % 10 ? "Anna Member" : "\"Member, Anna\"") + "," + phone
            + ",anna" + n + "@example.org," + (couple ? "Bert Member,817-556-" + n.substr(1) + ",bert" + n + "@example.org" : ",,")
            + ",,,," + (i % 10 ? "Active" : "Inactive") + "," + (i % 7 ? "Routine" : "Leadership") + "\r\n";
    }
    return csv;
}

// One logged-in window on the member upload screen, the file in its Uploads folder.
class UploadScreen {
public:
    UploadScreen()
    {
        app_ = std::make_unique<MainApp>(MainAppServices{dialogs_, shell_, clock_, random_,
            program_dir_.path().toStdString(), documents_dir_.path().toStdString(), PasswordHasher::Cost::Minimum,
            [] {}});
        app_->show();
        if (!QTest::qWaitForWindowExposed(app_.get()))
            throw std::runtime_error("the window was not shown");
        app_->save_list(QStringLiteral("admin"),
            {Record{{"adad", "adm01"}, {"adpw", "Bench-Pw1"}, {"adnm", "Bench Admin"}, {"adph", ""}, {"adem", ""},
                {"adtp", "Sponsor"}, {"addt", "2026-01-10"}}});
        app_->ui->tb01->set(QStringLiteral("adm01"));
        app_->ui->tb02->set(QStringLiteral("Bench-Pw1"));
        app_->login();
        if (app_->current_tab() != 1)
            throw std::runtime_error("the login failed");
        app_->save_list(QStringLiteral("SPadm01"),
            {Record{{"spad", "adm01"}, {"spsp", "SP01"}, {"spnm", "First Church"}, {"spln", ""}, {"spph", ""},
                {"spem", ""}, {"spdt", "2026-01-10"}}});
        upload_file_ = app_->get_documents_dir() / "Velmora" / "Uploads" / "members.csv";
        std::filesystem::create_directories(upload_file_.parent_path());
        std::ofstream(upload_file_, std::ios::binary) << generated_csv();

        app_->show_upload_member_tab();
        upload();
        uploaded_ = app_->load_list(member_file);
        if (uploaded_.size() != row_count)
            throw std::runtime_error("the upload did not add every row");
        empty_member_file();
    }

    MainApp& app() { return *app_; }
    const std::filesystem::path& upload_file() const { return upload_file_; }
    const RecordList& uploaded() const { return uploaded_; }

    void upload()
    {
        app_->ui->upmsp->set(QStringLiteral("SP01"));
        app_->ui->upmfn->set(QStringLiteral("members.csv"));
        app_->upload_member_data();
    }
    bool all_added() const { return app_->ui->upmec2->get() == QString::number(row_count) && dialogs_.boxes.empty(); }
    void empty_member_file() { std::filesystem::remove(app_->get_data_path(member_file)); }

private:
    RecordingDialogs dialogs_;
    RecordingShell shell_;
    FixedClock clock_{QDate(2026, 3, 15)};
    std::mt19937_64 random_{20260315};
    QTemporaryDir program_dir_;
    QTemporaryDir documents_dir_;
    std::unique_ptr<MainApp> app_;
    std::filesystem::path upload_file_;
    RecordList uploaded_;
};

// Made in main, after the application object and gone before it.
UploadScreen* shared_screen = nullptr;
UploadScreen& screen() { return *shared_screen; }

void BM_BareParseAndSave(benchmark::State& state)
{
    for (auto _ : state) {
        CsvFile file = read_csv_file(screen().upload_file());
        screen().app().save_list(member_file, screen().uploaded());
        benchmark::DoNotOptimize(file.table.rows.data());
        state.PauseTiming();
        screen().empty_member_file();
        state.ResumeTiming();
    }
}

void BM_AdultsUpload(benchmark::State& state)
{
    for (auto _ : state) {
        screen().upload();
        state.PauseTiming();
        if (!screen().all_added())
            state.SkipWithError("the upload did not add every row");
        screen().empty_member_file();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BareParseAndSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AdultsUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    // Unless told otherwise: repeated runs, interleaved, reported as median and spread.
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=15";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (argc == 1)
        arguments.insert(arguments.end(), {repetitions, interleaving, aggregates});
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    UploadScreen upload_screen;
    shared_screen = &upload_screen;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
