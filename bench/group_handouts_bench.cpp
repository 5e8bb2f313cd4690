// The 72 group handouts of a 300-family season, from the participant and member lists to the
// 72 saved files, beside a bare QPdfWriter program that writes 72 one-page PDFs laid out like
// a handout (the same strings at the same places in regular and bold Liberation Sans), each
// file forced to the disk. Run with the defaults below: repetitions in random interleaving,
// medians reported; the kB counter is the size of the last file.
#include "maintenance/season_defaults.h"
#include "reports/group_handouts.h"
#include "reports/handout_wrap.h"
#include "bench/support/bench_folder.h"
#include "reports/report_file.h"
#include "bench/support/interleaved_runs.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int family_count = 300;
// 300 families over 72 groups do not divide evenly: 300 = 4 * 72 + 12, so groups 1 to 12 hold five
// families and groups 13 to 72 hold four.
constexpr int group_count = 72;

struct SeasonData {
    RecordList members;
    RecordList participants;
};

// Built on the first call and shared by both benchmarks. Each of them reaches it before its timing
// loop, so making the lists is not part of the measured time.
const SeasonData& data()
{
    static const SeasonData built = [] {
        SeasonData d;
        for (int i = 0; i < family_count; ++i) {
            const std::string sort_name = "Family" + std::to_string(i);
            // mfsn here and prsn in the participant record take the same sort_name, which ties the
            // two lists together. The accented names put multi-byte UTF-8 through the text
            // handling.
            d.members.push_back({{"mfad", "adm01"}, {"mfsp", "FBC"}, {"mfsn", sort_name},
                {"mfnm1", "Ann Núñez " + std::to_string(i)}, {"mfph1", "817-555-" + std::to_string(1000 + i)},
                {"mfem1", "ann" + std::to_string(i) + "@example.org"}, {"mfnm2", "José Núñez " + std::to_string(i)},
                {"mfph2", "817-555-" + std::to_string(2000 + i)}, {"mfem2", "jose" + std::to_string(i) + "@example.org"},
                {"mfas", "Active"}, {"mfgc", "Routine"}});
            // The group number runs from 1 and wraps: family 0 goes to group 1, family 71 to group
            // 72, family 72 to group 1 again.
            d.participants.push_back({{"prad", "adm01"}, {"prsp", "FBC"}, {"prse", "2026"}, {"prsn", sort_name},
                {"prgp", std::to_string(1 + i % group_count)}});
        }
        return d;
    }();
    return built;
}

const BenchFolder& folder()
{
    static const BenchFolder made("velmora-handouts-bench");
    return made;
}

// Both programs take their page content from here, so a change to the texts reaches the bare pages
// too and the comparison stays even.
HandoutPage page_of(const HandoutRows& handout, long long group)
{
    return HandoutPage{"First Baptist Church", "Spring 2026 Dinner Season", group, DEFAULT_GUIDING_PRINCIPLES,
        DEFAULT_HANDOUT_INSTRUCTIONS, group_members(handout.rows, group)};
}

void VelmoraGroupHandouts(benchmark::State& state)
{
    const SeasonData& d = data();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The index and the rows are rebuilt in every iteration on purpose: the measured path
        // starts at the raw lists. The second argument is an empty kids list.
        const FamilyIndex families(d.members, {});
        const HandoutRows handout = handout_rows(d.participants, families, "FBC", "2026");
        for (long long group = 1; group <= handout.group_count; ++group) {
            const std::string pdf = handout_pdf(page_of(handout, group));
            write_report_file(folder().path() / ("Participant_Handouts_Group_" + std::to_string(group) + ".pdf"), pdf);
            bytes = pdf.size();
        }
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}

// One handout page's strings and where they stand, worked out before the clock runs.
struct BareString {
    // size, x and y are in points. x is the left edge of the text, or its middle when centred is
    // set.
    bool bold;
    double size;
    double x;
    double y;  // from the bottom edge
    bool centred;
    QString text;
};

std::vector<std::vector<BareString>> bare_pages()
{
    const SeasonData& d = data();
    const HandoutRows handout = handout_rows(d.participants, FamilyIndex(d.members, {}), "FBC", "2026");
    QFont regular(QStringLiteral("Liberation Sans"));
    // At the 72 dpi set on the writer later, one pixel is one point, so widths measured with this
    // font can be held against the line width of 525.6, which is the 612-point sheet less 43.2 on
    // both sides.
    regular.setPixelSize(12);
    const QFontMetricsF metrics(regular);
    // A string_view need not end in a zero byte, so the length is passed along. It counts bytes,
    // not characters.
    const auto measure = [&metrics](std::string_view line) {
        return metrics.horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    };
    std::vector<std::vector<BareString>> pages;
    for (long long group = 1; group <= group_count; ++group) {
        const HandoutPage page = page_of(handout, group);
        std::vector<BareString> s;
        const QString rule(74, QLatin1Char('='));
        double y = 720;
        // y is lowered inside the braces before it is stored, so each entry stands below the one
        // before: 720, 696, 672, 648, then 626.4 for the heading. The next step leaves 606.4 for
        // the first line of the principles.
        s.push_back({true, 16, 306, y, true, QString::fromStdString(page.sponsor_name)});
        s.push_back({true, 14, 306, y -= 24, true, QString::fromStdString(page.season_name)});
        s.push_back({true, 14, 306, y -= 24, true, QStringLiteral("Group Number:  %1").arg(group)});
        s.push_back({false, 12, 43.2, y -= 24, false, rule});
        s.push_back({true, 14, 43.2, y -= 21.6, false, QStringLiteral("Guiding Principles:  ")});
        y -= 20;
        // Draws at y first and lowers it afterwards, so y ends on the place for whatever follows.
        // A paragraph of three lines takes 3 * 15 + 8 = 53 points.
        const auto paragraphs = [&](const std::string& text) {
            for (const WrappedParagraph& paragraph : wrap_paragraphs(text, measure, 525.6)) {
                for (const std::string& line : paragraph) {
                    s.push_back({false, 12, 43.2, y, false, QString::fromStdString(line)});
                    y -= 15;
                }
                y -= 8;
            }
        };
        paragraphs(page.principles);
        s.push_back({false, 12, 43.2, y, false, rule});
        y -= 22.4;
        s.push_back({true, 14, 43.2, y, false, QStringLiteral("Names")});
        s.push_back({true, 14, 223.2, y, false, QStringLiteral("eMails")});
        s.push_back({true, 14, 483.2, y, false, QStringLiteral("Phones")});
        y -= 18;
        for (const HandoutRow& row : page.members) {
            s.push_back({false, 12, 43.2, y, false, QString::fromStdString(row.name)});
            s.push_back({false, 12, 223.2, y, false, QString::fromStdString(row.email)});
            s.push_back({false, 12, 483.2, y, false, QString::fromStdString(row.phone)});
            y -= 16;
        }
        // The loop has already moved 16 below the last member, so the rule stands 24 below that
        // row.
        s.push_back({false, 12, 43.2, y -= 8, false, rule});
        s.push_back({true, 14, 43.2, y -= 22.4, false, QStringLiteral("Instructions:  ")});
        y -= 20;
        paragraphs(page.instructions);
        pages.push_back(std::move(s));
    }
    return pages;
}

// The same pages straight through QPdfWriter, each saved and forced to the disk.
void BareQPdfWriterHandouts(benchmark::State& state)
{
    // Static, so the wrapping and measuring happen once however often the library calls this
    // function, and outside the timed loop.
    static const std::vector<std::vector<BareString>> pages = bare_pages();
    const auto font = [](bool bold, double size) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(bold);
        f.setPixelSize(static_cast<int>(size));
        return f;
    };
    std::size_t strings = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the count after the loop covers one pass over the pages and
        // the division below gives an average per page.
        strings = 0;
        for (std::size_t index = 0; index < pages.size(); ++index) {
            QByteArray pdf;
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            {
                // The inner block ends the painter first and the writer after it, which completes
                // the document. The bytes in pdf are whole only after that, so the saving has to
                // stay outside the block.
                QPdfWriter writer(&buffer);
                writer.setResolution(72);
                // Without margins the origin is the corner of the sheet, as the coordinates in
                // BareString expect.
                writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
                QPainter painter(&writer);
                for (const BareString& s : pages[index]) {
                    painter.setFont(font(s.bold, s.size));
                    // The metrics follow the painter's current font, so setFont must come first. A
                    // centred text 100 wide at x = 306 starts at 256.
                    const double x = s.centred ? s.x - painter.fontMetrics().horizontalAdvance(s.text) / 2.0 : s.x;
                    // The stored y counts up from the bottom while the painter counts down from
                    // the top: 720 becomes 72 on a page 792 high.
                    painter.drawText(QPointF(x, 792 - s.y), s.text);
                    ++strings;
                }
            }
            QFile file(QString::fromStdString((folder().path() / ("bare_" + std::to_string(index) + ".pdf")).string()));
            // The order matters: flush hands Qt's buffered bytes to the system, and only then can
            // fsync force them to the disk. The first step that fails skips the rest and ends the
            // run with the exception.
            if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.flush()
                || fsync(file.handle()) != 0)
                throw std::runtime_error("cannot write a bare handout");
            bytes = pdf.size();
        }
    }
    state.counters["strings_per_page"] = static_cast<double>(strings) / static_cast<double>(pages.size());
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}

}

// Real time is needed because waiting for the disk uses hardly any processor time and would
// otherwise be missing from the result.
BENCHMARK(VelmoraGroupHandouts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareQPdfWriterHandouts)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Set before the application object, which picks its platform plugin when constructed. The
    // last argument 0 keeps a value already present in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    initialize_interleaved_runs(argc, argv, 9);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
