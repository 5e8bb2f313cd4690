/*
 * Draws one PDF of each report kind from shared sample records and checks it twice: read back
 * through Poppler for warnings and copied text, and passed to the qpdf program for its structure.
 * report_kinds pairs each drawing function with a text that must copy out unchanged, and the
 * single test loops over those pairs. A new report kind is covered by adding an entry there. The
 * qpdf program must be installed, or the test fails.
 */
#include "maintenance/season_defaults.h"
#include "reports/group_handouts.h"
#include "reports/member_roster.h"
#include "reports/name_tags.h"
#include "reports/participant_rosters.h"
#include "reports/report_families.h"
#include "reports/signup_sheet.h"
#include "reports/table_layout.h"
#include "pdf_reader.h"

#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A name with letters beyond ASCII, in every report that shows names.
const std::string typed_name = "Zoë Dvořák-Łukasz";

struct SeasonData {
    RecordList members;
    RecordList kids;
    RecordList participants;
};

// Built on the first call and kept for the whole run, so references to it stay valid wherever they
// are stored.
const SeasonData& season_data()
{
    static const SeasonData data = [] {
        SeasonData d;
        // The same i gives a member, a kid and a participant the same sort name, "Family0" to
        // "Family29", which ties the three lists together. Member 0 carries the typed name; the
        // others are called "Ann Family1" and so on.
        for (int i = 0; i < 30; ++i) {
            const std::string sort_name = "Family" + std::to_string(i);
            d.members.push_back({{"mfad", "adm"}, {"mfsp", "FBC"}, {"mfsn", sort_name},
                {"mfnm1", i == 0 ? typed_name : "Ann " + sort_name}, {"mfph1", "817-555-0100"},
                {"mfem1", "ann@example.org"}, {"mfas", "Active"}, {"mfgc", "Routine"}});
            d.kids.push_back({{"kdad", "adm"}, {"kdsp", "FBC"}, {"kdsn", sort_name}, {"kdnm1", "Kit " + sort_name}});
            d.participants.push_back({{"prad", "adm"}, {"prsp", "FBC"}, {"prse", "2026"}, {"prsn", sort_name},
                {"prgp", "1"}, {"prp1", "2"}});
        }
        return d;
    }();
    return data;
}

struct ReportKind {
    const char* name;
    // Run by the test rather than while the list is built, so a failure while drawing falls under
    // that kind's trace.
    std::function<std::string()> draw;
    std::string shown;  // a text the report shows, to be copied out as typed
};

std::vector<ReportKind> report_kinds()
{
    const SeasonData& d = season_data();
    // The lambdas outlive this function: they copy season, a local, but may refer to d, which
    // names the static data.
    const RosterSeason season{"FBC", "2026", "Adults & Kids"};
    return {
        {"member roster",
            [&d] {
                return table_report_pdf({"First Baptist Church", member_roster_title("All"), member_roster_columns(),
                                            "March 15, 2026"},
                    member_roster_rows(d.members, d.kids, "FBC", "All", true).rows);
            },
            typed_name},
        {"participant name roster",
            [&d, season] {
                // The FamilyIndex made in this expression lives until the return value is
                // complete, so the rows and the drawing can use it.
                return table_report_pdf(
                    {"First Baptist Church", roster_title("Name", "2026"), name_roster_columns(), "2026-03-15"},
                    name_roster_rows(d.participants, FamilyIndex(d.members, d.kids), season).rows);
            },
            typed_name},
        {"participant group roster",
            [&d, season] {
                return table_report_pdf(
                    {"First Baptist Church", roster_title("Group", "2026"), group_roster_columns(), "2026-03-15"},
                    group_roster_rows(d.participants, FamilyIndex(d.members, d.kids), season).rows);
            },
            typed_name},
        {"sign-up sheet", [] { return signup_sheet_pdf({"Église Saint-Étienne", "Spring 2026", "04-01-2026"}); },
            "Église Saint-Étienne"},
        {"name tags",
            [&d] {
                const TagSeason tags{"FBC", "2026", "Adults & Kids", "First Baptist Church", "Spring 2026"};
                return name_tags_pdf(name_tags(d.participants, FamilyIndex(d.members, d.kids), tags, true));
            },
            typed_name},
        {"group handout",
            [] {
                return handout_pdf({"First Baptist Church", "Spring 2026", 1, DEFAULT_GUIDING_PRINCIPLES,
                    DEFAULT_HANDOUT_INSTRUCTIONS, {{typed_name, "zoe@example.org", "817-555-0100", "1"}}});
            },
            typed_name},
    };
}

// qpdf's structural check of the file: its exit code and what it printed.
std::pair<int, QString> qpdf_check(const std::string& bytes)
{
    // The file is deleted when this object goes, so it has to stay in scope until qpdf has
    // finished.
    QTemporaryFile file;
    if (!file.open())
        return {-1, QStringLiteral("no temporary file")};
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Closing flushes the buffered bytes so that qpdf sees the whole file; the file itself stays
    // on disk under its name.
    file.close();
    QProcess qpdf;
    // Joins the error stream to the output, so that warnings printed there reach the caller's
    // search.
    qpdf.setProcessChannelMode(QProcess::MergedChannels);
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file.fileName()});
    // False when qpdf could not be started or took longer than 60 seconds. The -1 then fails the
    // caller's exit code check, and the text says why.
    if (!qpdf.waitForFinished(60000))
        return {-1, QStringLiteral("qpdf did not run: ") + qpdf.errorString()};
    return {qpdf.exitCode(), QString::fromUtf8(qpdf.readAll())};
}

TEST(ReportValidity, EveryReportKindReadsWithoutWarningPassesQpdfAndCopiesOutAsTyped)
{
    for (const ReportKind& kind : report_kinds()) {
        SCOPED_TRACE(kind.name);
        const std::string bytes = kind.draw();
        const PdfReadBack pdf = read_pdf(bytes);
        // Stops the whole test, later kinds included, since an unloaded file has no text to
        // compare; the EXPECT checks below let the loop go on.
        ASSERT_TRUE(pdf.loaded);
        EXPECT_TRUE(pdf.warnings.isEmpty()) << pdf.warnings.join(QLatin1Char('\n')).toStdString();
        // Compared without any normalization, so an accented letter copied out as a base letter
        // plus a mark would fail.
        EXPECT_TRUE(pdf.text.contains(QString::fromStdString(kind.shown)));
        const auto [exit_code, output] = qpdf_check(bytes);
        EXPECT_EQ(exit_code, 0) << output.toStdString();
        // Looks at the printed text as well as the exit code, in any letter case, and shows the
        // full output on failure.
        EXPECT_FALSE(output.contains(QStringLiteral("WARNING"), Qt::CaseInsensitive)) << output.toStdString();
    }
}

}
