// SPDX-License-Identifier: AGPL-3.0-or-later
// The reader tab in real offscreen QtWebEngine views, with its extraction in
// headless Chromium, on items of a temporary library.
#include "ViewerLibraryFixture.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/viewer/reader/ReaderPage.h"
#include "Pellorin/viewer/views/ArticleReaderView.h"
#include "platform/web/ItemURL.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/ReaderTypographyControls.h"
#include "Pellorin/viewer/views/ReaderUnavailableView.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/web/view/WebView.h"

#include "../reader/ReaderFixtures.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimeZone>
#include <QVariant>
#include <QWebEnginePage>

#include <gtest/gtest.h>

namespace {

// The two ids differ in their last digit alone. They name the item folders and the cache folders,
// and the view's extraction signal reports them, so tests compare them as exact strings.
const QString uuidA = QStringLiteral("7B2C2F4D-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("7B2C2F4D-0000-4000-8000-00000000000B");

// Removes the stored keys instead of writing default values, so the reader falls back to its own
// defaults as on a fresh installation.
void clearTypography()
{
    for (const char *key : {ReaderSettings::fontFamily, ReaderSettings::fontSize, ReaderSettings::textWidth, ReaderSettings::lineSpacing})
        Settings::shared().remove(QString::fromLatin1(key));
}

// A script's value in the page's own world, waited for in an event loop.
QVariant evaluate(WebView *view, const QString &script)
{
    // The optional tells "no answer yet" from an answer that is itself an invalid QVariant, such
    // as undefined. After a timeout the caller gets an invalid QVariant, which reads as 0 or as an
    // empty string, and the EXPECT has already recorded the failure.
    std::optional<QVariant> result;
    view->page()->runJavaScript(script, [&](const QVariant &value) { result = value; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 20000)) << script.toStdString();
    return result.value_or(QVariant());
}

// Builds items in two halves, a folder on disk and an Item in the container, and shows them in a
// real ArticleReaderView. The view's signals fill two lists: the uuids whose extraction began and
// the reader files that were shown. Tests tell a cached visit from a rebuilt one by whether the
// first list grew, and clear it between visits.
class ArticleReaderViewTest : public ViewerLibraryFixture
{
protected:
    void SetUp() override
    {
        // Typography is reset on both sides of a test: here, so that values stored earlier do not
        // change what is built, and in TearDown, so that this test's values do not outlast it.
        clearTypography();
        ViewerLibraryFixture::SetUp();
    }
    void TearDown() override
    {
        clearTypography();
        ViewerLibraryFixture::TearDown();
    }

    std::shared_ptr<Item> makeItem(const QString &uuid)
    {
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid, std::nullopt,
                                           QStringLiteral("Saved"), QStringList{}, QStringLiteral("example.org"),
                                           QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()), QStringList{});
        container->mainContext().insert(item);
        return item;
    }

    QString writeItemFolder(const QString &uuid, const QString &page)
    {
        // The folder's name ends in the item's uuid, as makeItem is given it. Tests that want an
        // item without a page create the same folder by hand and leave out snapshot.html.
        const QString folder = root + QStringLiteral("/Archiv/Inbox/page-") + uuid;
        writeTestFile(folder + QStringLiteral("/meta.json"), "{}");
        writeTestFile(folder + QStringLiteral("/snapshot.html"), page.toUtf8());
        return folder;
    }

    std::unique_ptr<ArticleReaderView> showView(std::shared_ptr<Item> item, ReaderNavigationState *state)
    {
        auto view = std::make_unique<ArticleReaderView>(std::move(item), state);
        // Both lists are connected before show(), so a signal sent while the view is being shown
        // is already recorded. The view is the context object as well, so the connections end with
        // it.
        QObject::connect(view.get(), &ArticleReaderView::extractionStarted, view.get(), [this](const QString &uuid) { extractions.append(uuid); });
        QObject::connect(view.get(), &ArticleReaderView::readerFileShown, view.get(), [this](const QString &file) { shown.append(file); });
        view->resize(900, 700);
        view->show();
        return view;
    }

    static bool waitForReader(ArticleReaderView &view, const QString &titlePart, int timeoutMs = 60000)
    {
        // All parts have to hold at once: a web view exists, its title is the expected one,
        // loading is over and there is no error. The title tells one item's document from
        // another's. If the view ends in an error, this waits out the whole time limit, so some
        // callers print errorMessage() on failure.
        return waitUntil([&] {
            return view.webView() && view.webView()->title().contains(titlePart) && !view.isLoading() && !view.errorMessage();
        }, timeoutMs);
    }

    QStringList extractions;
    QStringList shown;
};

} // namespace

TEST_F(ArticleReaderViewTest, TheDocumentIsCachedUntilThePageOrTypographyChanges)
{
    const QString folder = writeItemFolder(uuidA, ReaderFixtures::article(server->origin()));
    auto item = makeItem(uuidA);
    QString readerFile;
    {
        // The view lives in this block only, so the later visits start with a new view and can
        // reuse nothing but what was stored. The navigation state belongs to the fixture and lives
        // on.
        auto view = showView(item, &navState);
        ASSERT_TRUE(waitForReader(*view, u"Long Walk"_qs)) << view->errorMessage().value_or(QString()).toStdString();
        EXPECT_EQ(extractions, QStringList{uuidA});
        ASSERT_EQ(shown.size(), 1);
        // Kept beyond the block, because the last visit must rewrite this same file with the new
        // line spacing.
        readerFile = shown.constFirst();
        // Kept in this device's cache under the item's uuid, never in the item folder.
        EXPECT_TRUE(readerFile.startsWith(ArticleReaderView::cacheFolder(uuidA) + u"/reader-"_qs)) << readerFile.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder + u"/.reader_temp.html"_qs));
        ASSERT_TRUE(QFileInfo::exists(readerFile));
        EXPECT_TRUE(isReaderCacheValid(readerFile, folder, folder + u"/snapshot.html"_qs));
        EXPECT_EQ(navState.webView(SnapshotType::article), view->webView());
        // The page's address is made from the item's uuid, although the document lies in the cache
        // folder and no file of that name exists in the item folder.
        const QUrl readerAddress = ItemURL::make(uuidA, u".reader_temp.html"_qs);
        EXPECT_EQ(navState.sessionRootURLs().at(SnapshotType::article), readerAddress);
        // Waited for, not compared at once, since the displayed address may reach the navigation
        // state after the document is ready.
        ASSERT_TRUE(waitUntil([&] { return navState.displayedURL(SnapshotType::article) == readerAddress; }));
        // The theme script ran under the document's own policy.
        const QString toggleTitle = evaluate(view->webView(), u"document.getElementById('theme-toggle').title"_qs).toString();
        EXPECT_TRUE(toggleTitle == u"Dark mode"_qs || toggleTitle == u"Light mode"_qs) << toggleTitle.toStdString();
    }

    // A second visit reads the cache.
    extractions.clear();
    {
        // Same item, new view: an empty list after the document is ready means that it came from
        // the cache.
        auto view = showView(item, &navState);
        ASSERT_TRUE(waitForReader(*view, u"Long Walk"_qs));
        EXPECT_TRUE(extractions.isEmpty());
    }

    // Only the line spacing changed: the next visit builds the document again.
    Settings::shared().setValue(u"readerLineSpacing"_qs, u"relaxed"_qs);
    {
        // Without a navigation state this time, which the view has to accept. The list was emptied
        // before the second visit and stayed empty there, so the single entry expected below
        // belongs to this visit.
        auto view = showView(item, nullptr);
        ASSERT_TRUE(waitForReader(*view, u"Long Walk"_qs));
        EXPECT_EQ(extractions, QStringList{uuidA});
        // The stored word "relaxed" becomes the line height 1.9 in the rebuilt document.
        EXPECT_TRUE(QString::fromUtf8(readTestFile(readerFile)).contains(u"--reader-line-height: 1.9"_qs));
    }
    EXPECT_TRUE(server->requests().empty()) << server->requests().front().path;
}

TEST_F(ArticleReaderViewTest, ADocumentInTheItemFolderIsNeverTakenForTheCache)
{
    // A reader document that came with the folder (a peer's, a backup's),
    // signed as this device would have signed it in an earlier version.
    const QString folder = writeItemFolder(uuidA, ReaderFixtures::article(server->origin()));
    const QString forged = folder + u"/.reader_temp.html"_qs;
    // The prefix is the signature the real function gives for this folder and page, so the file
    // cannot be passed over merely for a wrong signature. The page has to be written before this
    // line, as the signature is taken with it in place.
    writeTestFile(forged, (readerCacheSignature(folder, folder + u"/snapshot.html"_qs)
                           + u"<html><head><title>Forged</title></head><body>forged</body></html>"_qs).toUtf8());
    auto item = makeItem(uuidA);
    // A restore swapping the library meanwhile changes nothing: the cache is not in the library.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    // Closed for the whole first visit, which must extract, store and show the document all the
    // same.
    gate.close();
    {
        auto view = showView(item, &navState);
        ASSERT_TRUE(waitForReader(*view, u"Long Walk"_qs)) << view->errorMessage().value_or(QString()).toStdString();
        // An extraction took place, so the signed file in the folder was not accepted as a
        // finished document.
        EXPECT_EQ(extractions, QStringList{uuidA});
        EXPECT_EQ(view->webView()->url(), ItemURL::make(uuidA, u".reader_temp.html"_qs)) << "at the same address, from memory";
        EXPECT_FALSE(evaluate(view->webView(), u"document.body.textContent"_qs).toString().contains(u"forged"_qs));
    }
    // Open again for the second visit. That visit finds the document stored while the gate was
    // closed.
    gate.reopen();
    extractions.clear();
    {
        auto view = showView(item, &navState);
        ASSERT_TRUE(waitForReader(*view, u"Long Walk"_qs));
        EXPECT_TRUE(extractions.isEmpty()) << "the device's own cache holds";
    }
    // Compares the last ten bytes, the tail of the closing body tag and the whole closing html
    // tag, as they were written above.
    EXPECT_EQ(readTestFile(forged).right(10), QByteArray("dy></html>")) << "the folder's file is left as it came";
}

TEST_F(ArticleReaderViewTest, PagesThatCannotBeShownSayWhy)
{
    const QString overview = writeItemFolder(uuidA, ReaderFixtures::overview());
    auto view = showView(makeItem(uuidA), &navState);
    // Waits for the error instead of the reader, since waitForReader cannot succeed once a message
    // is set.
    ASSERT_TRUE(waitUntil([&] { return view->errorMessage().has_value(); }, 60000));
    EXPECT_EQ(*view->errorMessage(), u"This page is an overview rather than an article, so Reader mode can't simplify it."_qs);
    EXPECT_FALSE(view->isLoading());
    EXPECT_FALSE(QFileInfo::exists(overview + u"/.reader_temp.html"_qs)) << "an overview writes no file";
    EXPECT_TRUE(QDir(ArticleReaderView::cacheFolder(uuidA)).isEmpty()) << "an overview writes no file";
    // Asks whether the widget is shown within the view, which does not depend on the state of the
    // window around it.
    EXPECT_TRUE(view->unavailableView()->isVisibleTo(view.get()));
    EXPECT_TRUE(view->unavailableView()->showSavedButton()->isHidden()) << "no way back without an action";

    int showSaved = 0;
    // The action is set while the error is already on display, so the button has to appear at once
    // and not just with the next error.
    view->setOnShowSaved([&] { ++showSaved; });
    EXPECT_FALSE(view->unavailableView()->showSavedButton()->isHidden());
    view->unavailableView()->showSavedButton()->click();
    EXPECT_EQ(showSaved, 1);

    // An item without a page file.
    auto other = makeItem(uuidB);
    // The folder and its meta.json exist, but there is no snapshot.html: the item is known and has
    // nothing to build from.
    QDir().mkpath(root + u"/Archiv/Inbox/page-"_qs + uuidB);
    writeTestFile(root + u"/Archiv/Inbox/page-"_qs + uuidB + u"/meta.json"_qs, "{}");
    view->setItem(other);
    // The wait is for the exact new text, because a message from the overview before it would
    // satisfy a mere check for any error.
    ASSERT_TRUE(waitUntil([&] { return view->errorMessage() == u"There is no saved content to build the reader view from."_qs; }));

    EXPECT_EQ(ArticleReaderView::readerErrorMessage(ReaderExtractionError{ReaderExtractionError::timedOut, {}}),
              u"Building the reader view took too long. Open the saved page instead."_qs);
    // A failure to decode is worded like a page without an article, so the detail "x" does not
    // reach the person reading. The extra parentheses keep the macro from splitting its arguments
    // at the comma inside the braces.
    EXPECT_EQ(ArticleReaderView::readerErrorMessage(ReaderExtractionError{ReaderExtractionError::decodeFailed, u"x"_qs}),
              (ReaderExtractionError{ReaderExtractionError::noArticle, {}}.message()));
}

TEST_F(ArticleReaderViewTest, SwitchingItemsMidExtractionNeverShowsTheFirstInTheSecond)
{
    // The two titles share no word that the test looks for, so the title alone tells whose
    // document is on display.
    const QString folderA = writeItemFolder(uuidA, ReaderFixtures::article(server->origin(), u"Alpha Story"_qs));
    const QString folderB = writeItemFolder(uuidB, ReaderFixtures::article(server->origin(), u"Bravo Story"_qs));
    auto itemA = makeItem(uuidA);
    auto itemB = makeItem(uuidB);
    auto view = showView(itemA, &navState);
    // The switch comes while A's extraction is under way.
    ASSERT_TRUE(waitUntil([&] { return extractions.contains(uuidA); }));
    // Kept for comparison only. The old web view may be gone after the switch, so this pointer
    // must not be followed. The id is compared too, since a new object could be given the old
    // one's address.
    WebView *first = view->webView();
    const QUuid firstID = view->webViewID();
    view->setItem(itemB);
    EXPECT_NE(view->webView(), first) << "a new item gets a new web view";
    EXPECT_NE(view->webViewID(), firstID);
    // Checked straight after the switch, with no waiting: the navigation state has to name the new
    // web view by the time setItem() returns.
    EXPECT_EQ(navState.webView(SnapshotType::article), view->webView());
    ASSERT_TRUE(waitForReader(*view, u"Bravo"_qs));
    // One entry in all, and it lies in B's cache folder, so A's extraction began but none of its
    // files was shown.
    ASSERT_EQ(shown.size(), 1) << "A's document was never shown";
    EXPECT_TRUE(shown.constFirst().startsWith(ArticleReaderView::cacheFolder(uuidB) + u"/"_qs)) << shown.constFirst().toStdString();
    // Whatever A's load still does, it does not reach the view.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->webView()->title().contains(u"Bravo"_qs));
    EXPECT_EQ(shown.size(), 1);
    Q_UNUSED(folderA);
    Q_UNUSED(folderB);
}

TEST_F(ArticleReaderViewTest, TypographyRestylesTheOpenPageWithoutAReload)
{
    writeItemFolder(uuidA, ReaderFixtures::article(server->origin()));
    auto view = showView(makeItem(uuidA), &navState);
    ASSERT_TRUE(waitForReader(*view, u"Long Walk"_qs));
    // Leaves two traces that a reload would wipe out: a property on the window object and a scroll
    // position away from the top.
    evaluate(view->webView(), u"window.__sameDocument = 7; window.scrollTo(0, 300);"_qs);

    ReaderTypographyToolbarButton button(&navState, SnapshotType::article);
    button.show();
    button.click();
    ASSERT_TRUE(button.showControls());
    // Fetched after the click, once showControls() has confirmed that the panel is open.
    ReaderTypographyControls *controls = button.controls();
    ASSERT_TRUE(controls);
    // A fresh installation: System, 18, Normal, Normal.
    EXPECT_TRUE(controls->fontButton(u"system"_qs)->isChecked());
    EXPECT_EQ(controls->sizeLabel()->text(), u"18"_qs);
    EXPECT_TRUE(controls->widthButton(u"normal"_qs)->isChecked());
    EXPECT_TRUE(controls->spacingButton(u"normal"_qs)->isChecked());

    controls->fontButton(u"serif"_qs)->click();
    // The click must have stored the value by the time it returns. The page follows later, which
    // is why its font is polled for below.
    EXPECT_EQ(Settings::shared().stringValue(u"readerFontFamily"_qs), u"serif"_qs);
    EXPECT_TRUE(controls->fontButton(u"serif"_qs)->isChecked());
    EXPECT_FALSE(controls->fontButton(u"system"_qs)->isChecked());
    ASSERT_TRUE(waitUntil([&] {
        return evaluate(view->webView(), u"getComputedStyle(document.body).fontFamily"_qs).toString().contains(u"Georgia"_qs);
    }, 20000));
    // In a newly loaded document the property would be undefined, which toInt() turns into 0.
    EXPECT_EQ(evaluate(view->webView(), u"window.__sameDocument"_qs).toInt(), 7) << "no reload";
    // Checks for a position below the top and not for exactly 300, as the new font may change the
    // height of the lines.
    EXPECT_GT(evaluate(view->webView(), u"window.scrollY"_qs).toInt(), 0);
}

TEST_F(ArticleReaderViewTest, SizeButtonsStayInRange)
{
    // No navigation state and no web view: the buttons work on the stored setting alone.
    ReaderTypographyControls controls(nullptr, SnapshotType::article);
    struct Case {
        int stored;
        bool smallerEnabled;
        bool largerEnabled;
        const char *click; // "smaller", "larger" or none
        int after;
        bool largerEnabledAfter;
    };
    // Sizes run from 14 to 26, and a step is brought back into that range. From 40, "smaller"
    // gives 26 and not 39; from 5, "larger" gives 14 and not 6. At 25, one step reaches the upper
    // end and switches "larger" off.
    const Case cases[] = {
        {14, false, true, "larger", 15, true},
        {25, true, true, "larger", 26, false},
        {26, true, false, "smaller", 25, true},
        {40, true, false, "smaller", 26, false},
        {5, false, true, "larger", 14, true},
    };
    for (const Case &c : cases) {
        // One set of controls serves all rows, so it has to follow a setting written from outside,
        // and at once: the label is read on the next line without turning the event loop.
        Settings::shared().setValue(u"readerFontSize"_qs, c.stored);
        // The label shows the stored number as it is, even outside the range: a stored 40 reads
        // "40" until a button is pressed.
        EXPECT_EQ(controls.sizeLabel()->text(), QString::number(c.stored)) << c.stored;
        EXPECT_EQ(controls.smallerButton()->isEnabled(), c.smallerEnabled) << c.stored;
        EXPECT_EQ(controls.largerButton()->isEnabled(), c.largerEnabled) << c.stored;
        (QLatin1String(c.click) == QLatin1String("larger") ? controls.largerButton() : controls.smallerButton())->click();
        EXPECT_EQ(Settings::shared().intValue(u"readerFontSize"_qs), c.after) << c.stored;
        EXPECT_EQ(controls.largerButton()->isEnabled(), c.largerEnabledAfter) << c.stored;
    }

    // An unknown stored width selects no segment.
    Settings::shared().setValue(u"readerTextWidth"_qs, u"huge"_qs);
    // Goes through all three segments, so falling back to "normal" for the unknown word would be
    // noticed as well.
    for (const char *value : {"narrow", "normal", "wide"})
        EXPECT_FALSE(controls.widthButton(QString::fromLatin1(value))->isChecked()) << value;
}
