// The adults upload of 1,000 to 50,000 rows into an empty member file, run through the real
// MainApp operation, beside its floor: the file read and parsed by libcsv alone, its fields
// only counted, plus one save_list of the member list the upload makes. Both start from a
// missing member file, put back to missing while the clock is stopped. The row checks alone
// show what lies between the two. Runs interleave at random and report medians.
#include "app/MainApp.h"
#include "bench/support/logged_in_window.h"
#include "bench/support/member_csv.h"
#include "ui/Ui_MainWindow.h"
#include "uploads/csv_table.h"
#include "uploads/member_rows.h"
#include "bench/support/interleaved_runs.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <csv.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QString member_file = QStringLiteral("MFadm01");

// One logged-in window on the member upload screen, the file in its Uploads folder.
class UploadScreen {
public:
    UploadScreen()
    {
        upload_file_ = app().get_documents_dir() / "Velmora" / "Uploads" / "members.csv";
        std::filesystem::create_directories(upload_file_.parent_path());
        app().show_upload_member_tab();
    }

    // The file of row_count rows and the member list its upload makes, when not made yet.
    void prepare(int rows)
    {
        if (rows == row_count_)
            return;
        row_count_ = rows;
        std::ofstream(upload_file_, std::ios::binary) << generated_member_csv(rows);
        upload();
        uploaded_ = app().load_list(member_file);
        if (uploaded_.size() != std::size_t(rows))
            throw std::runtime_error("the upload did not add every row");
        empty_member_file();
    }
    int row_count() const { return row_count_; }

    MainApp& app() { return window_.app(); }
    const std::filesystem::path& upload_file() const { return upload_file_; }
    const RecordList& uploaded() const { return uploaded_; }

    void upload()
    {
        app().ui->upmsp->set(QStringLiteral("SP01"));
        app().ui->upmfn->set(QStringLiteral("members.csv"));
        app().upload_member_data();
    }
    bool all_added() { return app().ui->upmec2->get() == QString::number(row_count_) && window_.dialogs().boxes.empty(); }
    void empty_member_file() { std::filesystem::remove(app().get_data_path(member_file)); }

private:
    LoggedInWindow window_;
    std::filesystem::path upload_file_;
    RecordList uploaded_;
    int row_count_ = 0;
};

// Made in main, after the application object and gone before it.
UploadScreen* shared_screen = nullptr;
UploadScreen& screen() { return *shared_screen; }

// The file read whole and parsed by libcsv, each field and row only counted.
std::size_t bare_libcsv_parse(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    std::size_t counted = 0;
    const auto on_field = [](void*, std::size_t length, void* count) { *static_cast<std::size_t*>(count) += length + 1; };
    const auto on_row = [](int, void* count) { ++*static_cast<std::size_t*>(count); };
    csv_parse(&parser, bytes.data(), bytes.size(), on_field, on_row, &counted);
    csv_fini(&parser, on_field, on_row, &counted);
    csv_free(&parser);
    return counted;
}

void BM_BareParseAndSave(benchmark::State& state)
{
    screen().prepare(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare_libcsv_parse(screen().upload_file()));
        screen().app().save_list(member_file, screen().uploaded());
        state.PauseTiming();
        screen().empty_member_file();
        state.ResumeTiming();
    }
}

void BM_AdultsUpload(benchmark::State& state)
{
    screen().prepare(int(state.range(0)));
    for (auto _ : state) {
        screen().upload();
        state.PauseTiming();
        if (!screen().all_added())
            state.SkipWithError("the upload did not add every row");
        screen().empty_member_file();
        state.ResumeTiming();
    }
}

// The part of the upload between the two: the rows' sort and checks and the records made.
void BM_RowChecksOnly(benchmark::State& state)
{
    const UploadKeys keys{"adm01", "SP01", "2026-03-15"};
    screen().prepare(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        RecordList rows = read_csv_file(screen().upload_file()).table.rows;
        state.ResumeTiming();
        const UploadOutcome outcome = check_adult_rows(std::move(rows), {}, keys);
        if (outcome.counts.added != screen().row_count())
            state.SkipWithError("the checks did not accept every row");
    }
}

// The sizes of the growth; 5,000 rows is the size of the target.
void upload_sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(5000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_BareParseAndSave)->Apply(upload_sizes);
BENCHMARK(BM_AdultsUpload)->Apply(upload_sizes);
BENCHMARK(BM_RowChecksOnly)->Apply(upload_sizes);

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    initialize_interleaved_runs(argc, argv, 15);
    UploadScreen upload_screen;
    shared_screen = &upload_screen;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
