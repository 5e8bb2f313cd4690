#include "platform/system_shell.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Variables set for one test and put back as they were afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    void set(const char* name, const QString& value)
    {
        save(name);
        qputenv(name, value.toUtf8());
    }
    void unset(const char* name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char* name)
    {
        if (!saved_.count(name))
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

// A folder of stand-in tools put first on the PATH (or alone on it, so the real tools are
// missing); each may record its arguments, one after another ended by NUL, in record().
class StandInTools {
public:
    enum class Path { First, Alone };
    explicit StandInTools(Path path = Path::First)
    {
        const QString system = QString::fromUtf8(qgetenv("PATH"));
        env.set("PATH", path == Path::Alone ? folder_.path() : folder_.path() + QLatin1Char(':') + system);
        env.set("VELMORA_RECORD", record());
    }
    void add(const QString& name, const QByteArray& body)
    {
        const QString file = folder_.filePath(name);
        QFile script(file);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A stand-in that records its arguments and ends with the exit status given.
    void add_recording(const QString& name, int exit_status = 0)
    {
        add(name, "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$VELMORA_RECORD\"\nexit "
                + QByteArray::number(exit_status));
    }
    QString record() const { return folder_.filePath(QStringLiteral("arguments")); }
    QStringList recorded_arguments() const
    {
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<not run>")};
        QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(u'\0'));
        arguments.removeLast();
        return arguments;
    }
    QString path(const QString& name) const { return folder_.filePath(name); }

    ScopedEnvironment env;

private:
    QTemporaryDir folder_;
};

std::string failure_of(const std::function<void()>& request)
{
    try {
        request();
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "<no failure>";
}

// A local port on which nothing listens: bound once, then let go.
int closed_port()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

const ShellLimits quick{300ms, 300ms, 300ms};

// The real lp on a computer without a default printer: the print service it asks is a
// closed local port, and no printer is named in the environment, the user's lpoptions or
// the system's (its configuration folder is an empty one).
TEST(SystemShellPrint, TheRealLpWithoutADefaultPrinterFailsInItsOwnWords)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty()) << "lp (cups-client) is missing: run scripts/setup.sh";
    QTemporaryDir home;
    ScopedEnvironment env;
    env.set("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(closed_port()));
    env.set("HOME", home.path());
    env.set("CUPS_SERVERROOT", home.path());
    env.unset("LPDEST");
    env.unset("PRINTER");
    env.set("LC_ALL", QStringLiteral("C"));
    const QString report = home.filePath(QStringLiteral("Report.pdf"));
    QFile(report).open(QIODevice::WriteOnly);
    const std::string failure = failure_of([&] { SystemShell().print(report); });
    EXPECT_THAT(failure, StartsWith("lp: "));
    EXPECT_THAT(failure, HasSubstr("No default destination"));
}

TEST(SystemShellPrint, LpTakesTheFileAsAFileWhateverItsName)
{
    StandInTools tools;
    tools.add_recording(QStringLiteral("lp"));
    const QString report = QStringLiteral("/tmp/-n Reports/Member Roster.pdf");
    SystemShell(quick).print(report);
    EXPECT_EQ(tools.recorded_arguments(), (QStringList{QStringLiteral("--"), report}));
}

TEST(SystemShellPrint, AMissingSilentOrHangingLpIsAFailure)
{
    struct Case {
        const char* lp;  // the stand-in's script; none: lp is missing
        const char* failure;
    };
    const Case cases[] = {
        {nullptr, "No print command (lp) is installed on this computer."},
        {"echo 'lp: Error - Destination \"Office\" is not accepting jobs.' >&2; exit 1",
            "lp: Error - Destination \"Office\" is not accepting jobs."},
        {"exit 2", "lp ended with exit status 2."},
        {"exec /bin/sleep 5", "lp gave no answer within 0.3 seconds; the report was not printed."},
    };
    for (const Case& c : cases) {
        StandInTools tools(StandInTools::Path::Alone);
        if (c.lp)
            tools.add(QStringLiteral("lp"), c.lp);
        EXPECT_EQ(failure_of([] { SystemShell(quick).print(QStringLiteral("/tmp/Report.pdf")); }),
            std::string(c.failure))
            << (c.lp ? c.lp : "no lp");
    }
}

// No application registered for PDF files: xdg-open's exit status decides, and its words
// are shown.
TEST(SystemShellOpen, NoViewerForPdfFilesIsAFailureInTheOpenersWords)
{
    StandInTools tools;
    tools.add(QStringLiteral("xdg-mime"), "exit 0");
    tools.add(QStringLiteral("xdg-open"), "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3");
    EXPECT_EQ(failure_of([] { SystemShell(quick).open(QStringLiteral("/tmp/Report.pdf")); }),
        "No application is associated with PDF files.\n"
        "xdg-open: no method available for opening '/tmp/Report.pdf'");
}

// xdg-open may still find a program where none is registered (a web browser): one that
// opens, or is still running at the limit, is no failure.
TEST(SystemShellOpen, AnOpenerThatFindsAProgramIsNoFailure)
{
    for (const char* opener : {"exit 0", "exec /bin/sleep 2"}) {
        StandInTools tools;
        tools.add(QStringLiteral("xdg-mime"), "exit 0");
        tools.add(QStringLiteral("xdg-open"), opener);
        EXPECT_EQ(failure_of([] { SystemShell(quick).open(QStringLiteral("/tmp/Report.pdf")); }),
            "<no failure>")
            << opener;
    }
}

// The real xdg-mime and xdg-open where nothing opens PDF files: no desktop, no registered
// application, no mailcap entry, no web browser.
TEST(SystemShellOpen, TheRealToolsWithoutAViewerFail)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) << "xdg-utils is missing: run scripts/setup.sh";
    QTemporaryDir empty;
    ScopedEnvironment env;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"})
        env.set(folder, empty.path());
    for (const char* desktop : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
             "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "XDG_MENU_PREFIX"})
        env.unset(desktop);
    env.set("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=") + empty.filePath(QStringLiteral("no-bus")));
    env.set("MAILCAPS", empty.filePath(QStringLiteral("no-mailcap")));
    env.set("BROWSER", QStringLiteral("false"));
    const QString report = empty.filePath(QStringLiteral("Report.pdf"));
    QFile(report).open(QIODevice::WriteOnly);
    const std::string failure = failure_of([&] { SystemShell().open(report); });
    EXPECT_THAT(failure, StartsWith("No application is associated with PDF files.\nxdg-open: "));
    EXPECT_THAT(failure, HasSubstr("no method available"));
}

// Texts that a shell or an option parser would misread, and letters beyond ASCII.
MailMessage tricky_message(const QString& attachment)
{
    return MailMessage{QStringLiteral("-zoë \"o'neil\"@x.org"), QStringLiteral("-Frühling \"2026\" participant handout for group 1"),
        QStringLiteral("-Zoë, thank you; \"all\" & 'more' $HOME `id`."), attachment};
}

QString handout_with_blanks(const QTemporaryDir& folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("Velmora Reports"));
    const QString path = folder.filePath(QStringLiteral("Velmora Reports/Participant Handouts Group 1.pdf"));
    QFile(path).open(QIODevice::WriteOnly);
    return path;
}

TEST(SystemShellCompose, XdgEmailGetsEachTextAsOneArgument)
{
    StandInTools tools;
    tools.add_recording(QStringLiteral("xdg-email"));
    QTemporaryDir folder;
    const MailMessage message = tricky_message(handout_with_blanks(folder));
    EXPECT_EQ(SystemShell(quick).compose(message), ComposedMessage::WithAttachment);
    EXPECT_EQ(tools.recorded_arguments(), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
        QStringLiteral("--body"), message.body, QStringLiteral("--attach"), message.attachment, QStringLiteral("--to"),
        message.to}));
}

// What the real xdg-email makes of the arguments, in a locale without UTF-8: the mailto: link
// it hands to the mail program (MAILER, a stand-in here) holds every text as it was.
TEST(SystemShellCompose, TheRealXdgEmailPassesEveryTextOnUnchanged)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty()) << "xdg-utils is missing: run scripts/setup.sh";
    StandInTools tools;
    tools.add(QStringLiteral("mailer"), "printf '%s' \"$1\" > \"$VELMORA_RECORD\"");
    tools.env.set("MAILER", tools.path(QStringLiteral("mailer")));
    tools.env.set("LC_ALL", QStringLiteral("C"));
    QTemporaryDir folder;
    const MailMessage message = tricky_message(handout_with_blanks(folder));
    EXPECT_EQ(SystemShell().compose(message), ComposedMessage::WithAttachment);

    QFile record(tools.record());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QString link = QString::fromUtf8(record.readAll());
    ASSERT_TRUE(link.startsWith(QStringLiteral("mailto:?"))) << link.toStdString();
    std::map<QString, QString> fields;
    for (const QString& field : link.mid(8).split(QLatin1Char('&'))) {
        const qsizetype equals = field.indexOf(QLatin1Char('='));
        fields[field.left(equals)] = QUrl::fromPercentEncoding(field.mid(equals + 1).toUtf8());
    }
    EXPECT_EQ(fields[QStringLiteral("to")], message.to);
    EXPECT_EQ(fields[QStringLiteral("subject")], message.subject);
    EXPECT_EQ(fields[QStringLiteral("body")], message.body);
    EXPECT_EQ(fields[QStringLiteral("attach")], message.attachment);
}

TEST(SystemShellCompose, AMailProgramThatCannotBeStartedIsAFailure)
{
    struct Case {
        const char* xdg_email;  // the stand-in's script; none: xdg-email is missing
        const char* failure;
    };
    const Case cases[] = {
        {nullptr, "No mail program can be started: xdg-email is not installed on this computer."},
        {"echo \"xdg-email: no method available for opening 'mailto:?to=a%40x.org'\" >&2; exit 3",
            "xdg-email: no method available for opening 'mailto:?to=a%40x.org'"},
    };
    for (const Case& c : cases) {
        StandInTools tools(StandInTools::Path::Alone);
        if (c.xdg_email)
            tools.add(QStringLiteral("xdg-email"), c.xdg_email);
        const MailMessage message{QStringLiteral("a@x.org"), QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("/tmp/H.pdf")};
        EXPECT_EQ(failure_of([&] { SystemShell(quick).compose(message); }), std::string(c.failure));
    }
}

// A mail program started in front of xdg-email keeps it waiting until the user closes it:
// the message has been handed over.
TEST(SystemShellCompose, XdgEmailStillWaitingAtTheLimitHasHandedTheMessageOver)
{
    StandInTools tools;
    tools.add(QStringLiteral("xdg-email"), "exec /bin/sleep 2");
    const MailMessage message{QStringLiteral("a@x.org"), QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("/tmp/H.pdf")};
    EXPECT_EQ(SystemShell(quick).compose(message), ComposedMessage::WithAttachment);
}

}
