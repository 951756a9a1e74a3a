// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlPageActions.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/AppStateCore.h"
#include "Pellorin/app/StoreContainer.h"
#include "Pellorin/crawler/CrawlEditQueue.h"
#include "Pellorin/crawler/CrawlPageAdder.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelContainer.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace CrawlPageActions {

namespace {

// Adds two commands to a menu and runs each as a coroutine when it is triggered. Both hand their
// work to CrawlEditQueue under a crawl's identifier, wait for the result and report an error
// through showFailure. The window and the model context are held as QPointer, since either may be
// gone before the work ends.
void showFailure(QWidget *parent, const QString &message)
{
    QMessageBox::warning(parent, QObject::tr("Action Failed"), message);
}

// Parameters are taken by value so that the coroutine owns them after the menu action returns. An
// item without a session ID is queued under its own UUID.
QCoro::Task<> recapture(std::shared_ptr<Item> item, QPointer<ModelContext> context, QPointer<QWidget> parent)
{
    // One edit of a crawl at a time, whichever window started it.
    const QString crawl = item->crawlSessionID().value_or(item->uuid());
    QCoro::Task<Expected<bool, QString>> running
        = CrawlEditQueue::shared().run(crawl, [item, context] { return CrawlPageAdder::recapture(item, context); });
    const auto done = co_await std::move(running);
    // The window may have closed during the wait; the failure is then not shown.
    if (!done && parent)
        showFailure(parent, done.error());
}

QCoro::Task<> addPage(
    std::shared_ptr<Item> item, QUrl url, QPointer<ModelContext> context, QPointer<QWidget> parent)
{
    // The crawl's context is read first because it supplies the session ID that the edit is queued
    // under; without it nothing is queued.
    QCoro::Task<std::optional<CrawlPageAdder::Context>> reading = CrawlPageAdder::context(item);
    const auto crawl = co_await std::move(reading);
    if (!crawl) {
        if (parent)
            showFailure(parent, CrawlError::of(CrawlError::Code::manifestUnavailable).errorDescription());
        co_return;
    }
    // Holds just the last path component, "b" for "/a/b", and stays unset when the item has no
    // directory.
    std::optional<QString> parentDir;
    if (const auto folder = FileStructureManager::shared().itemDirectory(*item))
        parentDir = QFileInfo(*folder).fileName();
    const CrawlPageAdder::Context target = *crawl;
    QCoro::Task<Expected<bool, QString>> adding = CrawlEditQueue::shared().run(
        target.sessionID, [url, target, parentDir, context] { return CrawlPageAdder::addPage(url, target, parentDir, context); });
    const auto done = co_await std::move(adding);
    if (!done && parent)
        showFailure(parent, done.error());
}

} // namespace

void addTo(QMenu &menu, const std::shared_ptr<Item> &item, AppState &appState, QWidget *parent)
{
    const StoreContainerPtr container = appState.appStateCore().lifecycleManager().modelContainer();
    // Without an open store the menu is left as it was, without even a separator.
    if (!container)
        return;
    QPointer<ModelContext> context(&container->mainContext());
    QPointer<QWidget> guarded(parent);
    // Read once while the menu is built; the actions do not follow later changes.
    const bool busy = CrawlSessionController::shared().isBusy();
    menu.addSeparator();
    QAction *again = menu.addAction(QObject::tr("&Capture Again in Browser"));
    again->setObjectName(QStringLiteral("crawlRecapturePage"));
    again->setEnabled(!busy);
    // With parent as the context object, the connection ends when that widget is destroyed.
    QObject::connect(again, &QAction::triggered, parent, [item, context, guarded] { recapture(item, context, guarded); });
    QAction *add = menu.addAction(QObject::tr("&Add Page to Crawl…"));
    add->setObjectName(QStringLiteral("crawlAddPage"));
    add->setEnabled(!busy);
    QObject::connect(add, &QAction::triggered, parent, [item, context, guarded] {
        bool ok = false;
        const QString text = QInputDialog::getText(guarded, QObject::tr("Add Page to Crawl"),
            QObject::tr("Address of the page to add:"), QLineEdit::Normal, QString(), &ok);
        // Cancelling leaves ok false; blank input is dropped in the same way.
        if (!ok || text.trimmed().isEmpty())
            return;
        // fromUserInput completes a bare host, so "example.com" becomes an http URL.
        addPage(item, QUrl::fromUserInput(text.trimmed()), context, guarded);
    });
}

} // namespace CrawlPageActions
