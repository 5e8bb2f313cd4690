// Peak memory of the adults upload of 10,000 and 50,000 rows, beside the reading of the same
// file alone (read_csv_file keeping the upload's columns), so the reading's share shows.
// Each measurement is a fresh run of this program: a logged-in window on the member upload
// screen, the file in its Uploads folder, Sponsor ID and File Name typed. Just before the
// upload the freed heap is handed back (malloc_trim), VmRSS is read and the peak is reset
// to it by writing "5" to /proc/self/clear_refs; after it VmHWM is read. The peak increase
// is VmHWM after less VmRSS before. Where the peak cannot be reset, the increase of VmHWM
// over its value before is taken instead, and the table says so. Rounds run every size and
// kind once, in an order that turns from round to round; the table gives medians.
//
//     upload_memory_bench [ROUNDS]              (default 5 rounds)
//     upload_memory_bench --one-upload ROWS     (one measurement, printed on one line)
//     upload_memory_bench --one-reading ROWS
#include "app/MainApp.h"
#include "bench/support/child_process.h"
#include "bench/support/logged_in_window.h"
#include "bench/support/median.h"
#include "bench/support/member_csv.h"
#include "ui/Ui_MainWindow.h"
#include "uploads/csv_table.h"
#include "uploads/member_rows.h"

#include <QApplication>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A field of /proc/self/status in kB, such as VmRSS or VmHWM.
long status_kb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

bool peak_reset()
{
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
    clear_refs.flush();
    return clear_refs.good();
}

// One measurement in this process: the upload, or only its reading, of a file of rows.
int measure_once(bool whole_upload, int rows, int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    LoggedInWindow window;
    MainApp& app = window.app();
    app.show_upload_member_tab();
    const std::filesystem::path file = app.get_documents_dir() / "Velmora" / "Uploads" / "members.csv";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << generated_member_csv(rows);
    app.ui->upmsp->set(QStringLiteral("SP01"));
    app.ui->upmfn->set(QStringLiteral("members.csv"));

    // Freed heap still resident would be taken again by the upload and hide part of its peak.
    malloc_trim(0);
    const long rss_before = status_kb("VmRSS");
    const long peak_before = status_kb("VmHWM");
    const bool reset = peak_reset();
    bool all_read = false;
    if (whole_upload) {
        app.upload_member_data();
        all_read = app.ui->upmec2->get() == QString::number(rows) && window.dialogs().boxes.empty();
    } else {
        CsvReading reading;
        reading.kept = adult_upload_columns;
        reading.check_header = [](const std::vector<std::string>& header) { return other_upload_type(header, false); };
        const CsvFile read = read_csv_file(file, reading);
        all_read = read.status == CsvFileStatus::Read && read.table.rows.size() == std::size_t(rows);
    }
    const long peak_after = status_kb("VmHWM");
    if (!all_read) {
        std::fprintf(stderr, "the %s did not take every row\n", whole_upload ? "upload" : "reading");
        return 1;
    }
    std::printf("measured %lld %ld %ld %ld %d\n", static_cast<long long>(std::filesystem::file_size(file)),
        rss_before, peak_before, peak_after, reset ? 1 : 0);
    return 0;
}

struct Measurement {
    double file_mib = 0;
    double peak_increase_mib = 0;
    bool peak_was_reset = true;
};

// Runs this program again for one measurement and reads its line.
Measurement measured_child(const std::string& self, const std::string& kind, int rows)
{
    const std::string output = run_child({self, kind, std::to_string(rows)}).output;
    const std::size_t line = output.rfind("measured ");
    if (line == std::string::npos)
        throw std::runtime_error(kind + " " + std::to_string(rows) + " gave no measurement");
    std::istringstream fields(output.substr(line + 9));
    long long file_bytes = 0;
    long rss_before = 0, peak_before = 0, peak_after = 0;
    int reset = 0;
    fields >> file_bytes >> rss_before >> peak_before >> peak_after >> reset;
    Measurement m;
    m.file_mib = double(file_bytes) / (1 << 20);
    m.peak_increase_mib = double(peak_after - (reset ? rss_before : peak_before)) / 1024;
    m.peak_was_reset = reset != 0;
    return m;
}

struct Series {
    std::vector<double> file_mib, peak_mib, ratio;
    bool all_reset = true;
    void add(const Measurement& m)
    {
        file_mib.push_back(m.file_mib);
        peak_mib.push_back(m.peak_increase_mib);
        ratio.push_back(m.peak_increase_mib / m.file_mib);
        all_reset = all_reset && m.peak_was_reset;
    }
};

int compare_in_rounds(int rounds)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::vector<int> sizes = {10000, 50000};
    struct Run {
        const char* kind;
        int rows;
    };
    std::vector<Run> runs;
    for (const int rows : sizes)
        for (const char* kind : {"--one-upload", "--one-reading"})
            runs.push_back({kind, rows});
    std::map<std::pair<std::string, int>, Series> series;
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Run& run = runs[(i + std::size_t(round)) % runs.size()];
            series[{run.kind, run.rows}].add(measured_child(self, run.kind, run.rows));
        }

    bool all_reset = true;
    std::printf("Peak memory increase, medians of %d rounds (MiB; ratio = increase / file size)\n", rounds);
    std::printf("%8s %10s %14s %8s %14s %8s\n", "rows", "file", "upload peak", "ratio", "reading peak", "ratio");
    for (const int rows : sizes) {
        const Series& upload = series[{"--one-upload", rows}];
        const Series& reading = series[{"--one-reading", rows}];
        all_reset = all_reset && upload.all_reset && reading.all_reset;
        std::printf("%8d %10.2f %14.2f %8.2f %14.2f %8.2f\n", rows, median(upload.file_mib), median(upload.peak_mib),
            median(upload.ratio), median(reading.peak_mib), median(reading.ratio));
    }
    if (!all_reset)
        std::printf("The peak could not be reset in some runs: there the increase is VmHWM after less VmHWM before.\n");
    return 0;
}

}

int main(int argc, char** argv)
{
    try {
        if (argc == 3 && (std::string(argv[1]) == "--one-upload" || std::string(argv[1]) == "--one-reading"))
            return measure_once(std::string(argv[1]) == "--one-upload", std::atoi(argv[2]), argc, argv);
        return compare_in_rounds(argc > 1 ? std::max(1, std::atoi(argv[1])) : 5);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
