/*
 * Prepares the environment, creates the QApplication and then runs the tests.
 */
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>

// Widget tests need one application object; they run offscreen unless told otherwise.
int main(int argc, char** argv)
{
    // The 0 keeps a platform the caller has set. This must come before the QApplication, which
    // loads its platform plugin on construction.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QDir::tempPath().toUtf8() + "/velmora-test-runtime";
        QDir().mkpath(QString::fromUtf8(runtime));
        QFile::setPermissions(QString::fromUtf8(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
