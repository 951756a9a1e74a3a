// SPDX-License-Identifier: AGPL-3.0-or-later
// The main of every test program: a private HOME and XDG folders, the
// offscreen platform, and the Qt application object the module needs.
#include "TestHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#if defined(PELLORIN_TEST_APP_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pellorin-test-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary home folder\n");
        return 2;
    }
    if (qEnvironmentVariableIsSet("PELLORIN_KEEP_TEST_HOME"))
        home.setAutoRemove(false);
    TestEnvironment::prepare(home.path());

#if defined(PELLORIN_TEST_APP_WIDGETS)
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Pellorin"));
    TestApplication::setApplicationName(QStringLiteral("Pellorin"));

    QTranslator english;
    if (english.load(QStringLiteral(PELLORIN_ENGLISH_CATALOGUE)))
        TestApplication::installTranslator(&english);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
