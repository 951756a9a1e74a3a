// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"

#include <gtest/gtest.h>

namespace {

using Answer = std::optional<QString>;
// Pins how library paths turn into the relative paths of sync records and back. The first test
// reads absolute paths, the second builds them from a peer's text, and both expect no answer where
// a path falls outside its folder, names the folder itself or has no library root to start from.
const std::optional<QString> root = u"/lib"_qs;

TEST(LibrarySyncPaths, RelativePathInCollections)
{
    const struct {
        QString path;
        Answer expected;
    } cases[] = {
        {u"/lib/Collections/A/B"_qs, u"A/B"_qs},
        {u"A/B"_qs, u"A/B"_qs},
        {u"../A"_qs, u"../A"_qs}, // relative text is passed through unchecked
        {u"/lib/Collections"_qs, std::nullopt},
        {u"/lib/Collections/"_qs, std::nullopt},
        {u"/lib/CollectionsX/A"_qs, std::nullopt},
        {u"/lib/collections/A"_qs, std::nullopt},
        {u"/other/Collections/A"_qs, std::nullopt},
        {u"/lib/Archiv/A"_qs, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(relativePathInCollections(c.path, root), c.expected) << c.path.toStdString();

    EXPECT_EQ(relativePathInArchiv(u"/lib/Archiv/Inbox/x"_qs, root), u"Inbox/x"_qs);
    // A root written with a trailing slash gives the same kind of answer as one without.
    EXPECT_EQ(relativePathInArchiv(u"/lib/Archiv/Inbox"_qs, u"/lib/"_qs), u"Inbox"_qs);
    // Without a root even "A" gets no answer, although the table above passes relative text
    // through.
    for (const QString &path : {u"/lib/Collections/A"_qs, u"A"_qs, u""_qs})
        EXPECT_EQ(relativePathInCollections(path, std::nullopt), std::nullopt) << path.toStdString();
}

TEST(LibrarySyncPaths, PeerPathsNeverLeaveOrNameTheTopFolder)
{
    // ".." is refused as a whole component, while "..a/b.." merely contains the dots and is kept.
    // "." and "./" are refused since they come down to the top folder itself, but "Inbox/." still
    // names Inbox.
    const struct {
        QString path;
        Answer archiv;
    } cases[] = {
        {u""_qs, std::nullopt},
        {u"/x"_qs, std::nullopt},
        {u"a/../b"_qs, std::nullopt},
        {u".."_qs, std::nullopt},
        {u"."_qs, std::nullopt},
        {u"./"_qs, std::nullopt},
        {u"//"_qs, std::nullopt},
        {u"Inbox/."_qs, u"/lib/Archiv/Inbox"_qs},
        {u"a"_qs + QChar(0) + u"b"_qs, std::nullopt},
        {u"a/./b"_qs, u"/lib/Archiv/a/b"_qs},
        {u"a//b"_qs, u"/lib/Archiv/a/b"_qs},
        {u"a/b/"_qs, u"/lib/Archiv/a/b"_qs},
        {u"..a/b.."_qs, u"/lib/Archiv/..a/b.."_qs},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(absolutePathInArchiv(c.path, root), c.archiv) << c.path.toStdString();
        // isSafeRelativePath has to agree with absolutePathInArchiv row by row, so that a path it
        // accepts has a place to go.
        EXPECT_EQ(isSafeRelativePath(c.path), c.archiv.has_value()) << c.path.toStdString();
    }
    EXPECT_EQ(absolutePathInCollections(u"Travel/Japan"_qs, root), u"/lib/Collections/Travel/Japan"_qs);
    EXPECT_EQ(absolutePathInCollections(u"Travel"_qs, std::nullopt), std::nullopt);
    EXPECT_EQ(normalizedRelativePath(u"a//./b"_qs), u"a/b"_qs);
}

} // namespace
