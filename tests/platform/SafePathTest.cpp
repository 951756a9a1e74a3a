// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/SafePath.h"
#include "platform/core/WebURL.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(SafePath, ConfineTable)
{
    TempFolder root;
    QDir(root.path()).mkpath(QStringLiteral("Inbox/Sub"));
    TempFolder outside;
    QFile::link(outside.path(), root.filePath(QStringLiteral("escape")));
    QFile::link(root.filePath(QStringLiteral("Inbox")), root.filePath(QStringLiteral("inner-link")));

    struct Case {
        QString relative;
        bool accepted;
    };
    const Case cases[] = {
        {QStringLiteral("Inbox/Sub"), true},
        {QStringLiteral("Inbox/New/Deeper"), true},
        {QStringLiteral("Inbox"), true},
        {QStringLiteral("../x"), false},
        {QStringLiteral("/etc"), false},
        {QStringLiteral("a/../../b"), false},
        {QStringLiteral("a/./b"), false},
        {QStringLiteral("a//b"), false},
        {QStringLiteral("a/"), false},
        {QStringLiteral(""), false},
        {QString::fromUtf8("a\0b", 3), false},
        {QStringLiteral("escape"), false},
        {QStringLiteral("escape/file"), false},
        {QStringLiteral("inner-link/Sub"), false},
    };
    const QString canonicalRoot = QDir(root.path()).canonicalPath();
    // Reached through a link, the root is still made canonical; below a root
    // made canonical once, every component is checked all the same.
    QFile::link(root.path(), outside.filePath(QStringLiteral("to-root")));
    ASSERT_EQ(SafePath::canonicalRoot(outside.filePath(QStringLiteral("to-root"))), canonicalRoot);
    for (const Case &c : cases) {
        const auto result = SafePath::confine(outside.filePath(QStringLiteral("to-root")), c.relative);
        const auto below = SafePath::confineBelow(canonicalRoot, c.relative);
        EXPECT_EQ(result.has_value(), c.accepted) << c.relative.toStdString();
        EXPECT_EQ(below.has_value(), c.accepted) << c.relative.toStdString();
        if (result && below) {
            EXPECT_EQ(*result, canonicalRoot + QLatin1Char('/') + c.relative);
            EXPECT_EQ(*below, *result);
        }
    }
}

TEST(SafePath, ConfineNeedsAnExistingRoot)
{
    EXPECT_FALSE(SafePath::confine(QStringLiteral("/nonexistent-root-for-test"), QStringLiteral("a")));
    EXPECT_TRUE(SafePath::canonicalRoot(QStringLiteral("/nonexistent-root-for-test")).isEmpty());
    EXPECT_FALSE(SafePath::confineBelow(QString(), QStringLiteral("a")));
}

TEST(SafePath, IsInside)
{
    TempFolder root;
    QDir(root.path()).mkpath(QStringLiteral("Archiv/Inbox"));
    TempFolder outside;
    QFile::link(outside.path(), root.filePath(QStringLiteral("Archiv/out")));
    const QString archiv = root.filePath(QStringLiteral("Archiv"));
    EXPECT_TRUE(SafePath::isInside(archiv, archiv + QStringLiteral("/Inbox")));
    EXPECT_TRUE(SafePath::isInside(archiv, archiv + QStringLiteral("/Inbox/not-yet")));
    EXPECT_FALSE(SafePath::isInside(archiv, archiv));
    EXPECT_TRUE(SafePath::isInside(archiv, archiv, true));
    EXPECT_FALSE(SafePath::isInside(archiv, archiv + QStringLiteral("/../Collections")));
    EXPECT_FALSE(SafePath::isInside(archiv, root.filePath(QStringLiteral("ArchivX"))));
    EXPECT_FALSE(SafePath::isInside(archiv, archiv + QStringLiteral("/out/file")));
}

TEST(SafePath, ComponentTable)
{
    EXPECT_TRUE(SafePath::isSafeComponent(QStringLiteral("image.png")));
    EXPECT_TRUE(SafePath::isSafeComponent(QStringLiteral(".hidden")));
    for (const QString &bad : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
                               QString::fromUtf8("a\0", 2)})
        EXPECT_FALSE(SafePath::isSafeComponent(bad)) << bad.toStdString();
}

TEST(WebURL, OnlyHttpAndHttpsWithAHost)
{
    struct Case {
        const char *text;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com/page", true},
        {"http://127.0.0.1:8080/x?y=1", true},
        {"HTTPS://Example.com", true},
        {"  https://example.com  ", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"https:///path", false},
        {"example.com", false},
        {"", false},
        {"data:text/html,hi", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WebURL::parse(QString::fromLatin1(c.text)).has_value(), c.accepted) << c.text;
    EXPECT_FALSE(WebURL::isWebURL(QUrl(QStringLiteral("/relative/path"))));
}
