/*
 * Plays a parsed scenario script against the real main window, with recording dialogs and shell, a
 * fixed clock and a seeded random source. run_scenario makes one Scenario per script and hands it
 * the steps in order until one returns a StepFailure, which it turns into a ScenarioFailure with
 * the step's line. Steps on files and recorded requests run without a window; the first other step
 * opens it. Answers and chosen files are queued before the step that opens the dialog, and what
 * dialogs and shell record waits there for a later expect step.
 */
#include "scenario_runner.h"

#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "ui/Ui_MainWindow.h"
#include "ui/instruction_box.h"
#include "ui/palette.h"
#include "uploads/upload_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <poppler/qt6/poppler-qt6.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

namespace {

// What a step wanted and what it found, as text for the report; the script's line is added by
// run_scenario. An empty optional of it means that the step passed.
struct StepFailure {
    QString expected;
    QString seen;
};

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The text in Windows-1252, or nothing when it holds a character that code page lacks.
std::optional<QByteArray> windows_1252(const QString& text)
{
    QByteArray bytes;
    // toUcs4 gives whole code points, so a character stored as a surrogate pair is looked up once,
    // as one character.
    for (const char32_t c : text.toUcs4()) {
        int byte = 0;
        // Looks the character up backwards by trying the 256 byte values until one decodes to it;
        // 256 means that none does.
        while (byte < 256 && cp1252_code_point(static_cast<unsigned char>(byte)) != c)
            ++byte;
        // Windows-1252 leaves five bytes between 0x80 and 0x9F without a character. A match there
        // below U+0100 is such a gap and is refused, while the euro sign, U+20AC at byte 0x80,
        // passes.
        if (byte == 256 || (byte >= 0x80 && byte <= 0x9F && c < 0x100))
            return std::nullopt;
        bytes += char(byte);
    }
    return bytes;
}

// Gives the word a scenario writes as KIND in expect-box, so a change here changes which scripts
// pass.
QString box_kind(RecordedBox::Kind kind)
{
    switch (kind) {
    case RecordedBox::Kind::Info:
        return QStringLiteral("info");
    case RecordedBox::Kind::Error:
        return QStringLiteral("error");
    case RecordedBox::Kind::Question:
        return QStringLiteral("question");
    }
    return {};
}

QString describe(const RecordedBox& box)
{
    // One arg call with three texts fills the places in a single pass, so a %1 inside a title or
    // text is kept as it is. expect_box builds its expected line in the same form, and the two
    // must stay alike.
    return QStringLiteral("box %1 %2 %3").arg(box_kind(box.kind), quoted(box.title), quoted(box.text));
}

QString describe(const RecordedFileDialog& dialog)
{
    return QStringLiteral("file dialog %1 in %2 for %3").arg(quoted(dialog.title), quoted(dialog.folder), quoted(dialog.filter));
}

// Standard output of the program, kept per scenario so expect-stdout can read it.
class CapturedOutput {
public:
    // From here on std::cout writes into buffer_. buffer_ is declared before previous_ because its
    // stream buffer is needed while previous_ is initialised.
    CapturedOutput() : previous_(std::cout.rdbuf(buffer_.rdbuf())) {}
    // Puts the real buffer back before buffer_ is destroyed; otherwise std::cout would go on
    // writing into freed memory.
    ~CapturedOutput() { std::cout.rdbuf(previous_); }
    // A final newline leaves an empty last entry: "a" and a newline give the entries "a" and "".
    QStringList lines() const { return QString::fromStdString(buffer_.str()).split(QLatin1Char('\n')); }
    // A line of the scenario's own: on the real standard output, and among the lines
    // expect-stdout reads.
    void write_line(const QString& line)
    {
        const std::string text = line.toStdString() + '\n';
        buffer_ << text;
        // std::cout is diverted, so the real output is reached through a second stream on the
        // saved buffer.
        std::ostream(previous_) << text << std::flush;
    }

private:
    std::ostringstream buffer_;
    std::streambuf* previous_;
};

// One run of a script: its folders, the recording services, and the window once a step needs it.
// Members are set up in the order of their declaration, so temporary_home_ comes before home_,
// which takes its path, and home_ before the two folders worked out from it.
class Scenario {
public:
    // An empty home_folder selects the temporary folder, which QTemporaryDir deletes with the
    // scenario; a given one is left in place. The date and the seed are fixed, so a script meets
    // the same day and the same generator sequence in each run.
    explicit Scenario(const QString& home_folder)
        : home_(home_folder.isEmpty() ? temporary_home_.path() : home_folder), clock_(QDate(2026, 3, 15)),
          random_(20260315), program_dir_(home_.filePath(QStringLiteral("program"))),
          documents_dir_(home_.filePath(QStringLiteral("Documents")))
    {
        // Only the program folder is made here; Documents appears when a put step or the program
        // makes it.
        QDir().mkpath(program_dir_);
        // The clipboard belongs to the application, which outlives a scenario, so text copied in
        // an earlier one would otherwise satisfy expect-clipboard here.
        QApplication::clipboard()->clear();
    }

    // Copies the Documents folder, as the scenario left it, to the folder given; an earlier
    // copy there is replaced.
    void keep_documents(const QString& folder) const
    {
        namespace fs = std::filesystem;
        const fs::path target = folder.toStdU16String();
        std::error_code error;
        fs::remove_all(target, error);
        fs::create_directories(target, error);
        // A script that never wrote to Documents leaves an empty target folder rather than an
        // error. Trouble with the copy is printed and does not change the scenario's result.
        if (QFileInfo::exists(documents_dir_))
            fs::copy(fs::path(documents_dir_.toStdU16String()), target, fs::copy_options::recursive, error);
        if (error)
            std::cerr << "cannot keep the Documents folder in " << target.string() << ": " << error.message() << std::endl;
    }

    ~Scenario()
    {
        // The window goes first, while the dialogs, shell and output it works with still exist,
        // and the events left over from closing it are handled before they go too.
        app_.reset();
        QApplication::processEvents();
    }

    // Runs one step in one of two groups. The commands down to remove work on files, queues and
    // recorded requests and return at once, so they neither open the window nor look for
    // unexpected dialogs. The rest need app_, and a step that passes there still fails if a
    // question or file dialog came up for which nothing was queued.
    std::optional<StepFailure> run(const ScenarioStep& step)
    {
        const QString& c = step.command;
        if (c == QLatin1String("install"))
            return install(step);
        if (c == QLatin1String("put"))
            return put(step);
        if (c == QLatin1String("expect-file"))
            return expect_file(step);
        if (c == QLatin1String("expect-missing"))
            return expect_missing(step);
        if (c == QLatin1String("expect-folder"))
            return expect_folder(step);
        if (c == QLatin1String("expect-record"))
            return expect_record(step);
        if (c == QLatin1String("expect-records"))
            return expect_records(step);
        if (c == QLatin1String("expect-pdf"))
            return expect_pdf(step);
        if (c == QLatin1String("expect-record-matches"))
            return expect_record_matches(step);
        if (c == QLatin1String("answer"))
            return answer(step);
        if (c == QLatin1String("expect-box"))
            return expect_box(step);
        if (c == QLatin1String("expect-no-box"))
            return expect_no_box();
        if (c == QLatin1String("choose-file"))
            return choose_file(step);
        if (c == QLatin1String("expect-file-dialog"))
            return expect_file_dialog(step);
        if (c == QLatin1String("expect-stdout"))
            return expect_stdout(step);
        if (c == QLatin1String("expect-print") || c == QLatin1String("expect-open"))
            return expect_shell(step);
        if (c == QLatin1String("shell-fails"))
            return shell_fails(step);
        if (c == QLatin1String("expect-compose"))
            return expect_compose(step);
        if (c == QLatin1String("expect-no-compose"))
            return expect_no_compose();
        if (c == QLatin1String("mail-attaches"))
            return mail_attaches(step);
        if (c == QLatin1String("remove"))
            return remove(step);

        // The first window step opens the window, so files and install settings it should find at
        // its start must be written before. An unknown command comes this way too and is refused
        // at the end of the chain.
        if (!app_)
            start();
        std::optional<StepFailure> failure;
        // start() above has done the work; the command exists to open the window with no other
        // effect. On a window already open the step does nothing.
        if (c == QLatin1String("start"))
            failure = std::nullopt;
        else if (c == QLatin1String("login"))
            failure = login(step);
        else if (c == QLatin1String("menu"))
            failure = menu(step);
        else if (c == QLatin1String("set"))
            failure = set(step);
        else if (c == QLatin1String("type"))
            failure = type(step);
        else if (c == QLatin1String("leave"))
            failure = leave(step);
        else if (c == QLatin1String("click"))
            failure = click(step);
        else if (c == QLatin1String("expect"))
            failure = expect(step);
        else if (c == QLatin1String("expect-screen"))
            failure = expect_screen(step);
        else if (c == QLatin1String("expect-focus"))
            failure = expect_focus(step);
        else if (c == QLatin1String("expect-colour"))
            failure = expect_colour(step);
        else if (c == QLatin1String("expect-menubar"))
            failure = expect_menubar(step);
        else if (c == QLatin1String("expect-title"))
            failure = expect_title(step);
        else if (c == QLatin1String("expect-size"))
            failure = expect_size(step);
        else if (c == QLatin1String("expect-geometry"))
            failure = expect_geometry(step);
        else if (c == QLatin1String("expect-cursor"))
            failure = expect_cursor(step);
        else if (c == QLatin1String("expect-scroll"))
            failure = expect_scroll(step);
        else if (c == QLatin1String("show"))
            failure = show(step);
        else if (c == QLatin1String("screenshot"))
            failure = screenshot(step);
        else if (c == QLatin1String("expect-clipboard"))
            failure = expect_clipboard(step);
        else if (c == QLatin1String("expect-pause"))
            failure = expect_pause(step);
        else
            return StepFailure{QStringLiteral("a known command"), quoted(c)};
        if (failure)
            return failure;
        if (auto unexpected = unexpected_question())
            return unexpected;
        return unexpected_file_dialog();
    }

private:
    // --- Before the window -------------------------------------------------------------
    std::optional<StepFailure> install(const ScenarioStep& step)
    {
        // Refused once the window is open, as the settings are meant to be there when MainApp is
        // made.
        if (app_)
            return StepFailure{QStringLiteral("install before the window starts"), QStringLiteral("a started window")};
        // WriteOnly empties an earlier file, so a second install step replaces the settings of the
        // first. Each argument becomes one line below the section heading, as written.
        QFile file(QDir(program_dir_).filePath(QStringLiteral("velmora-install.ini")));
        if (!file.open(QIODevice::WriteOnly))
            return StepFailure{QStringLiteral("a writable program folder"), file.errorString()};
        file.write("[initial-passwords]\n");
        for (const QString& setting : step.arguments)
            file.write(setting.toUtf8() + "\n");
        return std::nullopt;
    }

    // Expected texts may name the scenario's folders as <program> and <documents>.
    QString with_folders(QString text) const
    {
        // For example "<documents>/Velmora/a.csv" becomes the path in this scenario's home, which
        // differs from run to run when the home is temporary.
        return text.replace(QStringLiteral("<program>"), program_dir_).replace(QStringLiteral("<documents>"), documents_dir_);
    }

    QString velmora_path(const QString& relative) const
    {
        // The fixed "Velmora/" prefix makes the argument relative whatever it is: "lists/a.csv"
        // and "/lists/a.csv" both end up under Documents. A caller that takes absolute paths, as
        // choose_file does, has to test for them first.
        return QDir(documents_dir_).filePath(QStringLiteral("Velmora/") + relative);
    }

    // put PATH [cp1252|utf8-bom] [crlf] <<END: the text as UTF-8, as Windows-1252 or as UTF-8
    // after a byte-order mark, its lines ended by LF or by CR LF.
    std::optional<StepFailure> put(const ScenarioStep& step)
    {
        const auto form_failure = [&step] {
            return StepFailure{QStringLiteral("put PATH [cp1252|utf8-bom] [crlf] <<END ... END"),
                step.arguments.join(QLatin1Char(' '))};
        };
        // Options are taken from both ends: crlf from the back, then an encoding from the front,
        // and anything left is an error. "a.csv cp1252 crlf" gives both; "a.csv crlf cp1252" takes
        // crlf as the encoding, leaves cp1252 over and is refused. With no arguments, mid(1) is an
        // empty list.
        QStringList options = step.arguments.mid(1);
        const bool crlf = !options.isEmpty() && options.back() == QLatin1String("crlf");
        if (crlf)
            options.removeLast();
        const QString encoding = options.isEmpty() ? QString() : options.takeFirst();
        if (step.arguments.isEmpty() || !step.content || !options.isEmpty()
            || !(encoding.isEmpty() || encoding == QLatin1String("cp1252") || encoding == QLatin1String("utf8-bom")))
            return form_failure();
        QString text = *step.content;
        if (crlf)
            text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        QByteArray bytes;
        if (encoding == QLatin1String("cp1252")) {
            const auto encoded = windows_1252(text);
            if (!encoded)
                return StepFailure{QStringLiteral("text that Windows-1252 can write"), *step.content};
            bytes = *encoded;
        } else {
            // The mark is put in front as bytes, since text.toUtf8() writes none of its own.
            bytes = (encoding == QLatin1String("utf8-bom") ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
        }
        const QString path = velmora_path(step.arguments[0]);
        // Missing folders are made on the way, so a put step can be the first to use one.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return StepFailure{QStringLiteral("a writable ") + path, file.errorString()};
        file.write(bytes);
        return std::nullopt;
    }

    // remove PATH: a file under Documents/Velmora goes away, as a user might delete it.
    std::optional<StepFailure> remove(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("remove PATH"), step.arguments.join(QLatin1Char(' '))};
        // QFile::remove fails when nothing is there, so the step also notices a file that the
        // program was expected to write and did not.
        if (!QFile::remove(velmora_path(step.arguments[0])))
            return StepFailure{QStringLiteral("a file to remove at ") + step.arguments[0], QStringLiteral("none removed")};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_file(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1 || !step.content)
            return StepFailure{QStringLiteral("expect-file PATH <<END ... END"), step.arguments.join(QLatin1Char(' '))};
        QFile file(velmora_path(step.arguments[0]));
        if (!file.open(QIODevice::ReadOnly))
            return StepFailure{QStringLiteral("file ") + step.arguments[0], QStringLiteral("no such file")};
        // The file is opened without text mode, so a CR before an LF stays and must be matched.
        const QString content = QString::fromUtf8(file.readAll());
        if (content != *step.content)
            return StepFailure{QStringLiteral("content\n") + *step.content + QLatin1Char('\n'),
                QStringLiteral("content\n") + content + QLatin1Char('\n')};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_missing(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-missing PATH"), step.arguments.join(QLatin1Char(' '))};
        if (QFileInfo::exists(velmora_path(step.arguments[0])))
            return StepFailure{QStringLiteral("no file ") + step.arguments[0], QStringLiteral("the file exists")};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_folder(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-folder PATH"), step.arguments.join(QLatin1Char(' '))};
        if (!QFileInfo(velmora_path(step.arguments[0])).isDir())
            return StepFailure{QStringLiteral("a folder ") + step.arguments[0], QStringLiteral("no folder")};
        return std::nullopt;
    }

    // Reads a JSON list afresh from disk on each call, so the checks see what the program has
    // stored by then. records is set only on success.
    std::optional<StepFailure> read_records(const QString& relative, QJsonArray& records)
    {
        QFile file(velmora_path(relative));
        if (!file.open(QIODevice::ReadOnly))
            return StepFailure{QStringLiteral("file ") + relative, QStringLiteral("no such file")};
        // Broken JSON gives a null document, which is not an array and so is reported as no list.
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (!document.isArray())
            return StepFailure{relative + QStringLiteral(" holding a list"), QStringLiteral("no list")};
        records = document.array();
        return std::nullopt;
    }

    // expect-record PATH INDEX KEY "VALUE": a value of one stored record; a VALUE ending in
    // "*" asks only for its beginning (for password hashes).
    std::optional<StepFailure> expect_record(const ScenarioStep& step)
    {
        if (step.arguments.size() != 4)
            return StepFailure{QStringLiteral("expect-record PATH INDEX KEY \"VALUE\""), step.arguments.join(QLatin1Char(' '))};
        QJsonArray records;
        if (auto failure = read_records(step.arguments[0], records))
            return failure;
        const int index = step.arguments[1].toInt();
        const QString expected = step.arguments[2] + QLatin1Char(' ') + quoted(step.arguments[3]);
        // The range is tested before records[index], which needs an index inside the array; with 2
        // records, 0 and 1 are accepted.
        if (index < 0 || index >= records.size())
            return StepFailure{QStringLiteral("record %1 %2").arg(index).arg(expected), QStringLiteral("%1 records").arg(records.size())};
        // An entry that is no object gives an empty one, and a missing key an undefined value, so
        // both end as the "(no text value)" below, as a number or null does.
        const QJsonValue value = records[index].toObject().value(step.arguments[2]);
        const QString seen = value.isString() ? value.toString() : QStringLiteral("(no text value)");
        const QString& wanted = step.arguments[3];
        // "ab*" matches "ab" and "abc"; without the star the value must be equal throughout.
        const bool matches = wanted.endsWith(QLatin1Char('*')) ? seen.startsWith(wanted.chopped(1)) : seen == wanted;
        if (!matches)
            return StepFailure{QStringLiteral("record %1 %2").arg(index).arg(expected),
                QStringLiteral("record %1 %2 %3").arg(index).arg(step.arguments[2], quoted(seen))};
        return std::nullopt;
    }

    // expect-record-matches PATH INDEX KEY "PATTERN": a stored value matches the whole
    // regular expression (for values drawn at random).
    std::optional<StepFailure> expect_record_matches(const ScenarioStep& step)
    {
        if (step.arguments.size() != 4)
            return StepFailure{QStringLiteral("expect-record-matches PATH INDEX KEY \"PATTERN\""),
                step.arguments.join(QLatin1Char(' '))};
        QJsonArray records;
        if (auto failure = read_records(step.arguments[0], records))
            return failure;
        const int index = step.arguments[1].toInt();
        const QString expected = QStringLiteral("record %1 %2 matching %3").arg(index).arg(step.arguments[2], quoted(step.arguments[3]));
        if (index < 0 || index >= records.size())
            return StepFailure{expected, QStringLiteral("%1 records").arg(records.size())};
        const QJsonValue value = records[index].toObject().value(step.arguments[2]);
        const QString seen = value.isString() ? value.toString() : QStringLiteral("(no text value)");
        // The anchors enclose the whole pattern: "a|b" matches "a" or "b" but not "ab".
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(step.arguments[3]));
        // An invalid pattern would match nothing and look like a wrong value, so it gets a message
        // of its own.
        if (!pattern.isValid())
            return StepFailure{QStringLiteral("a valid pattern"), pattern.errorString()};
        if (!pattern.match(seen).hasMatch())
            return StepFailure{expected, QStringLiteral("record %1 %2 %3").arg(index).arg(step.arguments[2], quoted(seen))};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_records(const ScenarioStep& step)
    {
        if (step.arguments.size() != 2)
            return StepFailure{QStringLiteral("expect-records PATH COUNT"), step.arguments.join(QLatin1Char(' '))};
        QJsonArray records;
        if (auto failure = read_records(step.arguments[0], records))
            return failure;
        if (QString::number(records.size()) != step.arguments[1])
            return StepFailure{step.arguments[1] + QStringLiteral(" records"), QStringLiteral("%1 records").arg(records.size())};
        return std::nullopt;
    }

    // expect-pdf PATH PAGES: a PDF file that reads back with that many pages.
    std::optional<StepFailure> expect_pdf(const ScenarioStep& step)
    {
        if (step.arguments.size() != 2)
            return StepFailure{QStringLiteral("expect-pdf PATH PAGES"), step.arguments.join(QLatin1Char(' '))};
        const QString path = velmora_path(step.arguments[0]);
        if (!QFileInfo::exists(path))
            return StepFailure{QStringLiteral("file ") + step.arguments[0], QStringLiteral("no such file")};
        // Silences the messages Poppler prints while parsing; a file it cannot read is reported by
        // the null document below instead.
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
        if (!document)
            return StepFailure{step.arguments[0] + QStringLiteral(" a PDF file"), QStringLiteral("no PDF")};
        const QString pages = QString::number(document->numPages());
        if (pages != step.arguments[1])
            return StepFailure{step.arguments[1] + QStringLiteral(" pages"), pages + QStringLiteral(" pages")};
        return std::nullopt;
    }

    // --- Boxes and output ----------------------------------------------------------------
    std::optional<StepFailure> answer(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1
            || (step.arguments[0] != QLatin1String("yes") && step.arguments[0] != QLatin1String("no")))
            return StepFailure{QStringLiteral("answer yes|no"), step.arguments.join(QLatin1Char(' '))};
        // The answer waits in the queue for a later question, so this step comes before the one
        // that asks.
        dialogs_.queue_answer(step.arguments[0] == QLatin1String("yes"));
        return std::nullopt;
    }

    std::optional<StepFailure> expect_box(const ScenarioStep& step)
    {
        if (step.arguments.size() != 3)
            return StepFailure{QStringLiteral("expect-box KIND \"TITLE\" \"TEXT\""), step.arguments.join(QLatin1Char(' '))};
        const QString expected = QStringLiteral("box %1 %2 %3")
                                     .arg(step.arguments[0], quoted(with_folders(step.arguments[1])),
                                         quoted(with_folders(step.arguments[2])));
        // Boxes are checked in the order they appeared, one for each expect-box, with
        // checked_boxes_ as the index of the next. The bound is tested first because that index
        // may equal the number of boxes.
        if (checked_boxes_ >= dialogs_.boxes.size())
            return StepFailure{expected, QStringLiteral("no box")};
        const RecordedBox& box = dialogs_.boxes[checked_boxes_++];
        if (describe(box) != expected)
            return StepFailure{expected, describe(box)};
        return std::nullopt;
    }

    // Looks at the next unchecked box without moving past it. Boxes that no step checks do not
    // fail a script on their own; this step is what rules them out.
    std::optional<StepFailure> expect_no_box()
    {
        if (checked_boxes_ < dialogs_.boxes.size())
            return StepFailure{QStringLiteral("no box"), describe(dialogs_.boxes[checked_boxes_])};
        return std::nullopt;
    }

    std::optional<StepFailure> unexpected_question()
    {
        if (dialogs_.unexpected_questions.empty())
            return std::nullopt;
        // Copied, because clearing the list would leave a reference to its first entry dangling.
        const RecordedBox box = dialogs_.unexpected_questions.front();
        dialogs_.unexpected_questions.clear();
        return StepFailure{QStringLiteral("an answer queued"), QStringLiteral("question %1 %2").arg(quoted(box.title), quoted(box.text))};
    }

    // choose-file "PATH": the file the next file dialog answers with; a relative PATH lies
    // under Documents/Velmora, "" cancels the dialog.
    std::optional<StepFailure> choose_file(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("choose-file \"PATH\""), step.arguments.join(QLatin1Char(' '))};
        const QString path = with_folders(step.arguments[0]);
        // The empty path has to be kept empty: under Velmora it would name the folder and no
        // longer cancel.
        dialogs_.chosen_files.push_back(path.isEmpty() || QDir::isAbsolutePath(path) ? path : velmora_path(path));
        return std::nullopt;
    }

    // expect-file-dialog "TITLE" "FOLDER" "FILTER": the next file dialog not yet checked.
    std::optional<StepFailure> expect_file_dialog(const ScenarioStep& step)
    {
        if (step.arguments.size() != 3)
            return StepFailure{QStringLiteral("expect-file-dialog \"TITLE\" \"FOLDER\" \"FILTER\""),
                step.arguments.join(QLatin1Char(' '))};
        const QString expected = describe(RecordedFileDialog{with_folders(step.arguments[0]),
            with_folders(step.arguments[1]), with_folders(step.arguments[2])});
        if (checked_file_dialogs_ >= dialogs_.file_dialogs.size())
            return StepFailure{expected, QStringLiteral("no file dialog")};
        const QString seen = describe(dialogs_.file_dialogs[checked_file_dialogs_++]);
        if (seen != expected)
            return StepFailure{expected, seen};
        return std::nullopt;
    }

    // Reports the first dialog for which no file had been chosen and drops the others. Its text is
    // made before the list is cleared.
    std::optional<StepFailure> unexpected_file_dialog()
    {
        if (dialogs_.unexpected_file_dialogs.empty())
            return std::nullopt;
        const QString seen = describe(dialogs_.unexpected_file_dialogs.front());
        dialogs_.unexpected_file_dialogs.clear();
        return StepFailure{QStringLiteral("a file chosen for it"), seen};
    }

    std::optional<StepFailure> expect_stdout(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-stdout \"LINE\""), step.arguments.join(QLatin1Char(' '))};
        const QStringList lines = output_.lines();
        const QString expected = with_folders(step.arguments[0]);
        // The whole line must be equal, anywhere in the output since the scenario began. Nothing
        // is used up, so the order of lines is not checked and a second expect-stdout finds the
        // same line again.
        if (!lines.contains(expected))
            return StepFailure{QStringLiteral("standard output line ") + quoted(expected),
                QStringLiteral("lines ") + quoted(lines.join(QStringLiteral("\" \"")))};
        return std::nullopt;
    }

    // Serves expect-print and expect-open, told apart by the command. A request that matches is
    // removed, so printing a file twice needs two steps to account for both; requests may be
    // checked in a different order than they came.
    std::optional<StepFailure> expect_shell(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{step.command + QStringLiteral(" PATH"), step.arguments.join(QLatin1Char(' '))};
        const bool print = step.command == QLatin1String("expect-print");
        QStringList& requests = print ? shell_.printed : shell_.opened;
        // Both paths are cleaned before comparing, so a doubled slash or a "." part makes no
        // difference.
        const QString expected = QDir::cleanPath(velmora_path(step.arguments[0]));
        for (qsizetype i = 0; i < requests.size(); ++i) {
            if (QDir::cleanPath(requests[i]) == expected) {
                requests.removeAt(i);
                return std::nullopt;
            }
        }
        return StepFailure{(print ? QStringLiteral("print ") : QStringLiteral("open ")) + expected,
            QStringLiteral("requests ") + quoted(requests.join(QStringLiteral("\" \"")))};
    }

    // expect-compose "TO" "SUBJECT" "BODY" "ATTACHMENT": the last message handed to the mail
    // program; every request until then counts as checked.
    std::optional<StepFailure> expect_compose(const ScenarioStep& step)
    {
        if (step.arguments.size() != 4)
            return StepFailure{QStringLiteral("expect-compose \"TO\" \"SUBJECT\" \"BODY\" \"ATTACHMENT\""),
                step.arguments.join(QLatin1Char(' '))};
        const auto describe_message = [](const QStringList& parts) {
            QStringList shown;
            for (const QString& part : parts)
                shown.append(quoted(part));
            return QStringLiteral("compose ") + shown.join(QLatin1Char(' '));
        };
        const QString expected = describe_message({step.arguments[0], step.arguments[1], step.arguments[2],
            with_folders(step.arguments[3])});
        if (shell_.composed.empty())
            return StepFailure{expected, QStringLiteral("no compose request")};
        // Taken as a copy because the list is cleared next. It is cleared even when the message
        // turns out wrong, and earlier messages go with the last one unread.
        const MailMessage last = shell_.composed.back();
        shell_.composed.clear();
        const QString seen = describe_message({last.to, last.subject, last.body, last.attachment});
        if (seen != expected)
            return StepFailure{expected, seen};
        return std::nullopt;
    }

    // expect-no-compose: no message went to the mail program since the last expect-compose.
    std::optional<StepFailure> expect_no_compose()
    {
        if (shell_.composed.empty())
            return std::nullopt;
        const MailMessage& last = shell_.composed.back();
        return StepFailure{QStringLiteral("no compose request"),
            QStringLiteral("compose %1 %2").arg(quoted(last.to), quoted(last.subject))};
    }

    // mail-attaches yes|no: the mail program takes the attachment (the start), or opens the
    // message without it, as a mailto: link does.
    std::optional<StepFailure> mail_attaches(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1 || (step.arguments[0] != QLatin1String("yes") && step.arguments[0] != QLatin1String("no")))
            return StepFailure{QStringLiteral("mail-attaches yes|no"), step.arguments.join(QLatin1Char(' '))};
        shell_.composed_as = step.arguments[0] == QLatin1String("yes") ? ComposedMessage::WithAttachment
                                                                       : ComposedMessage::WithoutAttachment;
        return std::nullopt;
    }

    // shell-fails "TEXT": every later print, open or compose request fails with that text; an
    // empty text lets them succeed again.
    std::optional<StepFailure> shell_fails(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("shell-fails \"TEXT\""), step.arguments.join(QLatin1Char(' '))};
        shell_.failure = step.arguments[0];
        return std::nullopt;
    }

    // --- The window ------------------------------------------------------------------------
    void start()
    {
        // The window works with the scenario's own dialogs, shell and clock, which is how the
        // steps see what it did. Password hashing runs at its lowest cost, which keeps logins
        // quick.
        MainAppServices services{dialogs_, shell_, clock_, random_, program_dir_.toStdU16String(),
            documents_dir_.toStdU16String(), PasswordHasher::Cost::Minimum, [this] { closed_ = true; }};
        app_ = std::make_unique<MainApp>(std::move(services));
        app_->show();
        app_->activateWindow();
        // Typing and focus checks depend on an active window, as QApplication::focusWidget() is
        // null without one. Failure to get it is only printed, and the steps go on.
        if (!QTest::qWaitForWindowExposed(app_.get()) || !QTest::qWaitForWindowActive(app_.get()))
            std::cerr << "the window was not shown as the active window" << std::endl;
        settle();
    }

    // Handles the events now waiting, so that the next check sees their effect; it does not wait
    // for timers that are due later.
    static void settle() { QApplication::processEvents(); }

    // Needs an open window: run() opens it before the steps that come here.
    QWidget* widget(const QString& name) const { return app_->ui->find_widget(name); }

    // Shared start of the widget steps. The count includes the widget's name, so expect-geometry
    // asks for 5: name, x, y, width and height. The widget found may be hidden or of the wrong
    // kind; the caller tests for that where it matters.
    std::optional<StepFailure> need_widget(const ScenarioStep& step, qsizetype arguments, QWidget*& found)
    {
        if (step.arguments.size() != arguments)
            return StepFailure{QStringLiteral("%1 arguments").arg(arguments), step.arguments.join(QLatin1Char(' '))};
        found = widget(step.arguments[0]);
        if (!found)
            return StepFailure{QStringLiteral("a widget named ") + step.arguments[0], QStringLiteral("none")};
        return std::nullopt;
    }

    std::optional<StepFailure> login(const ScenarioStep& step)
    {
        if (step.arguments.size() != 2)
            return StepFailure{QStringLiteral("login USER PASSWORD"), step.arguments.join(QLatin1Char(' '))};
        // The qualified call takes QLineEdit's setText in place of one that the field's class may
        // define. The fields are filled directly, and press then clicks the button as a user
        // would.
        app_->ui->tb01->QLineEdit::setText(step.arguments[0]);
        app_->ui->tb02->QLineEdit::setText(step.arguments[1]);
        return press(app_->ui->loginb);
    }

    // A click on a hidden or disabled button could be lost without a sign, so both states are
    // turned into a failure with the button's name. Both take in the parents: a button on a screen
    // not shown counts as hidden.
    std::optional<StepFailure> press(QWidget* button)
    {
        if (!button->isVisible())
            return StepFailure{button->objectName() + QStringLiteral(" shown"), QStringLiteral("it is not shown")};
        if (!button->isEnabled())
            return StepFailure{button->objectName() + QStringLiteral(" enabled"), QStringLiteral("it is disabled")};
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return std::nullopt;
    }

    std::optional<StepFailure> menu(const ScenarioStep& step)
    {
        if (step.arguments.size() != 2)
            return StepFailure{QStringLiteral("menu \"CASCADE\" \"ITEM\""), step.arguments.join(QLatin1Char(' '))};
        QMenuBar* bar = app_->ui->menubar;
        // The bar must be installed in the window as well as visible; expect-menubar uses the same
        // test.
        if (app_->menuWidget() != bar || !bar->isVisible())
            return StepFailure{QStringLiteral("the menu bar shown"), QStringLiteral("no menu bar")};
        for (QAction* cascade : bar->actions()) {
            // Texts are compared as stored, an "&" for a shortcut included. An entry without a
            // submenu is passed over, as it has no items to search.
            if (cascade->text() != step.arguments[0] || !cascade->menu())
                continue;
            for (QAction* item : cascade->menu()->actions()) {
                if (item->text() == step.arguments[1]) {
                    // Runs the item's action without opening the cascade. The step returns right
                    // after it, since the action may have changed the menus being walked.
                    item->trigger();
                    settle();
                    return std::nullopt;
                }
            }
        }
        return StepFailure{QStringLiteral("menu item %1 %2").arg(quoted(step.arguments[0]), quoted(step.arguments[1])),
            QStringLiteral("none")};
    }

    std::optional<StepFailure> set(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 2, target))
            return failure;
        const QString& text = step.arguments[1];
        if (auto* entry = qobject_cast<QLineEdit*>(target)) {
            // setText would write into a read-only field as well, so that state is tested here.
            // Unlike type, this step neither moves the focus nor asks that the widget be visible.
            if (entry->isReadOnly())
                return StepFailure{step.arguments[0] + QStringLiteral(" editable"), QStringLiteral("it is read-only")};
            if (auto* own = qobject_cast<Entry*>(entry))
                own->set(text);
            else
                entry->setText(text);
        } else if (auto* combo = qobject_cast<Combobox*>(target)) {
            combo->set(text);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(target)) {
            // The insertion point ends after the text, as after typing or pasting it.
            box->setPlainText(text);
            box->moveCursor(QTextCursor::End);
        } else {
            return StepFailure{QStringLiteral("an entry, drop-down or text box"), target->metaObject()->className()};
        }
        settle();
        return std::nullopt;
    }

    // Focus is given as the Tab key gives it, which in a plain QLineEdit selects the whole text,
    // so typing replaces it. A widget that has the focus already is left alone, and a second type
    // step goes on where the first stopped.
    void give_focus(QWidget* target)
    {
        if (QApplication::focusWidget() != target) {
            target->setFocus(Qt::TabFocusReason);
            settle();
        }
    }

    std::optional<StepFailure> type(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 2, target))
            return failure;
        if (!target->isVisible())
            return StepFailure{step.arguments[0] + QStringLiteral(" shown"), QStringLiteral("it is not shown")};
        give_focus(target);
        // A text of a, b and a newline is sent as the keys a, b and Return. Each key goes to
        // target itself, even if an earlier one has moved the focus.
        for (const QChar c : step.arguments[1]) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClicks(target, QString(c));
        }
        settle();
        return std::nullopt;
    }

    std::optional<StepFailure> leave(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 1, target))
            return failure;
        if (!target->isVisible())
            return StepFailure{step.arguments[0] + QStringLiteral(" shown"), QStringLiteral("it is not shown")};
        give_focus(target);
        // The widget needs the focus before Tab can take it away, and losing it is what sets off
        // work done on leaving a field.
        QTest::keyClick(target, Qt::Key_Tab);
        settle();
        return std::nullopt;
    }

    std::optional<StepFailure> click(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 1, target))
            return failure;
        return press(target);
    }

    // The text a user reads in the widget, used by expect and show. The casts run in order and the
    // first that fits decides, so PlainText is tried before QPlainTextEdit.
    static QString shown_text(QWidget* target)
    {
        if (auto* entry = qobject_cast<QLineEdit*>(target))
            return entry->text();
        if (auto* combo = qobject_cast<Combobox*>(target))
            return combo->get();
        if (auto* box = qobject_cast<PlainText*>(target))
            return box->toPlainText();
        if (auto* box = qobject_cast<QPlainTextEdit*>(target))
            return box->toPlainText();
        if (auto* text = qobject_cast<QTextEdit*>(target))
            return text->toPlainText();
        if (auto* label = qobject_cast<QLabel*>(target))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            return button->text();
        // A sentence in place of an empty text, so that expecting "" of such a widget fails.
        return QStringLiteral("(a %1 shows no text)").arg(QString::fromLatin1(target->metaObject()->className()));
    }

    std::optional<StepFailure> expect(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 2, target))
            return failure;
        const QString expected = with_folders(step.arguments[1]);
        const QString seen = shown_text(target);
        if (seen != expected)
            return StepFailure{step.arguments[0] + QLatin1Char(' ') + quoted(expected),
                step.arguments[0] + QLatin1Char(' ') + quoted(seen)};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_screen(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-screen N"), step.arguments.join(QLatin1Char(' '))};
        // Screens are counted from 0, so "expect-screen 2" asks for the third page of tabWidget.
        const QString seen = QString::number(app_->ui->tabWidget->currentIndex());
        if (seen != step.arguments[0])
            return StepFailure{QStringLiteral("screen ") + step.arguments[0], QStringLiteral("screen ") + seen};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_focus(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 1, target))
            return failure;
        QWidget* focused = QApplication::focusWidget();
        // No focus at all is a failure too and is reported as "nothing"; need_widget has made sure
        // that target is not null.
        if (focused != target)
            return StepFailure{QStringLiteral("focus on ") + step.arguments[0],
                QStringLiteral("focus on ") + (focused ? focused->objectName() : QStringLiteral("nothing"))};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_colour(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 2, target))
            return failure;
        const QString seen = text_colour_name(target);
        if (seen != step.arguments[1])
            return StepFailure{step.arguments[0] + QStringLiteral(" in ") + step.arguments[1],
                step.arguments[0] + QStringLiteral(" in ") + seen};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_menubar(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-menubar shown|hidden"), step.arguments.join(QLatin1Char(' '))};
        const bool shown = app_->menuWidget() == app_->ui->menubar && app_->ui->menubar->isVisible();
        const QString seen = shown ? QStringLiteral("shown") : QStringLiteral("hidden");
        if (seen != step.arguments[0])
            return StepFailure{QStringLiteral("menu bar ") + step.arguments[0], QStringLiteral("menu bar ") + seen};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_title(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-title \"TEXT\""), step.arguments.join(QLatin1Char(' '))};
        if (app_->windowTitle() != step.arguments[0])
            return StepFailure{QStringLiteral("title ") + quoted(step.arguments[0]), QStringLiteral("title ") + quoted(app_->windowTitle())};
        return std::nullopt;
    }

    // expect-size W H: the window's size, fixed in both directions.
    std::optional<StepFailure> expect_size(const ScenarioStep& step)
    {
        if (step.arguments.size() != 2)
            return StepFailure{QStringLiteral("expect-size W H"), step.arguments.join(QLatin1Char(' '))};
        const QString expected = QStringLiteral("fixed %1 x %2").arg(step.arguments[0], step.arguments[1]);
        // Equal limits leave no room to resize. A window of 800 by 600 with unequal limits is seen
        // as "resizable 800 x 600" and fails "expect-size 800 600".
        const bool fixed = app_->minimumSize() == app_->maximumSize();
        const QString seen = QStringLiteral("%1 %2 x %3")
                                 .arg(fixed ? QStringLiteral("fixed") : QStringLiteral("resizable"))
                                 .arg(app_->width())
                                 .arg(app_->height());
        if (seen != expected)
            return StepFailure{expected, seen};
        return std::nullopt;
    }

    // What a widget shows against what was expected, both after the same words.
    static std::optional<StepFailure> compared(const QString& words, const QString& expected, const QString& seen)
    {
        if (seen == expected)
            return std::nullopt;
        return StepFailure{words + expected, words + seen};
    }

    // expect-geometry WIDGET X Y W H: the widget's place in the window's area below the menu
    // bar (the central widget), which stays the same whether the menu bar shows or not.
    std::optional<StepFailure> expect_geometry(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 5, target))
            return failure;
        QWidget* area = app_->centralWidget();
        // mapTo wants an ancestor of the widget, so the central widget itself is set to 0 0, and
        // other widgets must lie inside it.
        const QPoint origin = target == area ? QPoint(0, 0) : target->mapTo(area, QPoint(0, 0));
        const QString seen = QStringLiteral("%1 %2 %3 %4").arg(origin.x()).arg(origin.y()).arg(target->width()).arg(target->height());
        return compared(step.arguments[0] + QStringLiteral(" at "), step.arguments.mid(1).join(QLatin1Char(' ')), seen);
    }

    // expect-cursor WIDGET N: where the insertion point of an entry stands, which decides
    // the part of a long text that the field shows (0: its beginning).
    std::optional<StepFailure> expect_cursor(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 2, target))
            return failure;
        auto* entry = qobject_cast<QLineEdit*>(target);
        if (!entry)
            return StepFailure{QStringLiteral("an entry"), target->metaObject()->className()};
        return compared(step.arguments[0] + QStringLiteral(" cursor at "), step.arguments[1],
            QString::number(entry->cursorPosition()));
    }

    // expect-scroll WIDGET MIN MAX: the range of a scroll bar, or of an instruction box's bar.
    std::optional<StepFailure> expect_scroll(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 3, target))
            return failure;
        // The first cast gives null for an InstructionBox, and the second then supplies its inner
        // bar. For a widget of neither kind bar stays null.
        QScrollBar* bar = qobject_cast<QScrollBar*>(target);
        if (auto* box = qobject_cast<InstructionBox*>(target))
            bar = box->scroll_bar();
        if (!bar)
            return StepFailure{QStringLiteral("a scroll bar or instruction box"), target->metaObject()->className()};
        return compared(step.arguments[0] + QStringLiteral(" scrolls "), step.arguments.mid(1).join(QLatin1Char(' ')),
            QStringLiteral("%1 %2").arg(bar->minimum()).arg(bar->maximum()));
    }

    // show WIDGET: the widget's text on standard output as "WIDGET: TEXT".
    std::optional<StepFailure> show(const ScenarioStep& step)
    {
        QWidget* target = nullptr;
        if (auto failure = need_widget(step, 1, target))
            return failure;
        // write_line sends the text past the capture, so it reaches the real output and a later
        // expect-stdout can find it.
        output_.write_line(step.arguments[0] + QStringLiteral(": ") + shown_text(target));
        return std::nullopt;
    }

    std::optional<StepFailure> screenshot(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("screenshot PATH"), step.arguments.join(QLatin1Char(' '))};
        // The path is used as given, so a relative one starts from the runner's working folder and
        // not from Documents/Velmora. The file's ending selects the picture format.
        if (!app_->grab().save(step.arguments[0]))
            return StepFailure{QStringLiteral("a picture saved at ") + step.arguments[0], QStringLiteral("no picture")};
        return std::nullopt;
    }

    std::optional<StepFailure> expect_clipboard(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-clipboard \"TEXT\""), step.arguments.join(QLatin1Char(' '))};
        const QString expected = with_folders(step.arguments[0]);
        const QString seen = QApplication::clipboard()->text();
        if (seen != expected)
            return StepFailure{QStringLiteral("clipboard ") + quoted(expected), QStringLiteral("clipboard ") + quoted(seen)};
        return std::nullopt;
    }

    // expect-pause SECONDS: the waits asked for since the last check, added up.
    std::optional<StepFailure> expect_pause(const ScenarioStep& step)
    {
        if (step.arguments.size() != 1)
            return StepFailure{QStringLiteral("expect-pause SECONDS"), step.arguments.join(QLatin1Char(' '))};
        const double seconds = std::chrono::duration<double>(clock_.paused).count();
        // Set back even when the check fails, so the next expect-pause counts from here.
        clock_.paused = std::chrono::milliseconds(0);
        // Whole seconds come out bare: 2000 ms gives "2" and 1500 ms gives "1.5", so "2.0" does
        // not match.
        const QString seen = QString::number(seconds);
        if (seen != step.arguments[0])
            return StepFailure{QStringLiteral("paused ") + step.arguments[0] + QStringLiteral(" s"),
                QStringLiteral("paused ") + seen + QStringLiteral(" s")};
        return std::nullopt;
    }

    QTemporaryDir temporary_home_;
    QDir home_;
    RecordingDialogs dialogs_;
    RecordingShell shell_;
    FixedClock clock_;
    std::mt19937_64 random_;
    QString program_dir_;
    QString documents_dir_;
    // Diverts std::cout for as long as the scenario lives, so scenarios have to run one after
    // another.
    CapturedOutput output_;
    // Null until the first window step; after that the same window stays until the scenario ends.
    std::unique_ptr<MainApp> app_;
    std::size_t checked_boxes_ = 0;
    std::size_t checked_file_dialogs_ = 0;
    bool closed_ = false;
};

}

// Returns the first failure, or nothing when the script passed. keep_folder and home_folder may be
// empty, which means no copy and a temporary home.
std::optional<ScenarioFailure> run_scenario(const ScenarioScript& script, const QString& keep_folder, const QString& home_folder)
{
    // A script that could not be read as steps fails before a folder or window is made.
    if (!script.error.isEmpty())
        return ScenarioFailure{script.error_line, QStringLiteral("a scenario line"), script.error};
    // An existing folder is refused because files left in it would spoil the fresh start. mkpath
    // runs only when nothing is there, and the failure carries 0 for its line, as it belongs to no
    // step.
    if (!home_folder.isEmpty() && (QFileInfo::exists(home_folder) || !QDir().mkpath(home_folder)))
        return ScenarioFailure{0, QStringLiteral("a home folder to make at ") + home_folder, QStringLiteral("it exists or cannot be made")};
    Scenario scenario(home_folder);
    std::optional<ScenarioFailure> result;
    for (const ScenarioStep& step : script.steps) {
        if (auto failure = scenario.run(step)) {
            result = ScenarioFailure{step.line, failure->expected, failure->seen};
            // Later steps build on the state this one should have left, so they are not tried.
            break;
        }
    }
    // Copied after a failure as well, and before scenario is destroyed, since a temporary home is
    // deleted with it.
    if (!keep_folder.isEmpty())
        scenario.keep_documents(keep_folder);
    return result;
}
