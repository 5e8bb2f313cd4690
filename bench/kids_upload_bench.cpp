// The kids upload of n rows for n member families, run through the real MainApp operation
// at several sizes, to show how its time grows with the file. Each run starts from the
// same member file and no kids file, put back while the clock is stopped. Runs interleave
// at random and report medians.
#include "app/MainApp.h"
#include "bench/support/five_digits.h"
#include "bench/support/logged_in_window.h"
#include "ui/Ui_MainWindow.h"
#include "bench/support/interleaved_runs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QString member_file = QStringLiteral("MFadm01");
const QString kids_file = QStringLiteral("KDadm01");

// Families in the member file's order, their kids' rows in another.
RecordList families(int count)
{
    RecordList members;
    for (int i = 0; i < count; ++i)
        members.push_back({{"mfad", "adm01"}, {"mfsp", "SP01"}, {"mfsn", "Family" + five_digits(i)},
            {"mfnm1", "Anna Member"}, {"mfas", "Active"}, {"mfgc", "Routine"}, {"mfkd", "No"}, {"mfdt", "2026-01-10"}});
    return members;
}

std::string kids_csv(int count)
{
    std::string csv = "kdad,kdsp,kdsn,kdnm1,kdnm2,kdnm3\r\n";
    for (int k = 0; k < count; ++k) {
        const int i = int((long(k) * 7919) % count);
        csv += "adm01,SP01,Family" + five_digits(i) + ",Kim Member,Kai Member" + (i % 3 ? ",Kit Member" : ",") + "\r\n";
    }
    return csv;
}

class KidsScreen {
public:
    KidsScreen()
    {
        uploads_ = app().get_documents_dir() / "Velmora" / "Uploads";
        std::filesystem::create_directories(uploads_);
        app().show_upload_member_tab();
    }
    MainApp& app() { return window_.app(); }

    // The member file of count families and the kids file for them, when not made yet.
    void prepare(int count)
    {
        if (prepared_ == count)
            return;
        members_ = families(count);
        std::ofstream(uploads_ / "kids.csv", std::ios::binary) << kids_csv(count);
        prepared_ = count;
        reset();
    }
    void reset()
    {
        app().save_list(member_file, members_);
        std::filesystem::remove(app().get_data_path(kids_file));
    }
    void upload()
    {
        app().ui->upmsp->set(QStringLiteral("SP01"));
        app().ui->upmfn->set(QStringLiteral("kids.csv"));
        app().ui->upmcb1->set(QStringLiteral("Kids"));
        app().upload_member_data();
    }
    bool all_added(int count) { return app().ui->upmec2->get() == QString::number(count) && window_.dialogs().boxes.empty(); }

private:
    LoggedInWindow window_;
    std::filesystem::path uploads_;
    RecordList members_;
    int prepared_ = 0;
};

KidsScreen* shared_screen = nullptr;

void BM_KidsUpload(benchmark::State& state)
{
    const int count = int(state.range(0));
    KidsScreen& screen = *shared_screen;
    screen.prepare(count);
    for (auto _ : state) {
        screen.upload();
        state.PauseTiming();
        if (!screen.all_added(count))
            state.SkipWithError("the upload did not add every row");
        screen.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_KidsUpload)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    initialize_interleaved_runs(argc, argv, 5);
    KidsScreen screen;
    shared_screen = &screen;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
