// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"
#include "Pellorin/viewer/views/ArticleReaderView.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/ViewerCache.h"
#include "Pellorin/viewer/reader/ReaderExtractionService.h"
#include "Pellorin/viewer/reader/ReaderPage.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/ReaderUnavailableView.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/web/ItemURL.h"
#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/SealedItemView.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Saved pages run to hundreds of megabytes only when something is wrong.
constexpr qint64 maxPageBytes = 512LL * 1024 * 1024;

} // namespace

struct ArticleReaderView::PageRead {
    QString cacheFile;                  // empty: nothing is cached for this item
    std::optional<QByteArray> document; // the cached document, when it holds
    QString text;                       // the page, when it must be extracted
};

ArticleReaderView::ArticleReaderView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent)
    : QWidget(parent), m_item(std::move(item)), m_navState(navState)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack);

    // An overlay, not a page of the stack: a hidden web view is throttled
    // and would stall the very load it waits for.
    m_loadingPanel = new QWidget(this);
    m_loadingPanel->setAutoFillBackground(true);
    QPalette shade = m_loadingPanel->palette();
    QColor window = shade.color(QPalette::Window);
    window.setAlphaF(0.9);
    shade.setColor(QPalette::Window, window);
    m_loadingPanel->setPalette(shade);
    auto *loading = new QVBoxLayout(m_loadingPanel);
    loading->addStretch();
    auto *spinner = new QProgressBar(m_loadingPanel);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setMaximumWidth(160);
    loading->addWidget(spinner, 0, Qt::AlignHCenter);
    auto *label = new QLabel(tr("Preparing Reader View…"), m_loadingPanel);
    label->setAlignment(Qt::AlignCenter);
    loading->addWidget(label);
    loading->addStretch();

    m_unavailable = new ReaderUnavailableView(m_stack);
    m_stack->addWidget(m_unavailable);

    installWebView();
    updateLayers();
}

ArticleReaderView::~ArticleReaderView()
{
    ++m_generation;
    if (m_extraction)
        m_extraction->cancel();
}

void ArticleReaderView::setOnShowSaved(std::function<void()> onShowSaved)
{
    m_onShowSaved = std::move(onShowSaved);
    m_unavailable->setOnShowSaved(m_onShowSaved);
}

void ArticleReaderView::setItem(std::shared_ptr<Item> item)
{
    const bool other = !m_item || !item || m_item->uuid() != item->uuid();
    m_item = std::move(item);
    if (!other || !m_item)
        return;
    // A new web view: the new item's document shares no history with the last one's.
    replaceWebView();
    startLoad();
}

void ArticleReaderView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_navState)
        m_navState->registerWebView(m_webView, SnapshotType::article);
    if (m_item && m_loadedItemUUID != m_item->uuid())
        startLoad();
}

void ArticleReaderView::startLoad()
{
    if (!m_item)
        return;
    const qint64 generation = ++m_generation;
    // The earlier item's extraction has nobody left to show it to.
    if (m_extraction)
        m_extraction->cancel();
    m_loadedItemUUID = m_item->uuid();
    load(generation, m_item);
}

QCoro::Task<> ArticleReaderView::load(qint64 generation, std::shared_ptr<Item> item)
{
    QPointer<ArticleReaderView> self = this;
    auto current = [&] { return self && m_generation == generation; };
    setErrorMessage(std::nullopt);
    setLoading(true);

    const std::optional<QString> folder = findItemDirectory(*item);
    if (!folder) {
        Log::error(QStringLiteral("ArticleReaderView: Could not get item directory URL"));
        setErrorMessage(tr("The saved content for this page could not be found."));
        setLoading(false);
        co_return;
    }
    const std::optional<QString> pageFile = findHTMLFile(*folder);
    if (!pageFile) {
        Log::error(QStringLiteral("ArticleReaderView: No saved HTML found"));
        setErrorMessage(tr("There is no saved content to build the reader view from."));
        setLoading(false);
        co_return;
    }
    // The page is read once, off this thread: its hash names the cached
    // document, and an extraction reads the same bytes.
    const QString page = *pageFile;
    const QString itemFolder = *folder;
    const QString uuid = item->uuid();
    QFuture<Expected<PageRead, QString>> reading = QtConcurrent::run(QThreadPool::globalInstance(), [=]() -> Expected<PageRead, QString> {
        auto bytes = readWholeFile(page, maxPageBytes);
        if (!bytes)
            return unexpected(bytes.error());
        PageRead read;
        read.cacheFile = ViewerCache::file(QStringLiteral("reader"), uuid, ContentHashGenerator::sha256Hex(*bytes)).value_or(QString());
        if (!read.cacheFile.isEmpty() && isReaderCacheValid(read.cacheFile, itemFolder, page)) {
            if (auto cached = readWholeFile(read.cacheFile, maxPageBytes))
                read.document = std::move(*cached);
        }
        if (!read.document)
            read.text = QString::fromUtf8(*bytes);
        return read;
    });
    const Expected<PageRead, QString> read = co_await reading;
    if (!current())
        co_return;
    if (!read) {
        fail(generation, read.error(), std::nullopt);
        co_return;
    }
    const QString readerFile = read->cacheFile;
    if (read->document) {
        showReaderDocument(*read->document, readerFile, itemFolder);
        co_return;
    }

    emit extractionStarted(item->uuid());
    QCoro::Task<Expected<QString, ReaderDecompressionError>> preparing =
        loadSavedHTMLForReader(read->text, QUrl::fromLocalFile(page), ScriptConsent::shared().allowsScripts(*item));
    const Expected<QString, ReaderDecompressionError> prepared = co_await std::move(preparing);
    if (!current())
        co_return;
    if (!prepared) {
        fail(generation, prepared.error().message(), std::nullopt);
        co_return;
    }

    auto *service = new ReaderExtractionService(this);
    m_extraction = service;
    QCoro::Task<ReaderExtractionService::Result> extracting =
        service->perform(*prepared, ReaderExtractionOptions{}, ReaderExtractionService::defaultTimeout);
    const ReaderExtractionService::Result extraction = co_await std::move(extracting);
    // The service may be ending inside its own callback: it goes afterwards.
    service->deleteLater();
    if (!current())
        co_return;
    m_extraction.clear();
    if (!extraction) {
        fail(generation, extraction.error().message(), extraction.error());
        co_return;
    }
    if (extraction->isIndexPage) {
        setErrorMessage(tr("This page is an overview rather than an article, so Reader mode can't simplify it."));
        setLoading(false);
        co_return;
    }

    // The document goes to this device's cache, never into the item folder;
    // when the cache takes no file it is shown all the same.
    const ReaderExtraction article = *extraction;
    QFuture<QByteArray> writing = QtConcurrent::run(QThreadPool::globalInstance(), [=]() -> QByteArray {
        const QByteArray document = buildReaderHTML(article, itemFolder, page).toUtf8();
        if (readerFile.isEmpty())
            return document;
        if (auto written = ViewerCache::store(readerFile, document); !written)
            Log::warning(QStringLiteral("ArticleReaderView: Could not keep the reader document: ") + written.error());
        return document;
    });
    const QByteArray document = co_await writing;
    if (!current())
        co_return;
    showReaderDocument(document, readerFile, itemFolder);
}

void ArticleReaderView::fail(qint64 generation, const QString &logDetail, const std::optional<ReaderExtractionError> &error)
{
    if (m_generation != generation)
        return;
    Log::error(QStringLiteral("ArticleReaderView: Reader extraction failed: ") + logDetail);
    setErrorMessage(readerErrorMessage(error));
    setLoading(false);
}

QString ArticleReaderView::readerErrorMessage(const std::optional<ReaderExtractionError> &error)
{
    if (error && error->kind == ReaderExtractionError::timedOut)
        return error->message();
    return ReaderExtractionError{ReaderExtractionError::noArticle, {}}.message();
}

QString ArticleReaderView::readAccessFolder(const QString &itemFolder) const
{
    return SavedPageAccess::readScope(m_item.get(), itemFolder);
}

void ArticleReaderView::showReaderDocument(const QByteArray &document, const QString &readerFile, const QString &itemFolder)
{
    // Our own document, at an address in the item's folder so that the
    // article's relative images resolve there; served from memory, whatever
    // a file of that name in the folder holds.
    const QString root = readAccessFolder(itemFolder);
    m_seal->show(m_item->uuid(), root);
    const QString relative = QDir(root).relativeFilePath(QDir(itemFolder).filePath(QString::fromLatin1(readerFileName)));
    m_seal->handler()->setPage(relative, document);
    const QUrl url = ItemURL::make(m_item->uuid(), relative);
    m_documentURL = url;
    if (m_navState)
        m_navState->setSessionRoot(url, SnapshotType::article);
    m_webView->load(url);
    setLoading(false);
    emit readerFileShown(readerFile);
}

QString ArticleReaderView::cacheFolder(const QString &itemUUID)
{
    return ViewerCache::itemFolder(itemUUID).value_or(QString());
}

void ArticleReaderView::installWebView()
{
    // Off the record and on its own profile: the article is saved content,
    // and a page opened from it carries none of the login browser's cookies.
    auto *view = new WebView(nullptr);
    m_seal = std::make_unique<SealedItemView>(view);
    // A new view has shown no document yet: until it loads one, nothing may load.
    m_documentURL = QUrl();
    // Only the document's own nonce-carrying scripts can run: the theme and the typography.
    view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    view->webPage()->setBackgroundColor(palette().color(QPalette::Window));
    QPointer<WebView> guarded = view;
    view->webPage()->setNavigationPolicy([this, guarded](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        // The view shows its own document and nothing else; a web link the
        // user clicked opens in the user's browser.
        const bool clicked = guarded && isMainFrame && type == QWebEnginePage::NavigationTypeLinkClicked && guarded->takeUserActivation();
        const auto decision = SavedPageAccess::decideForGeneratedDocument(url, type, isMainFrame, m_documentURL, clicked);
        if (decision == SavedPageAccess::Navigation::openInBrowser)
            QTimer::singleShot(0, this, [url] { QDesktopServices::openUrl(url); });
        return decision == SavedPageAccess::Navigation::allow;
    });

    m_webView = view;
    m_webViewID = QUuid::createUuid();
    m_host = new WebViewRepresentable(view, bindings(), m_stack);
    m_stack->insertWidget(0, m_host);
    emit webViewReplaced(view);
}

void ArticleReaderView::replaceWebView()
{
    if (m_host) {
        m_stack->removeWidget(m_host);
        m_host->deleteLater();
    }
    installWebView();
    if (m_navState)
        m_navState->registerWebView(m_webView, SnapshotType::article);
    updateLayers();
}

WebViewRepresentable::Bindings ArticleReaderView::bindings()
{
    WebViewRepresentable::Bindings b;
    b.setLoading = [this](bool loading) { setLoading(loading); };
    b.setErrorMessage = [this](const std::optional<QString> &message) { setErrorMessage(message); };
    b.onURLChange = [this](const std::optional<QUrl> &url) {
        if (m_navState)
            m_navState->updateDisplayedURL(url, SnapshotType::article);
    };
    b.onBackForwardChange = [this] {
        if (m_navState)
            m_navState->refreshBackForward(SnapshotType::article);
    };
    return b;
}

void ArticleReaderView::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    updateLayers();
    emit loadingChanged(loading);
}

void ArticleReaderView::setErrorMessage(const std::optional<QString> &message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    m_unavailable->setMessage(message.value_or(QString()));
    updateLayers();
    emit errorMessageChanged(message);
}

void ArticleReaderView::updateLayers()
{
    // The unavailable view lies above the progress, which lies above the page.
    if (m_errorMessage)
        m_stack->setCurrentWidget(m_unavailable);
    else if (m_host)
        m_stack->setCurrentWidget(m_host);
    m_loadingPanel->setGeometry(rect());
    m_loadingPanel->setVisible(m_isLoading && !m_errorMessage);
    m_loadingPanel->raise();
}

void ArticleReaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_loadingPanel->setGeometry(rect());
}
