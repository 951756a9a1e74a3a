// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/PageStatusIndicator.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/capture/pipeline/CaptureItemCreation.h"
#include "Pellorin/crawler/CrawlEditQueue.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/core/Mnemonics.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Decides whether the page on show is the saved copy, a web page the library already holds, or one
// it does not, and draws that as a button, a menu and a popover. A change of page, item or format
// leads to a key comparison; a new key starts a refresh, which sets the status, draws it, waits
// for the crawl context and draws again. A generation counter makes a refresh drop its late result
// once a newer one has begun. Adding to a crawl and recapturing run as tasks through the shared
// edit queue, and report through flags and a reload token on the navigation state, so they can
// outlast this widget.
const QString saveSymbol = QStringLiteral("square.and.arrow.down");

struct Look {
    QString symbol;
    QString role;
    QColor colour;
};

// SourceIn painting takes the colour from the fill and the alpha from the icon, so the icon's
// shape stays and its own colours go. An invalid colour, which the saved copy uses, returns the
// icon unchanged.
QIcon tinted(const QString &role, const QColor &colour)
{
    const QIcon base = AppIcons::icon(role);
    if (!colour.isValid())
        return base;
    QPixmap pixmap = base.pixmap(16, 16);
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    painter.end();
    return QIcon(pixmap);
}

QString crawlName(const CrawlPageAdder::Context &context)
{
    return context.configuration.crawlFolderName;
}

} // namespace

// Order matters, because archivedTitle stops at the first hit: the exact address comes before
// looser forms. Take an http address with a fragment whose normal form differs only by https and
// the missing fragment: the list is the address itself, the address without the fragment, then the
// https form. The http variant of the normal form repeats the second entry and is dropped.
std::vector<QUrl> PageStatusIndicator::archivedTitleCandidates(const QUrl &url)
{
    std::vector<QUrl> tried;
    const auto offer = [&tried](const std::optional<QUrl> &candidate) {
        if (!candidate || !candidate->isValid() || candidate->isEmpty())
            return;
        // Duplicates are judged by the fully encoded text, so two forms that would be looked up
        // under the same spelling are tried once. The list holds at most four entries, so the
        // linear search costs little.
        const QString text = candidate->toString(QUrl::FullyEncoded);
        for (const QUrl &earlier : tried) {
            if (earlier.toString(QUrl::FullyEncoded) == text)
                return;
        }
        tried.push_back(*candidate);
    };
    offer(url);
    if (url.hasFragment())
        offer(url.adjusted(QUrl::RemoveFragment));
    // A crawl keeps its pages in this form, always over https; an item may
    // also hold the same page over http.
    const std::optional<QUrl> normal = normalizeCrawlURL(url);
    // An address without a normal form gives an empty optional, which offer ignores; the http
    // variant is then skipped too.
    offer(normal);
    if (normal) {
        QUrl overHTTP = *normal;
        overHTTP.setScheme(QStringLiteral("http"));
        offer(overHTTP);
    }
    return tried;
}

std::optional<QString> PageStatusIndicator::archivedTitle(const QUrl &url, ModelContext &context)
{
    for (const QUrl &candidate : archivedTitleCandidates(url)) {
        // A failed lookup counts as finding nothing there.
        const auto found = CaptureItemCreation::existingItem(candidate, context);
        // Two tests are needed: the first asks whether the lookup itself succeeded, the second
        // whether it found an item. An item with an empty title still yields a value, so callers
        // must test the optional and not the text.
        if (found && *found)
            return (*found)->title();
    }
    return std::nullopt;
}

bool PageStatusIndicator::isWebURL(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

PageStatusIndicator::PageStatusIndicator(std::shared_ptr<Item> item, ItemDetailViewModel *model,
                                         ReaderNavigationState *navState, ItemDetailServices services, QWidget *parent)
    : QWidget(parent), m_model(model), m_navState(navState), m_services(std::move(services))
{
    setObjectName(QStringLiteral("pageStatusIndicator"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("pageStatusButton"));
    m_button->setAutoRaise(true);
    m_button->setIconSize(QSize(14, 14));
    // The button carries a menu while a live page is shown; this keeps Qt from drawing its small
    // arrow over the icon.
    m_button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    row->addWidget(m_button);
    m_spinner = new QProgressBar(this);
    m_spinner->setObjectName(QStringLiteral("pageStatusSpinner"));
    // A range of zero to zero puts the bar in Qt's busy mode, which shows movement without a
    // percentage.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(28, 8);
    row->addWidget(m_spinner);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pageStatusMenu"));

    connect(m_button, &QToolButton::clicked, this, [this] {
        // The status is read at click time, not when the connection is made. A saved copy outside
        // a crawl has nothing to show, so the click does nothing.
        if (m_status.kind == DisplayedPageStatus::Kind::archivedSnapshot && m_crawlContext)
            setShowingCrawlInfo(true);
    });
    if (m_navState) {
        connect(m_navState, &ReaderNavigationState::displayedURLsChanged, this, &PageStatusIndicator::keyMayHaveChanged);
        connect(m_navState, &ReaderNavigationState::addToCrawlInFlightChanged, this, &PageStatusIndicator::updateDisplay);
        connect(m_navState, &ReaderNavigationState::recaptureInFlightChanged, this, &PageStatusIndicator::updateDisplay);
        connect(m_navState, &ReaderNavigationState::liveLoadFailedChanged, this, &PageStatusIndicator::updateDisplay);
    }
    if (m_model)
        connect(m_model, &ItemDetailViewModel::selectedFormatChanged, this, [this] {
            // When the new format leaves address and item alike, the key is equal and no refresh
            // follows. The menu must still be filled again, since its return entry depends on the
            // selected format.
            keyMayHaveChanged();
            fillMenu();
        });
    // Must come last: the refresh it starts runs at once up to its first wait and may draw the
    // button, spinner and menu, so these have to exist by now.
    setItem(std::move(item));
}

PageStatusIndicator::~PageStatusIndicator()
{
    // A refresh still under way must find itself overtaken.
    ++m_generation;
}

void PageStatusIndicator::setItem(std::shared_ptr<Item> item)
{
    m_item = std::move(item);
    keyMayHaveChanged();
    // Needed besides the refresh, which does not run for an unchanged key and ends without drawing
    // when there is no live item.
    updateDisplay();
}

bool PageStatusIndicator::itemIsLive() const
{
    // An item without a context cannot be looked up against the library, so it counts as not live,
    // just like a missing or deleted one.
    return m_item && !m_item->isDeleted() && m_item->context();
}

// The address reported by the navigation state wins. The item's own address stands in only for the
// live format, before the view has reported one. Without a model the format is taken as html. No
// result makes the refresh treat the page as the saved copy.
std::optional<QUrl> PageStatusIndicator::currentPageURL() const
{
    const SnapshotType format = m_model ? m_model->selectedFormat() : SnapshotType::html;
    if (m_navState) {
        if (auto shown = m_navState->displayedURL(format))
            return shown;
    }
    if (format == SnapshotType::live && m_item) {
        const QUrl url(m_item->url(), QUrl::StrictMode);
        if (url.isValid() && !url.isEmpty())
            return url;
    }
    return std::nullopt;
}

bool PageStatusIndicator::isStaticCrawlSnapshot() const
{
    if (!m_crawlContext || m_crawlContext->configuration.engineMode != CrawlEngineMode::staticDownload)
        return false;
    // In a static crawl a page counts as static unless its record names the browser engine. A page
    // with no record, or a record without an engine, is therefore static as well.
    return !m_crawlRecord || !m_crawlRecord->engine || *m_crawlRecord->engine != QLatin1String("browser");
}

PageStatusIndicator::StatusKey PageStatusIndicator::currentKey() const
{
    return {currentPageURL(), m_item ? m_item->uuid() : QString()};
}

// The key pairs address and item, so repeated signals for the same page cost no lookup. It starts
// out empty, which makes the first call refresh in any case.
void PageStatusIndicator::keyMayHaveChanged()
{
    const StatusKey key = currentKey();
    if (m_key && *m_key == key)
        return;
    m_key = key;
    // A new key overtakes the refresh under way.
    runRefresh(++m_generation);
}

// Skips the key comparison, for cases where the page is the same but its record has changed, as
// after a recapture. Raising the generation overtakes a refresh still waiting.
QCoro::Task<> PageStatusIndicator::refreshStatus()
{
    QCoro::Task<> running = runRefresh(++m_generation);
    co_await std::move(running);
}

QCoro::Task<> PageStatusIndicator::runRefresh(quint64 generation)
{
    // The widget may be destroyed during the wait below, and this pointer then turns null.
    QPointer<PageStatusIndicator> self(this);
    if (!itemIsLive())
        co_return;
    // A local owner keeps the item alive across the wait, and keeps the result tied to it even if
    // setItem swaps the member meanwhile.
    const std::shared_ptr<Item> item = m_item;
    const std::optional<QUrl> url = currentPageURL();
    // A saved copy shown from a local file has no http or https scheme and ends up here. The
    // default status is the archived snapshot.
    if (!url || !isWebURL(*url)) {
        m_status = {};
    } else if (const auto title = archivedTitle(*url, *item->context())) {
        m_status = {DisplayedPageStatus::Kind::onlineArchived, *url, *title};
    } else {
        m_status = {DisplayedPageStatus::Kind::onlineNotArchived, *url, {}};
    }
    // Drawn before the crawl context is read, so the mark does not wait for it.
    updateDisplay();

    std::optional<CrawlPageAdder::Context> context;
    if (m_services.crawlContext) {
        QCoro::Task<std::optional<CrawlPageAdder::Context>> reading = m_services.crawlContext(item);
        context = co_await std::move(reading);
    }
    // The order of the tests matters: the generation is a member and may be read only once the
    // widget is known to exist. An overtaken refresh changes nothing and emits no signal.
    if (!self || generation != m_generation || item->isDeleted() || !item->context())
        co_return;
    m_crawlContext = context;
    // Cleared first, so that an item missing from the manifest does not keep the record of the one
    // before it.
    m_crawlRecord.reset();
    if (m_crawlContext) {
        for (const CrawlPageRecord &page : std::as_const(m_crawlContext->manifest.pages)) {
            if (page.itemUUID == item->uuid()) {
                m_crawlRecord = page;
                break;
            }
        }
    }
    updateDisplay();
    emit statusRefreshed();
}

void PageStatusIndicator::updateDisplay()
{
    const bool busy = m_navState && (m_navState->addToCrawlInFlight() || m_navState->recaptureInFlight());
    m_spinner->setVisible(busy);
    m_button->setVisible(!busy);
    // While work is under way the spinner takes the button's place and the popover closes, so its
    // reload button cannot be pressed again. The change signals of both flags lead back here and
    // restore the button.
    if (busy) {
        setShowingCrawlInfo(false);
        return;
    }
    QString symbol, help, role;
    QColor colour;
    switch (m_status.kind) {
    case DisplayedPageStatus::Kind::onlineNotArchived:
        symbol = QStringLiteral("wifi.exclamationmark");
        role = QStringLiteral("live-unsaved");
        colour = QColor(255, 149, 0);
        help = tr("Viewing live web page - not saved");
        break;
    case DisplayedPageStatus::Kind::onlineArchived:
        symbol = QStringLiteral("wifi");
        role = QStringLiteral("wireless");
        colour = QColor(52, 199, 89);
        help = tr("Already archived: %1").arg(m_status.existingTitle);
        break;
    case DisplayedPageStatus::Kind::archivedSnapshot:
        symbol = QStringLiteral("archivebox");
        role = QStringLiteral("saved-copy");
        help = m_crawlContext && isStaticCrawlSnapshot() ? tr("Saved as a static snapshot - click to fix rendering issues")
                                                         : tr("Viewing the saved copy");
        break;
    }
    // A live page that failed to load is no live page: the mark turns to failed.
    if (m_status.kind != DisplayedPageStatus::Kind::archivedSnapshot && m_navState && m_navState->liveLoadFailed()) {
        // Overrides whichever live look was chosen above; the status itself stays, so the menu
        // keeps its entries.
        symbol = QStringLiteral("wifi.slash");
        role = QStringLiteral("offline");
        colour = QColor(255, 59, 48);
        help = tr("The live page could not be loaded");
    }
    // The icon drawn comes from the role; the symbol is kept only as a property on the button.
    m_button->setIcon(tinted(role, colour));
    m_button->setProperty("symbol", symbol);
    m_button->setToolTip(help);
    const bool live = m_status.kind != DisplayedPageStatus::Kind::archivedSnapshot;
    // With a menu set, InstantPopup opens it on press. Without one the press becomes an ordinary
    // click, which opens the crawl popover.
    m_button->setMenu(live ? m_menu : nullptr);
    m_button->setPopupMode(QToolButton::InstantPopup);
    // The saved copy outside a crawl is a mark, not a control.
    m_button->setProperty("interactive", live || m_crawlContext.has_value());
    m_button->setCursor(live || m_crawlContext ? Qt::PointingHandCursor : Qt::ArrowCursor);
    fillMenu();
}

void PageStatusIndicator::fillMenu()
{
    // Rebuilt from scratch, because the entries hold copies of the address and crawl context taken
    // now. A later refresh fills the menu again instead of altering them.
    m_menu->clear();
    if (m_status.kind == DisplayedPageStatus::Kind::archivedSnapshot)
        return;
    m_menu->addSection(m_status.kind == DisplayedPageStatus::Kind::onlineArchived
                           ? tr("Already archived: %1").arg(m_status.existingTitle)
                           : tr("Viewing live web page - not saved"));
    const QUrl url = m_status.url;
    QAction *save = m_menu->addAction(AppIcons::icon(QStringLiteral("inbox")), tr("&Save Page…"), this, [this, url] { savePage(url); });
    save->setObjectName(QStringLiteral("savePage"));
    save->setProperty("symbol", saveSymbol);
    if (m_crawlContext) {
        const CrawlPageAdder::Context context = *m_crawlContext;
        // Qt reads a single ampersand in an action's text as a shortcut mark, so the crawl's name
        // is passed through withLiteralAmpersands first.
        QAction *crawl = m_menu->addAction(AppIcons::icon(QStringLiteral("stack")),
                                           tr("Save into &Crawl \"%1\"").arg(withLiteralAmpersands(crawlName(context))), this,
                                           [this, url, context] { addToCrawl(url, context); });
        crawl->setObjectName(QStringLiteral("saveIntoCrawl"));
        crawl->setProperty("symbol", QStringLiteral("square.stack.3d.up"));
    }
    // A live status under the html format means the reader has left the saved copy for a web page;
    // only then is there a copy to return to.
    if (m_model && m_model->selectedFormat() == SnapshotType::html) {
        m_menu->addSeparator();
        QAction *back = m_menu->addAction(AppIcons::icon(QStringLiteral("undo")), tr("&Return to Saved Copy"), this,
                                          &PageStatusIndicator::returnToSavedCopy);
        back->setObjectName(QStringLiteral("returnToSavedCopy"));
        back->setProperty("symbol", QStringLiteral("arrow.uturn.backward"));
    }
}

void PageStatusIndicator::savePage(const QUrl &url)
{
    if (m_services.requestQuickCapture)
        m_services.requestQuickCapture(url);
}

void PageStatusIndicator::addToCrawl(const QUrl &url, const CrawlPageAdder::Context &context)
{
    // The flag is set below before the task starts, so a second call during the work stops here.
    if (!m_navState || m_navState->addToCrawlInFlight() || !m_services.addPageToCrawl)
        return;
    std::optional<QString> sourceFolder;
    if (const auto &saved = m_navState->lastArchivedFileURL()) {
        // A crawl page is shown at <crawl item address>/<its folder>/<file>.
        const QString path = saved->isLocalFile() ? saved->toLocalFile() : saved->path();
        // The folder is the last part of the file's directory: a path ending in
        // crawl/page7/index.html gives page7. A file directly under the root gives an empty name,
        // and no source folder is passed on.
        if (const QString folder = QFileInfo(QFileInfo(path).absolutePath()).fileName(); !folder.isEmpty())
            sourceFolder = folder;
    }
    QPointer<ReaderNavigationState> navState = m_navState;
    QPointer<PageStatusIndicator> self(this);
    navState->setAddToCrawlInFlight(true);
    QPointer<ModelContext> modelContext = m_item ? m_item->context() : nullptr;
    // Copied out of the members, because the task may still need the function after this widget is
    // gone. The lambda below captures nothing and takes all it needs as parameters, which live in
    // the coroutine's frame; captures would end with the temporary lambda at the first wait.
    auto adding = m_services.addPageToCrawl;
    // Not bound to this view: the task ends its work whatever is shown meanwhile.
    [](QUrl url, CrawlPageAdder::Context context, std::optional<QString> sourceFolder, QPointer<ModelContext> modelContext,
       decltype(adding) adding, QPointer<ReaderNavigationState> navState, QPointer<PageStatusIndicator> self) -> QCoro::Task<> {
        // The recapture uses the same session id as its key when the crawl context is known, so
        // both kinds of edit to one crawl enter the queue under one key.
        const QString key = context.sessionID;
        QCoro::Task<CrawlEditQueue::Result> queued = CrawlEditQueue::shared().run(key, [=]() {
            return adding(url, context, sourceFolder, modelContext);
        });
        const CrawlEditQueue::Result done = co_await std::move(queued);
        // The token is a counter: raising it by one signals a reload, and its value has no other
        // use here.
        if (done && navState)
            navState->setReloadToken(navState->reloadToken() + 1);
        if (!done && self)
            self->showError(done.error());
        // Reached after success and failure alike; otherwise the spinner would stay and further
        // additions would be refused.
        if (navState)
            navState->setAddToCrawlInFlight(false);
    }(url, context, sourceFolder, modelContext, adding, navState, self);
}

void PageStatusIndicator::recaptureWithBrowser()
{
    // Also refuses while a page is being added, so the two tasks do not overlap from this side.
    if (!m_navState || m_navState->recaptureInFlight() || m_navState->addToCrawlInFlight() || !m_services.recapture
        || !m_item)
        return;
    QPointer<ReaderNavigationState> navState = m_navState;
    QPointer<PageStatusIndicator> self(this);
    navState->setRecaptureInFlight(true);
    const std::shared_ptr<Item> item = m_item;
    QPointer<ModelContext> modelContext = item->context();
    // Falls back in steps: the session of the loaded context, then the one the item records, then
    // the item's own id, so there is a key even outside a crawl.
    const QString key = m_crawlContext ? m_crawlContext->sessionID : item->crawlSessionID().value_or(item->uuid());
    auto recapturing = m_services.recapture;
    [](std::shared_ptr<Item> item, QString key, QPointer<ModelContext> modelContext, decltype(recapturing) recapturing,
       QPointer<ReaderNavigationState> navState, QPointer<PageStatusIndicator> self) -> QCoro::Task<> {
        QCoro::Task<CrawlEditQueue::Result> queued
            = CrawlEditQueue::shared().run(key, [=]() { return recapturing(item, modelContext); });
        const CrawlEditQueue::Result done = co_await std::move(queued);
        if (done) {
            if (navState)
                navState->setReloadToken(navState->reloadToken() + 1);
            // The page now counts as saved in the browser: its record is read again.
            if (self && self->m_item == item) {
                // Awaited before the flag is cleared, so the spinner stays until the new record
                // has been read. A widget that has moved on to another item skips this, as its own
                // refresh covers that item.
                QCoro::Task<> refreshing = self->refreshStatus();
                co_await std::move(refreshing);
            }
        } else if (self) {
            self->showError(done.error());
        }
        if (navState)
            navState->setRecaptureInFlight(false);
    }(item, key, modelContext, recapturing, navState, self);
}

void PageStatusIndicator::returnToSavedCopy()
{
    // Shares the reload token with the finished edits; returning to the copy is a reload as far as
    // the navigation state is told.
    if (m_navState)
        m_navState->setReloadToken(m_navState->reloadToken() + 1);
}

void PageStatusIndicator::showError(const QString &message)
{
    // Kept while the alert is open and reset when it finishes. A second error replaces both the
    // text and the alert.
    m_errorMessage = message;
    if (m_alert)
        m_alert->deleteLater();
    m_alert = new QMessageBox(QMessageBox::Warning, tr("Couldn't Save Page into Crawl"), message, QMessageBox::NoButton,
                              window());
    m_alert->setObjectName(QStringLiteral("crawlErrorAlert"));
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    m_alert->addButton(tr("OK"), QMessageBox::RejectRole);
    connect(m_alert, &QMessageBox::finished, this, [this] { m_errorMessage.reset(); });
    // open() returns at once, unlike exec(), so the task that reported the error goes on to clear
    // its flag.
    m_alert->open();
}

void PageStatusIndicator::setShowingCrawlInfo(bool showing)
{
    if (!showing) {
        // Closing also deletes the popover, through WA_DeleteOnClose, and the guarded pointer then
        // turns null.
        if (m_popover)
            m_popover->close();
        return;
    }
    if (!m_crawlContext)
        return;
    if (m_popover)
        m_popover->deleteLater();
    m_popover = new QFrame(this, Qt::Popup);
    m_popover->setObjectName(QStringLiteral("crawlInfoPopover"));
    m_popover->setAttribute(Qt::WA_DeleteOnClose);
    m_popover->setFrameShape(QFrame::StyledPanel);
    m_popover->setFixedWidth(300);
    auto *column = new QVBoxLayout(m_popover);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    const QString name = crawlName(*m_crawlContext);
    const bool staticSnapshot = isStaticCrawlSnapshot();
    auto *text = new QLabel(staticSnapshot ? tr("This page was saved as a static snapshot in crawl \"%1\".").arg(name)
                                           : tr("This page was saved with the browser engine in crawl \"%1\".").arg(name),
                            m_popover);
    text->setObjectName(QStringLiteral("crawlInfoText"));
    // Plain text keeps a crawl name containing markup from being rendered as such.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);
    if (staticSnapshot) {
        auto *hint = new QLabel(tr("If the page looks broken or elements are missing, reload it with the browser engine "
                                   "for better compatibility."),
                                m_popover);
        hint->setWordWrap(true);
        QFont font = hint->font();
        // Scales with the label's font: 10 points become 8.5.
        font.setPointSizeF(font.pointSizeF() * 0.85);
        hint->setFont(font);
        column->addWidget(hint);
        auto *row = new QHBoxLayout;
        row->addStretch();
        auto *reload = new QPushButton(tr("Reload as Browser Version"), m_popover);
        reload->setObjectName(QStringLiteral("reloadAsBrowserVersion"));
        connect(reload, &QPushButton::clicked, this, [this] {
            // The popover goes first, then the work starts. Qt defers the deletion on close, so
            // the button whose click is being handled outlives this call.
            setShowingCrawlInfo(false);
            recaptureWithBrowser();
        });
        row->addWidget(reload);
        column->addLayout(row);
    }
    m_popover->adjustSize();
    // Centres the popover under the button: 150 is half its fixed width of 300. For a button 28
    // wide the left edge lies at 14 - 150 = -136, and the middle at 14. Both numbers must change
    // together.
    m_popover->move(m_button->mapToGlobal(QPoint(m_button->width() / 2 - 150, m_button->height())));
    m_popover->show();
}
