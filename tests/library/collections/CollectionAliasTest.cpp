// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Tests the store that remembers where a collection path has moved to. Each store reads a JSON
// file in a temporary folder, filled either through record or by hand before the first lookup; the
// last one has no path at all. An exact lookup answers for one recorded path, while resolve also
// rewrites a matching parent and follows one alias into the next.
struct AliasFile {
    TempFolder folder;
    QString path = folder.filePath(QStringLiteral("Database/collection-aliases.json"));
    // The lambda holds this, so the struct must stay where it was built.
    CollectionAliasStore store{[this] { return std::optional(path); }};
};

QDateTime daysAgo(int days)
{
    // Counted in whole seconds, so no milliseconds can upset a comparison with a date read back.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - qint64(days) * 86400, Qt::UTC);
}

TEST(CollectionAliases, RecordForgetAndExactLookup)
{
    AliasFile file;
    const QDateTime now = daysAgo(0);
    // An empty source and a path recorded onto itself are both ignored, so the file is not even
    // created.
    file.store.record(QString(), QStringLiteral("B"), now);
    file.store.record(QStringLiteral("A"), QStringLiteral("A"), now);
    EXPECT_FALSE(QFile::exists(file.path));

    file.store.record(QStringLiteral("A"), QStringLiteral("B"), now);
    file.store.record(QStringLiteral("B"), QStringLiteral("A"), now); // back again: only B → A stays
    EXPECT_FALSE(file.store.alias(QStringLiteral("A")));
    EXPECT_EQ(file.store.alias(QStringLiteral("B")), (CollectionAliasStore::Alias{QStringLiteral("B"), QStringLiteral("A"), now}));

    file.store.record(QStringLiteral("C/D"), QStringLiteral("E"), now);
    // The alias belongs to C/D; its parent C has none.
    EXPECT_FALSE(file.store.alias(QStringLiteral("C")));
    file.store.forgetAlias(QStringLiteral("B"));
    EXPECT_FALSE(file.store.resolve(QStringLiteral("B")));

    // Compact, sorted by "from", keys in order.
    const QString written = QString::fromUtf8(readTestFile(file.path));
    EXPECT_EQ(written, QStringLiteral(R"([{"at":"%1","from":"C/D","to":"E"}])").arg(LibraryJson::formatDate(now)));
}

TEST(CollectionAliases, ResolveFollowsChainsAndStops)
{
    AliasFile file;
    const QDateTime now = daysAgo(0);
    file.store.record(QStringLiteral("A"), QStringLiteral("X"), now);
    file.store.record(QStringLiteral("A/B"), QStringLiteral("Y/B"), now);
    // Both A and A/B match, and the longer one wins: Y/B/C, not X/B/C. A/D matches A alone.
    EXPECT_EQ(file.store.resolve(QStringLiteral("A/B/C")), QStringLiteral("Y/B/C"));
    EXPECT_EQ(file.store.resolve(QStringLiteral("A/D")), QStringLiteral("X/D"));
    EXPECT_FALSE(file.store.resolve(QStringLiteral("Q")));

    file.store.record(QStringLiteral("M"), QStringLiteral("N"), now);
    file.store.record(QStringLiteral("N"), QStringLiteral("P/N"), now);
    // Two hops: M/x becomes N/x, then P/N/x.
    EXPECT_EQ(file.store.resolve(QStringLiteral("M/x")), QStringLiteral("P/N/x"));

    // A circle ends at the last path before it closes.
    AliasFile circle;
    const QByteArray pair = QStringLiteral(R"([{"at":"%1","from":"A","to":"B"},{"at":"%1","from":"B","to":"A"}])")
                                .arg(LibraryJson::formatDate(now)).toUtf8();
    // Written by hand, because recording B to A would drop the alias from A to B.
    writeTestFile(circle.path, pair);
    EXPECT_EQ(circle.store.resolve(QStringLiteral("A")), QStringLiteral("B"));

    // A chain that keeps growing (an alias into its own subtree) stops after the bound.
    AliasFile growing;
    writeTestFile(growing.path, QStringLiteral(R"([{"at":"%1","from":"G","to":"G/G"}])").arg(LibraryJson::formatDate(now)).toUtf8());
    auto resolved = growing.store.resolve(QStringLiteral("G"));
    ASSERT_TRUE(resolved);
    // Each step turns the leading G into G/G and so adds one G: after one step there are two,
    // after maxChainSteps steps maxChainSteps + 1.
    EXPECT_EQ(resolved->count(QLatin1Char('G')), CollectionAliasStore::maxChainSteps + 1);
}

TEST(CollectionAliases, LoadingExpiresOldEntriesAndRefusesBadFiles)
{
    AliasFile file;
    QJsonArray entries;
    // 181 days is past the age limit and 179 is within it.
    entries.append(QJsonObject{{QStringLiteral("at"), LibraryJson::formatDate(daysAgo(181))},
                               {QStringLiteral("from"), QStringLiteral("Old")}, {QStringLiteral("to"), QStringLiteral("X")}});
    entries.append(QJsonObject{{QStringLiteral("at"), LibraryJson::formatDate(daysAgo(179))},
                               {QStringLiteral("from"), QStringLiteral("Recent")}, {QStringLiteral("to"), QStringLiteral("Y")}});
    entries.append(QJsonObject{{QStringLiteral("at"), LibraryJson::formatDate(daysAgo(1))},
                               {QStringLiteral("from"), QStringLiteral("Recent")}, {QStringLiteral("to"), QStringLiteral("Z")},
                               {QStringLiteral("extra"), 1}});
    writeTestFile(file.path, LibraryJson::encode(QJsonValue(entries), {.compact = true}));
    EXPECT_FALSE(file.store.alias(QStringLiteral("Old")));
    EXPECT_EQ(file.store.resolve(QStringLiteral("Recent")), QStringLiteral("Z")); // the later duplicate wins
    file.store.record(QStringLiteral("New"), QStringLiteral("W"), daysAgo(0));
    // Recording rewrites the file from the loaded entries, so the expired one leaves the disk too.
    EXPECT_FALSE(QString::fromUtf8(readTestFile(file.path)).contains(QStringLiteral("Old")));

    // The first entry lacks its date, the second has fractional seconds.
    for (const QByteArray &bad : {QByteArray(R"([{"from":"A","to":"B"}])"),
                                  QByteArray(R"([{"at":"2026-12-01T00:00:00.5Z","from":"A","to":"B"}])")}) {
        AliasFile broken;
        writeTestFile(broken.path, bad);
        EXPECT_FALSE(broken.store.alias(QStringLiteral("A")));
        broken.store.record(QStringLiteral("C"), QStringLiteral("D"), daysAgo(0));
        // A count of one shows that the new entry replaced the bad content.
        EXPECT_EQ(QString::fromUtf8(readTestFile(broken.path)).count(QStringLiteral("from")), 1);
    }

    // Without a library nothing is read or written.
    CollectionAliasStore none{[] { return std::optional<QString>(); }};
    none.record(QStringLiteral("A"), QStringLiteral("B"), daysAgo(0));
    // The alias is held in memory, which is enough to resolve it.
    EXPECT_EQ(none.resolve(QStringLiteral("A")), QStringLiteral("B"));
}

} // namespace
