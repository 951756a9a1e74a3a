// SPDX-License-Identifier: AGPL-3.0-or-later
// Quick paste on the real clipboard (offscreen) and a real store file: which
// address it finds, how it is cleaned, which title it suggests, and which mode
// the next paste follows.
#include "TestHelpers.h"

#include "Pellorin/app/ClipboardUtilities.h"
#include "Pellorin/app/QuickPasteService.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

// Runs quick paste against state that the whole process shares: the clipboard, the settings and
// the notification centre. The clipboard tests copy something and read it back as a web address,
// or clean an address given directly. The fixture's tests add a store file of their own, whose
// items can supply a title, and follow a paste from the copied text to its result. As shared state
// outlives a test, each puts its own content on the clipboard before reading it, and the fixture
// clears the stored mode.
void putText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

TEST(Clipboard, WebAddressFromWhatWasCopied)
{
    const std::pair<const char *, const char *> cases[] = {
        {"  example.com/read/this \n", "https://example.com/read/this"},
        // Read as a URL whose scheme is "localhost": refused, then tried after "https://".
        {"localhost:8080", "https://localhost:8080"},
        {"192.168.0.12/admin", "https://192.168.0.12/admin"},
        {"HTTPS://Example.com/Page", "https://example.com/Page"},
        {"http://example.com", "http://example.com"},
        {"intranet/wiki", "https://intranet/wiki"},
        {"https://", nullptr},
        {"file:///etc/passwd", nullptr},
        {"ftp://example.com/file", nullptr},
        {"two words", nullptr},
        {"", nullptr},
    };
    for (const auto &[text, expected] : cases) {
        putText(QString::fromUtf8(text));
        const std::optional<QUrl> url = ClipboardUtilities::webURLFromPasteboard();
        // The message in the other branch may call url->toString() because it is built only when
        // the check fails, that is, when there is a value.
        if (expected)
            EXPECT_EQ(url, std::optional(QUrl(QString::fromUtf8(expected)))) << text;
        else
            EXPECT_FALSE(url.has_value()) << text << " gave " << qPrintable(url->toString());
    }

    // Copied as a link, not as text: a file link is no web address, an http one is.
    auto *fileOnly = new QMimeData;
    fileOnly->setUrls({QUrl(QStringLiteral("file:///home/user/notes.txt"))});
    // The clipboard takes ownership of the object, so it is made with new and not deleted here.
    QGuiApplication::clipboard()->setMimeData(fileOnly);
    // The link is readable as a URL; it is the web address lookup that turns it down.
    EXPECT_EQ(ClipboardUtilities::readPasteboardURL(), std::optional(QUrl(QStringLiteral("file:///home/user/notes.txt"))));
    EXPECT_FALSE(ClipboardUtilities::webURLFromPasteboard().has_value());
    auto *link = new QMimeData;
    link->setUrls({QUrl(QStringLiteral("https://example.org/linked"))});
    QGuiApplication::clipboard()->setMimeData(link);
    EXPECT_EQ(ClipboardUtilities::webURLFromPasteboard(), std::optional(QUrl(QStringLiteral("https://example.org/linked"))));

    // Text far longer than any address is not parsed at all.
    putText(QStringLiteral("https://example.com/") + QString(ClipboardUtilities::maximumClipboardText, QLatin1Char('a')));
    // The text is 20 characters over the limit and otherwise a well-formed address, so its length
    // alone rules it out.
    EXPECT_FALSE(ClipboardUtilities::webURLFromPasteboard().has_value());
}

TEST(Clipboard, TrackingParametersAndFragmentGo)
{
    // Names match as a whole and in any case: ref, source and fbclid go, while reference and
    // utm_id stay. When no parameter is left, the question mark goes too.
    const std::pair<const char *, const char *> cases[] = {
        {"https://e.com/a?utm_source=x&id=5#frag", "https://e.com/a?id=5"},
        {"https://e.com/a?UTM_Source=news", "https://e.com/a"},
        {"https://e.com/a?reference=1&utm_id=2&ref=3&source=4&fbclid=z", "https://e.com/a?reference=1&utm_id=2"},
        {"https://e.com/a?q=a%26b&gclid=1", "https://e.com/a?q=a%26b"},
        {"https://e.com/a#top", "https://e.com/a"},
    };
    // Compared in encoded form, because a decoded %26 would turn q=a%26b into two parameters.
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ClipboardUtilities::stripTrackingParameters(QUrl(QString::fromUtf8(in))).toString(QUrl::FullyEncoded),
                  QString::fromUtf8(out)) << in;
    // Pins the length of the list, so a name added or removed has to be reflected here.
    EXPECT_EQ(ClipboardUtilities::trackingParameterNames().size(), 16);
}

class QuickPaste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(temp.filePath(QStringLiteral("Model.sqlite"))));
        // A fatal failure in SetUp() keeps the test body from running with a null container.
        ASSERT_TRUE(opened);
        container = *opened;
        // The settings are shared, so a mode left by another test would decide the first paste.
        Settings::shared().remove(QStringLiteral("quickPasteMode"));
    }
    void save(const QString &url, const QString &title)
    {
        // The uuid is made from the title, so titles have to differ within a test for the items to
        // stay distinct.
        auto item = std::make_shared<Item>(QStringLiteral("u-") + title, url, std::nullopt, title, QStringList{},
                                           QUrl(url).host(), QDateTime::currentDateTimeUtc(), QStringList{});
        container->mainContext().insert(item);
        ASSERT_TRUE(container->mainContext().save());
    }

    // Declared before the container, which is therefore released before the folder that holds its
    // file is removed.
    TempFolder temp;
    std::shared_ptr<ModelContainer> container;
};

TEST_F(QuickPaste, SuggestedTitleFromTheLibraryElseFromTheAddress)
{
    // Kept for the whole test although none of its methods is called: titles are asked for through
    // ClipboardUtilities, and the last questions go through the notification centre.
    QuickPasteService service;
    save(QStringLiteral("https://example.com/kept"), QStringLiteral("Stored Title"));
    const std::pair<const char *, const char *> cases[] = {
        {"https://example.com/kept", "Stored Title"},
        // Only the exact address counts.
        {"https://example.com/kept/", "Kept"},
        {"https://example.com/blog/my-LONG_post", "My Long Post"},
        {"https://example.com/a%20b-c", "A B C"},
        {"https://www.example.com/", "example.com"},
        {"https://example.com", "example.com"},
    };
    for (const auto &[url, title] : cases)
        EXPECT_EQ(ClipboardUtilities::suggestedTitle(QUrl(QString::fromUtf8(url)), container), QString::fromUtf8(title))
            << url;

    // A question that names no address or no store gets no answer at all.
    int answers = 0;
    QObject listener;
    NotificationCenter::shared().observe(QStringLiteral("ExistingItemTitleResponse"), &listener,
                                         [&](const QVariantMap &) { ++answers; });
    NotificationCenter::shared().post(QStringLiteral("FindExistingItemTitle"), {{QStringLiteral("url"), QStringLiteral("x")}});
    NotificationCenter::shared().post(QStringLiteral("FindExistingItemTitle"));
    EXPECT_EQ(answers, 0);
}

TEST_F(QuickPaste, TheNextPasteFollowsTheStoredMode)
{
    QuickPasteService service;
    putText(QStringLiteral("example.com/field-notes?x=1&utm_campaign=a"));
    QuickPasteResult result = service.handleQuickPaste(container);
    // No mode is stored at this point, so this is the default: offer the capture instead of
    // saving.
    EXPECT_EQ(result.kind, QuickPasteResult::Kind::showQuickCapture);
    EXPECT_EQ(result.url, QUrl(QStringLiteral("https://example.com/field-notes?x=1")));
    EXPECT_EQ(result.suggestedTitle, std::optional(QStringLiteral("Field Notes")));

    Settings::shared().setValue(QStringLiteral("quickPasteMode"), QStringLiteral("save_immediately"));
    // The same service object follows the changed setting, so the mode is not fixed when it is
    // created.
    result = service.handleQuickPaste(container);
    EXPECT_EQ(result.kind, QuickPasteResult::Kind::savedImmediately);
    EXPECT_EQ(result.url, QUrl(QStringLiteral("https://example.com/field-notes?x=1")));
    EXPECT_EQ(service.quickPasteMode(), QuickPasteMode::saveImmediately);

    Settings::shared().setValue(QStringLiteral("quickPasteMode"), QStringLiteral("whatever"));
    // An unknown stored value acts like none. The conversion itself reports no mode, so the
    // fallback is applied by its caller.
    EXPECT_EQ(service.handleQuickPaste(container).kind, QuickPasteResult::Kind::showQuickCapture);
    EXPECT_EQ(quickPasteModeFromRawValue(QStringLiteral("whatever")), std::nullopt);

    putText(QStringLiteral("not an address"));
    EXPECT_EQ(service.handleQuickPaste(container).kind, QuickPasteResult::Kind::noURL);
}

} // namespace
