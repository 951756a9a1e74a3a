// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/Settings.h"

#include "TestHelpers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// Checks the order in which a settings lookup finds its answer: a stored value that reads as the
// wanted type, then the default registered on that Settings object, then the default carried by
// the typed key. The tests work on a settings file in a temporary folder and open it again to see
// what was persisted. The last test looks at the shared instance, whose location depends on the
// environment instead.
const SettingKey<int> waitTime{"dynamicContentWaitTime", 8};
const SettingKey<bool> debugLogging{"debugLogging", false};
} // namespace

TEST(Settings, RegisteredDefaultIsReadUntilAValueIsStored)
{
    TempFolder dir;
    const QString file = dir.filePath(QStringLiteral("settings.conf"));
    {
        Settings settings(file);
        // Has to come before registerDefaults: with nothing stored or registered the lookup gives
        // an invalid QVariant, not false.
        EXPECT_FALSE(settings.value(QStringLiteral("useSeparateFiles")).isValid());
        settings.registerDefaults({{QStringLiteral("useSeparateFiles"), false}, {QStringLiteral("maxPages"), 100}});
        EXPECT_EQ(settings.intValue(QStringLiteral("maxPages")), 100);
        EXPECT_FALSE(settings.hasStoredValue(QStringLiteral("maxPages")));
        settings.setValue(QStringLiteral("maxPages"), 250);
        EXPECT_EQ(settings.intValue(QStringLiteral("maxPages")), 250);
        settings.sync();
    }
    Settings reopened(file);
    reopened.registerDefaults({{QStringLiteral("maxPages"), 100}});
    EXPECT_EQ(reopened.intValue(QStringLiteral("maxPages")), 250);
    // Removing the stored 250 uncovers the registered 100 again.
    reopened.remove(QStringLiteral("maxPages"));
    EXPECT_EQ(reopened.intValue(QStringLiteral("maxPages")), 100);
}

TEST(Settings, TypedKeysFallBackToRegisteredThenOwnDefault)
{
    TempFolder dir;
    Settings settings(dir.filePath(QStringLiteral("s.conf")));
    EXPECT_EQ(settings.get(waitTime), 8);
    settings.registerDefaults({{QStringLiteral("dynamicContentWaitTime"), 12}});
    EXPECT_EQ(settings.get(waitTime), 12);
    // The spy is attached after registerDefaults, so the count of 1 below covers the single set()
    // call.
    QSignalSpy spy(&settings, &Settings::changed);
    settings.set(debugLogging, true);
    EXPECT_TRUE(settings.get(debugLogging));
    // ASSERT rather than EXPECT, because spy.at(0) on an empty list would be out of range.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("debugLogging"));
}

TEST(Settings, AStoredValueThatDoesNotReadAsTheKeysTypeGivesTheRegisteredDefault)
{
    TempFolder dir;
    const QString file = dir.filePath(QStringLiteral("s.conf"));
    {
        // QSettings writes its pending values when it is destroyed, so this scope must end before
        // Settings opens the same file.
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue(QStringLiteral("dynamicContentWaitTime"), QStringLiteral("abc"));
        raw.setValue(QStringLiteral("debugLogging"), QStringLiteral("maybe"));
        raw.setValue(QStringLiteral("zoom"), QStringLiteral("wide"));
        raw.setValue(QStringLiteral("maxPages"), QStringLiteral("250"));
        raw.setValue(QStringLiteral("showToolbar"), QStringLiteral("false"));
    }
    Settings settings(file);
    settings.registerDefaults({ { QStringLiteral("dynamicContentWaitTime"), 12 },
        { QStringLiteral("debugLogging"), false }, { QStringLiteral("zoom"), 1.25 },
        { QStringLiteral("maxPages"), 100 }, { QStringLiteral("showToolbar"), true } });
    EXPECT_EQ(settings.get(waitTime), 12);
    EXPECT_EQ(settings.intValue(QStringLiteral("dynamicContentWaitTime")), 12);
    EXPECT_FALSE(settings.get(debugLogging));
    EXPECT_FALSE(settings.boolValue(QStringLiteral("debugLogging")));
    EXPECT_DOUBLE_EQ(settings.doubleValue(QStringLiteral("zoom")), 1.25);
    // Values that do read as the type still win over the default.
    EXPECT_EQ(settings.intValue(QStringLiteral("maxPages")), 250);
    // The stored text "false" has to beat a registered true, so this cannot pass by falling back
    // to the default.
    EXPECT_FALSE(settings.boolValue(QStringLiteral("showToolbar")));
    // Without a registered default the key's own default stands in.
    Settings unregistered(file);
    EXPECT_EQ(unregistered.get(waitTime), 8);
}

TEST(Settings, SharedInstanceLivesInTheUsersConfigFolder)
{
    EXPECT_TRUE(Settings::shared().fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}
