#include "scenario_runner.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

// velmora-scenario FILE...: runs each scenario from a fresh start, one line per file.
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
    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: velmora-scenario FILE...\n");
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
        const auto failure = run_scenario(read_scenario(QString::fromUtf8(file.readAll())));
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
