// The group roster of 4,000 families, 10,000 persons (about 400 pages), from the participant,
// member and kids lists to the saved file, beside a bare QPdfWriter program that draws the
// same strings at the same places in the same fonts and saves them; and the same for
// 300 families. Run with the defaults below: repetitions in random interleaving, medians
// reported; the kB counter is the size of the file.
#include "reports/participant_rosters.h"
#include "bench/support/bench_folder.h"
#include "bench/support/interleaved_runs.h"
#include "reports/report_file.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 2 adults each, every other family a kid: 2.5 persons a family; about ten families a group.

struct RosterData {
    RecordList members;
    RecordList kids;
    RecordList participants;
    // Used for drawing by the bare program and for the page count. The full benchmark builds its
    // own rows while the clock runs.
    std::vector<TableRow> rows;  // the rows as the roster builds them, for the bare program
    TableReport report;
};

// The middle part stays within 100 to 999 and the last within 1000 to 9999. For n = 900 the middle
// is back at 100 but the last part is 1000 + 6300 = 7300, so the number differs from that of n =
// 0, 817-100-1000.
std::string phone(int n) { return "817-" + std::to_string(100 + n % 900) + "-" + std::to_string(1000 + n * 7 % 9000); }

// family_count must be at least 10, since the group number is taken modulo family_count / 10.
// 4,000 families give 400 groups and 300 give 30, ten families in each.
RosterData built_data(int family_count)
{
        RosterData d;
        for (int i = 0; i < family_count; ++i) {
            const std::string sort_name = "Family" + std::to_string(i);
            d.members.push_back({{"mfad", "adm01"}, {"mfsp", "FBC"}, {"mfsn", sort_name},
                {"mfnm1", "Ann Núñez " + std::to_string(i)}, {"mfph1", phone(i)},
                {"mfem1", "ann" + std::to_string(i) + "@example.org"}, {"mfnm2", "José Núñez " + std::to_string(i)},
                {"mfph2", phone(i + 1)}, {"mfem2", "jose" + std::to_string(i) + "@example.org"}, {"mfnm3", ""},
                {"mfas", "Active"}, {"mfgc", i % 13 == 0 ? "High School" : "Routine"}});
            if (i % 2 == 0)
                d.kids.push_back({{"kdad", "adm01"}, {"kdsp", "FBC"}, {"kdsn", sort_name}, {"kdnm1", "Kit " + std::to_string(i)}});
            d.participants.push_back({{"prad", "adm01"}, {"prsp", "FBC"}, {"prse", "2026"}, {"prsn", sort_name},
                {"prgp", std::to_string(1 + i % (family_count / 10))}, {"prp1", std::to_string(1 + i % 37)},
                {"prp2", std::to_string(1 + i % 41)}, {"prp3", ""}, {"prp4", std::to_string(1 + i % 29)}});
        }
        const FamilyIndex families(d.members, d.kids);
        // The same call with the same arguments as in the timed run, so both programs draw the
        // same text.
        d.rows = group_roster_rows(d.participants, families, {"FBC", "2026", "Adults & Kids"}).rows;
        // The date is also written out in the footer of the bare program; change both together.
        d.report = TableReport{"First Baptist Church", roster_title("Group", "2026"), group_roster_columns(), "2026-03-15"};
        return d;
}

// Keeps one data set per size, built on first use. References into a std::map stay valid when
// another size is added, so returning one is sound.
const RosterData& data(int family_count)
{
    static std::map<int, RosterData> built;
    auto found = built.find(family_count);
    if (found == built.end())
        found = built.emplace(family_count, built_data(family_count)).first;
    return found->second;
}

const BenchFolder& folder()
{
    static const BenchFolder made("velmora-roster-bench");
    return made;
}

void VelmoraGroupRoster(benchmark::State& state)
{
    const RosterData& d = data(static_cast<int>(state.range(0)));
    const fs::path file = folder().path() / "Participant_Group_Roster.pdf";
    std::size_t bytes = 0;
    for (auto _ : state) {
        const FamilyIndex families(d.members, d.kids);
        const RosterRows roster = group_roster_rows(d.participants, families, {"FBC", "2026", "Adults & Kids"});
        const std::string pdf = table_report_pdf(d.report, roster.rows);
        write_report_file(file, pdf);
        bytes = pdf.size();
    }
    // Rounds up at 26 rows a page: 26 rows make one page, 27 make two. The 26 comes from the
    // layout: rows start at 446.4 and step by 14.4, and the 26th stands at 446.4 - 25 * 14.4 =
    // 86.4, the lowest place used.
    state.counters["pages"] = static_cast<double>((d.rows.size() + 25) / 26);
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}

// The same strings at the same places, straight through QPdfWriter in the same fonts.
void BareQPdfWriter(benchmark::State& state)
{
    const RosterData& d = data(static_cast<int>(state.range(0)));
    const QString file = QString::fromStdString((folder().path() / "bare.pdf").string());
    const QString rule(105, QLatin1Char('='));
    // Offsets, shifts and headings are read by the same column index, so the three lists must
    // match in length, and no row may have more cells than they do.
    const std::vector<int>& offsets = d.report.columns.offsets;
    const std::vector<int>& shifts = d.report.columns.cell_shifts;
    const auto font = [](int weight, QFont::Style style, double size) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setWeight(static_cast<QFont::Weight>(weight));
        f.setStyle(style);
        f.setPointSizeF(size);
        return f;
    };
    // The fonts are made once before the loop, so their construction is not timed.
    const QFont regular = font(QFont::Normal, QFont::StyleNormal, 11);
    const QFont bold16 = font(QFont::Bold, QFont::StyleNormal, 16);
    const QFont bold12 = font(QFont::Bold, QFont::StyleNormal, 12);
    const QFont italic = font(QFont::Normal, QFont::StyleItalic, 10);
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setResolution(72);
        // Landscape Letter is 792 by 612 points, hence the centre at 396 and the 612 - y that
        // turns heights from the bottom edge into the painter's downward y.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        int number = 0;
        // Measures with the font set at that moment, so the caller has to choose the font first.
        const auto centred = [&](double x, double y, const QString& text) {
            painter.drawText(QPointF(x - painter.fontMetrics().horizontalAdvance(text) / 2.0, 612 - y), text);
        };
        const auto footer = [&] {
            painter.setFont(italic);
            centred(396, 46.8, QStringLiteral("Generated on: 2026-03-15      |      Page: ") + QString::number(number));
        };
        double y = 0;
        // A new writer already stands on its first page, so newPage is called from the second page
        // on. The regular font is set last because the rows are drawn without choosing one.
        const auto start = [&] {
            if (number > 0)
                writer.newPage();
            ++number;
            painter.setFont(bold16);
            centred(396, 540, QString::fromStdString(d.report.title1));
            centred(396, 522, QString::fromStdString(d.report.title2));
            painter.setFont(bold12);
            painter.drawText(QPointF(28.8, 612 - 504), rule);
            for (std::size_t i = 0; i < offsets.size(); ++i)
                painter.drawText(QPointF(28.8 + offsets[i], 612 - 489.6), QString::fromStdString(d.report.columns.headings[i]));
            painter.drawText(QPointF(28.8, 612 - 475.2), rule);
            painter.setFont(regular);
            y = 446.4;
        };
        start();
        for (const TableRow& row : d.rows) {
            // Repeated subtraction of 14.4 can land a hair under 86.4. The small tolerance keeps
            // the 26th row on its page instead of starting a new one.
            if (y < 86.4 - 1e-6) {
                // The footer goes first: it prints the number of the page being left, which start
                // then raises.
                footer();
                start();
            }
            // Empty cells are skipped, so they cost no draw call.
            for (std::size_t i = 0; i < row.size(); ++i)
                if (!row[i].empty())
                    painter.drawText(QPointF(28.8 + offsets[i] + shifts[i], 612 - y), QString::fromStdString(row[i]));
            y -= 14.4;
        }
        // The loop writes a footer only when a page overflows, so the last page gets its own here.
        // With no rows this still leaves one page with headings and footer.
        footer();
        painter.end();
    }
    // Read after the loop, when the last writer is gone and the file is complete.
    state.counters["kB"] = static_cast<double>(fs::file_size(folder().path() / "bare.pdf")) / 1024.0;
}

}

// Both benchmarks take the same sizes, so their results pair up. The argument arrives as
// state.range(0) and serves as the family count.
BENCHMARK(VelmoraGroupRoster)->Arg(4000)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareQPdfWriter)->Arg(4000)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's fonts and text drawing need a live application object, so it is made before any
    // benchmark runs and outlasts them all.
    QGuiApplication app(argc, argv);
    initialize_interleaved_runs(argc, argv, 9);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
