#include "scenario_runner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

// velmora-scenario [--keep DIR] [--home DIR] FILE...: runs each scenario from a fresh start,
// one line per file; with --keep, each scenario's Documents folder is copied to
// DIR/<file's base name>/; with --home, a scenario's home folder is DIR/<file's base name>,
// which must not exist yet, in place of a temporary one.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QDir::tempPath().toUtf8() + "/velmora-scenario-runtime";
        QDir().mkpath(QString::fromUtf8(runtime));
        QFile::setPermissions(QString::fromUtf8(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    }
    QApplication application(argc, argv);
    QStringList files = QApplication::arguments().mid(1);
    QString keep_folder;
    QString home_folder;
    while (files.size() >= 2 && (files.first() == QLatin1String("--keep") || files.first() == QLatin1String("--home"))) {
        (files.first() == QLatin1String("--keep") ? keep_folder : home_folder) = files[1];
        files = files.mid(2);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: velmora-scenario [--keep DIR] [--home DIR] FILE...\n");
        return 2;
    }
    bool all_passed = true;
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("FAIL %s:0: expected a readable scenario file / saw %s\n", qPrintable(name),
                qPrintable(file.errorString()));
            all_passed = false;
            continue;
        }
        QString base = QFileInfo(name).fileName();
        if (base.endsWith(QLatin1String(".scn")))
            base.chop(4);
        const QString kept = keep_folder.isEmpty() ? QString() : QDir(keep_folder).filePath(base);
        const QString home = home_folder.isEmpty() ? QString() : QDir(home_folder).filePath(base);
        const auto failure = run_scenario(read_scenario(QString::fromUtf8(file.readAll())), kept, home);
        if (failure) {
            std::printf("FAIL %s:%d: expected %s / saw %s\n", qPrintable(name), failure->line,
                qPrintable(failure->expected), qPrintable(failure->seen));
            all_passed = false;
        } else {
            std::printf("ok %s\n", qPrintable(name));
        }
        std::fflush(stdout);
    }
    return all_passed ? 0 : 1;
}
