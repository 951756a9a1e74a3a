// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawls a kill cut short, as the crawler's form lists them: each with
// Resume and Finish, gone once finished, kept with a reason when a resume
// cannot start.
#include "Pellorin/crawler/CrawlJournal.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/ui/crawler/InterruptedCrawlsView.h"

#include "TestHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A crawl folder with its crawl.json and, when `phase` is given, its state.
QString makeCrawl(const QString &root, const QString &relative, std::optional<CrawlJournal::Phase> phase)
{
    // The relative path starts below Archiv, such as Inbox/Tide Tables. The view later shows this
    // same path in front of the crawl's state.
    const QString folder = root + QStringLiteral("/Archiv/") + relative;
    EXPECT_TRUE(QDir().mkpath(folder));
    CrawlManifest manifest;
    manifest.version = 1;
    // Built from the path, so crawls made in one library under different paths get different ids.
    // The journal below repeats the id.
    manifest.sessionID = QStringLiteral("S-") + relative;
    manifest.startURL = QStringLiteral("http://127.0.0.1/");
    manifest.configuration.startURL = QUrl(manifest.startURL);
    // Index -1 takes the part after the last slash: Inbox/Tide Tables gives Tide Tables.
    manifest.configuration.crawlFolderName = relative.section(u'/', -1);
    manifest.createdAt = QDateTime::currentDateTimeUtc();
    manifest.updatedAt = manifest.createdAt;
    EXPECT_TRUE(manifest.write(folder));
    // Without a phase no journal is written, and the folder then passes for a crawl that was not
    // cut short.
    if (phase) {
        CrawlJournal journal;
        journal.phase = *phase;
        journal.sessionID = manifest.sessionID;
        journal.selected = { QStringLiteral("http://127.0.0.1/") };
        EXPECT_TRUE(journal.write(folder));
    }
    return folder;
}

} // namespace

// Of three crawls just the one in the interrupted phase may be listed. The same view then goes
// through a resume that fails and a finish that works, so each click acts on the rows the step
// before left.
TEST(InterruptedCrawlsView, ListsEachInterruptedCrawlWithResumeAndFinishUntilItIsFinished)
{
    TempFolder temp;
    const QString root = temp.filePath(QStringLiteral("Library"));
    const QString cut = makeCrawl(root, QStringLiteral("Inbox/Tide Tables"), CrawlJournal::Phase::interrupted);
    makeCrawl(root, QStringLiteral("Inbox/Whole"), std::nullopt);
    // Still downloading or relinking: the start-up finishes those, not the user.
    makeCrawl(root, QStringLiteral("Inbox/Running"), CrawlJournal::Phase::downloading);

    CrawlSessionController controller;
    // The first callback gives the library's root and holds its own copy of the string. The second
    // returns null, which is the missing library that makes the resume below fail.
    InterruptedCrawlsView view(controller, [root] { return std::optional(root); }, [] { return nullptr; }, nullptr);
    // Created before any events run, so a listing delivered through the event loop is caught.
    QSignalSpy listed(&view, &InterruptedCrawlsView::listed);
    ASSERT_TRUE(listed.wait(10000));
    EXPECT_EQ(view.crawlFolders(), QStringList { cut });
    EXPECT_FALSE(view.isHidden());
    // A widget given to deleteLater() remains a child until its DeferredDelete event is handled.
    // Sending those events now keeps replaced rows out of the counts below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(view.findChildren<QPushButton *>(QStringLiteral("crawlResume")).size(), 1);
    ASSERT_EQ(view.findChildren<QPushButton *>(QStringLiteral("crawlFinish")).size(), 1);
    const auto *name = view.findChild<QLabel *>(QStringLiteral("crawlInterruptedName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("Inbox/Tide Tables • Interrupted"));

    // No library open: the resume says why and the crawl stays listed.
    view.findChild<QPushButton *>(QStringLiteral("crawlResume"))->click();
    const auto *error = view.findChild<QLabel *>(QStringLiteral("crawlInterruptedError"));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->text().isEmpty());
    // A resume that could not start must leave the controller free for another crawl.
    EXPECT_EQ(controller.phase().phase, CrawlPhase::Case::idle);
    EXPECT_EQ(view.crawlFolders(), QStringList { cut });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The spy has to exist before the click, or an early signal would be lost and the wait would
    // time out.
    QSignalSpy finished(&view, &InterruptedCrawlsView::finishedOne);
    view.findChild<QPushButton *>(QStringLiteral("crawlFinish"))->click();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(view.crawlFolders().isEmpty());
    // Finishing takes the journal away and sets finishedAt in the manifest, which itself stays in
    // the folder.
    EXPECT_FALSE(QFileInfo::exists(CrawlJournal::filePath(cut)));
    auto manifest = CrawlManifest::read(cut);
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(manifest->finishedAt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.findChildren<QPushButton *>(QStringLiteral("crawlFinish")).isEmpty());
}

// Blocks the shared thread pool, which stretches the time between asking for the crawls and
// listing them for as long as the test needs. The view must stay empty and hidden until the
// workers are let go.
TEST(InterruptedCrawlsView, ReadsTheCrawlsOffTheWindowsThreadAndListsThemOnceRead)
{
    TempFolder temp;
    const QString root = temp.filePath(QStringLiteral("Library"));
    const QString cut = makeCrawl(root, QStringLiteral("Inbox/Tide Tables"), CrawlJournal::Phase::interrupted);

    // Every worker of the shared pool kept busy: a reading done there
    // cannot start until they are let go.
    QThreadPool &pool = *QThreadPool::globalInstance();
    const int workers = pool.maxThreadCount();
    QSemaphore started;
    QSemaphore letGo;
    for (int i = 0; i < workers; ++i)
        pool.start([&] {
            started.release();
            letGo.acquire();
        });
    // Waits until each worker has taken its blocking task: with 8 workers, this returns after 8
    // releases. Otherwise the reading might still find a free thread.
    started.acquire(workers);
    // Lets the workers go on an early return from a failed ASSERT too, where they would otherwise
    // block for good. On the normal path it adds a second set of permits that nobody takes.
    struct Release {
        QSemaphore &letGo;
        int workers;
        ~Release() { letGo.release(workers); }
    } release { letGo, workers };

    CrawlSessionController controller;
    InterruptedCrawlsView view(controller, [root] { return std::optional(root); }, [] { return nullptr; }, nullptr);
    QSignalSpy listed(&view, &InterruptedCrawlsView::listed);
    // The window's thread goes on meanwhile: its events are handled.
    bool handled = false;
    QTimer::singleShot(0, &view, [&] { handled = true; });
    ASSERT_TRUE(waitUntil([&] { return handled; }, 10000));
    // The timer has fired but the reading has no thread yet, so nothing may have been listed.
    EXPECT_EQ(listed.count(), 0);
    EXPECT_TRUE(view.crawlFolders().isEmpty());
    EXPECT_TRUE(view.isHidden());

    letGo.release(workers);
    ASSERT_TRUE(listed.wait(10000));
    EXPECT_EQ(view.crawlFolders(), QStringList { cut });
    EXPECT_FALSE(view.isHidden());
    // The tasks refer to the local semaphores, so they must have ended before those go out of
    // scope.
    pool.waitForDone();
}

// Two crawls give two rows of two buttons. Qt puts new widgets at the end of the focus chain, and
// the rows are made after the address field, so they come before it only if the view puts them
// there.
TEST(InterruptedCrawlsView, TabReachesTheRowsButtonsWhereTheyStandInTheForm)
{
    TempFolder temp;
    const QString root = temp.filePath(QStringLiteral("Library"));
    makeCrawl(root, QStringLiteral("Inbox/Tide Tables"), CrawlJournal::Phase::interrupted);
    makeCrawl(root, QStringLiteral("Inbox/Star Charts"), CrawlJournal::Phase::interrupted);

    // The form: a button above the list, an address field below it, both
    // made before the list's rows arrive.
    CrawlSessionController controller;
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *above = new QPushButton(QStringLiteral("Cancel"), &form);
    above->setObjectName(QStringLiteral("above"));
    layout->addWidget(above);
    auto *view = new InterruptedCrawlsView(controller, [root] { return std::optional(root); }, [] { return nullptr; },
                                           nullptr, &form);
    layout->addWidget(view);
    auto *address = new QLineEdit(&form);
    address->setObjectName(QStringLiteral("address"));
    layout->addWidget(address);
    QSignalSpy listed(view, &InterruptedCrawlsView::listed);
    ASSERT_TRUE(listed.wait(10000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // What Tab reaches from the button above, as far as the address field.
    QStringList names;
    // The focus chain is a ring, so the walk also ends when it comes back to its start without
    // meeting the address field.
    for (QWidget *next = above->nextInFocusChain(); next != above; next = next->nextInFocusChain()) {
        // Labels and plain containers are in the chain as well; the focus policy keeps just the
        // widgets Tab stops at.
        if (next->focusPolicy() & Qt::TabFocus)
            names << next->objectName();
        if (next == address)
            break;
    }
    EXPECT_EQ(names, (QStringList { QStringLiteral("crawlResume"), QStringLiteral("crawlFinish"),
                                    QStringLiteral("crawlResume"), QStringLiteral("crawlFinish"), QStringLiteral("address") }));
}
