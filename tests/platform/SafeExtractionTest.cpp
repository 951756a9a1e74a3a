// SPDX-License-Identifier: AGPL-3.0-or-later
// The rule every outside archive is unpacked by, on its own: names, the
// paths one unpacking has seen, the budget of entries and bytes, and the
// writer that holds its folders open, on real folders in a temporary one.
#include "platform/core/SafeExtraction.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using Verdict = SafeExtraction::Budget::Verdict;

TEST(SafeExtraction, EntryNamesArePiecesBelowTheDestinationOrRefused)
{
    const struct {
        const char *path;
        std::optional<QStringList> pieces;
    } cases[] = {
        {"a/b.txt", QStringList{"a", "b.txt"}},
        {"./a//b/", QStringList{"a", "b"}},
        {"./", QStringList{}},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/..", std::nullopt},
        {"..a/b..", QStringList{"..a", "b.."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SafeExtraction::entryPieces(QString::fromUtf8(c.path)), c.pieces);
    }
    EXPECT_EQ(SafeExtraction::entryPieces(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")), std::nullopt);
}

TEST(SafeExtraction, OnePathServesOneEntryAndAFileIsNeverAFolder)
{
    struct Entry {
        const char *path;
        bool folder;
    };
    const struct {
        const char *name;
        QList<Entry> entries;
        const char *blamed; // nullptr: all admitted
    } cases[] = {
        {"distinct", {{"a/", true}, {"a/b", false}, {"a/c/d", false}}, nullptr},
        {"a folder after its contents", {{"a/b", false}, {"a/", true}}, nullptr},
        {"the same file twice", {{"a.txt", false}, {"./a.txt", false}}, "./a.txt"},
        {"the same folder twice", {{"a/", true}, {"a", true}}, "a"},
        {"a file, then below it", {{"f", false}, {"f/g", false}}, "f"},
        {"below it, then the file", {{"f/g", false}, {"f", false}}, "f"},
        {"a folder, then a file of its path", {{"f/", true}, {"f", false}}, "f"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SafeExtraction::NameLedger ledger;
        std::optional<QString> blamed;
        for (const Entry &entry : c.entries) {
            const QString name = QString::fromUtf8(entry.path);
            blamed = ledger.admit(*SafeExtraction::entryPieces(name), entry.folder, name);
            if (blamed)
                break;
        }
        EXPECT_EQ(blamed, c.blamed ? std::optional<QString>(QString::fromUtf8(c.blamed)) : std::nullopt);
    }
}

TEST(SafeExtraction, TheBudgetCountsDeclaredSizesHolesAndEntries)
{
    const SafeExtraction::Limits limits{100, 3};
    struct Block {
        qint64 offset;
        qint64 length;
    };
    struct Entry {
        std::optional<qint64> declared;
        QList<Block> blocks;
    };
    const struct {
        const char *name;
        QList<Entry> entries;
        Verdict verdict; // of the last step taken
    } cases[] = {
        {"at the limit", {{60, {{0, 60}}}, {40, {{0, 40}}}}, Verdict::fits},
        {"declared sizes past the limit", {{60, {}}, {41, {}}}, Verdict::tooManyBytes},
        {"a block past its declared size", {{10, {{0, 11}}}}, Verdict::pastDeclared},
        {"a hole that reaches past its declared size", {{10, {{9, 2}}}}, Verdict::pastDeclared},
        {"a leading hole within its declared size", {{100, {{96, 4}}}}, Verdict::fits},
        {"an undeclared file's hole past the limit", {{std::nullopt, {{98, 3}}}}, Verdict::tooManyBytes},
        {"an undeclared file at the limit", {{std::nullopt, {{0, 50}, {50, 50}}}}, Verdict::fits},
        {"a block at a negative offset", {{std::nullopt, {{-1, 1}}}}, Verdict::tooManyBytes},
        {"entries at the limit", {{0, {}}, {0, {}}, {0, {}}}, Verdict::fits},
        {"one entry past the limit", {{0, {}}, {0, {}}, {0, {}}, {0, {}}}, Verdict::tooManyEntries},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SafeExtraction::Budget budget(limits);
        Verdict last = Verdict::fits;
        for (const Entry &entry : c.entries) {
            last = budget.admit(entry.declared);
            for (const Block &block : entry.blocks) {
                if (last != Verdict::fits)
                    break;
                last = budget.add(block.offset, block.length);
            }
            if (last != Verdict::fits)
                break;
        }
        EXPECT_EQ(last, c.verdict);
    }
}

TEST(SafeExtraction, TheWriterNeverFollowsALinkInTheDestination)
{
    TempFolder temp;
    const QString outside = temp.filePath(QStringLiteral("outside"));
    const QString destination = temp.filePath(QStringLiteral("dest"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(destination + QStringLiteral("/real")));
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(destination + "/sub").constData()), 0);
    writeTestFile(destination + QStringLiteral("/real/kept.txt"), "kept");
    ASSERT_EQ(::symlink(QFile::encodeName(outside + "/target.txt").constData(),
                        QFile::encodeName(destination + "/real/link.txt").constData()),
              0);

    auto writer = SafeExtraction::FolderWriter::open(destination);
    ASSERT_TRUE(writer.has_value());
    // A folder through the link is refused, naming the piece.
    const auto through = (*writer)->folder({"sub", "deeper"});
    ASSERT_FALSE(through.has_value());
    EXPECT_EQ(through.error().kind, SafeExtraction::Refusal::Kind::unsafeEntry);
    EXPECT_EQ(through.error().entry, QStringLiteral("sub"));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/deeper")));

    // A link in the file's place is replaced when asked, never written through.
    const auto real = (*writer)->folder({"real"});
    ASSERT_TRUE(real.has_value());
    EXPECT_FALSE((*writer)->createFile(*real, "link.txt", 0644, false).has_value());
    const auto replaced = (*writer)->createFile(*real, "link.txt", 0644, true);
    ASSERT_TRUE(replaced.has_value());
    ASSERT_TRUE(SafeExtraction::writeAt(*replaced, "new", 3, 0, "link.txt").has_value());
    ::close(*replaced);
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/target.txt")));
    EXPECT_EQ(readTestFile(destination + QStringLiteral("/real/link.txt")), "new");
    // An existing file is refused without `replaceFile`.
    EXPECT_FALSE((*writer)->createFile(*real, "kept.txt", 0644, false).has_value());
    EXPECT_EQ(readTestFile(destination + QStringLiteral("/real/kept.txt")), "kept");

    // From another thread's point of view: the file is made below the held
    // root, each folder opened from its parent; a link on the way is refused.
    const auto beneath = SafeExtraction::createFileBeneath((*writer)->root(), {"real", "new.txt"}, 0644);
    ASSERT_TRUE(beneath.has_value());
    ::close(*beneath);
    EXPECT_TRUE(QFileInfo(destination + QStringLiteral("/real/new.txt")).isFile());
    const auto linked = SafeExtraction::createFileBeneath((*writer)->root(), {"sub", "evil.txt"}, 0644);
    ASSERT_FALSE(linked.has_value());
    EXPECT_EQ(linked.error().kind, SafeExtraction::Refusal::Kind::unsafeEntry);
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/evil.txt")));
    EXPECT_FALSE(SafeExtraction::createFileBeneath((*writer)->root(), {"real", "kept.txt"}, 0644).has_value());
}
