// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"
#include "Pellorin/viewer/views/ArticleReaderView.h"

#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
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
    const QString readerFile = QDir(*folder).filePath(QString::fromLatin1(readerFileName));
    const quint64 libraryGeneration = LibrarySwapGate::shared().replacements();
    if (isReaderCacheValid(readerFile, *folder, *pageFile)) {
        showReaderFile(readerFile, *folder);
        co_return;
    }

    emit extractionStarted(item->uuid());
    const QString page = *pageFile;
    QFuture<Expected<QString, QString>> reading = QtConcurrent::run(QThreadPool::globalInstance(), [page]() -> Expected<QString, QString> {
        const auto bytes = readWholeFile(page, maxPageBytes);
        if (!bytes)
            return unexpected(bytes.error());
        return QString::fromUtf8(*bytes);
    });
    const Expected<QString, QString> text = co_await reading;
    if (!current())
        co_return;
    if (!text) {
        fail(generation, text.error(), std::nullopt);
        co_return;
    }

    QCoro::Task<Expected<QString, ReaderDecompressionError>> preparing = loadSavedHTMLForReader(*text, QUrl::fromLocalFile(page));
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

    const ReaderExtraction article = *extraction;
    const QString itemFolder = *folder;
    // Written only while no restore swaps the library's folders, and only
    // into the library the page was read from; otherwise shown from memory.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    std::optional<LibrarySwapGate::Pass> pass;
    if (gate.tryEnter())
        pass.emplace(&gate);
    const bool writable = pass && gate.replacements() == libraryGeneration;
    QFuture<Expected<QByteArray, QString>> writing =
        QtConcurrent::run(QThreadPool::globalInstance(), [=]() -> Expected<QByteArray, QString> {
            const QByteArray document = buildReaderHTML(article, itemFolder, page).toUtf8();
            if (writable) {
                if (auto written = writeFileAtomically(readerFile, document); !written)
                    return unexpected(written.error());
            }
            return document;
        });
    const Expected<QByteArray, QString> written = co_await writing;
    pass.reset();
    if (!current())
        co_return;
    if (!written) {
        fail(generation, written.error(), std::nullopt);
        co_return;
    }
    showReaderFile(readerFile, itemFolder, writable ? std::nullopt : std::optional<QByteArray>(*written));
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

void ArticleReaderView::showReaderFile(const QString &readerFile, const QString &itemFolder,
                                       const std::optional<QByteArray> &unwritten)
{
    // Our own document, at the item's address: it reads the item's files alone.
    const QString root = readAccessFolder(itemFolder);
    m_seal->show(m_item->uuid(), root);
    const QString relative = QDir(root).relativeFilePath(readerFile);
    if (unwritten)
        m_seal->handler()->setPage(relative, *unwritten);
    const QUrl url = ItemURL::make(m_item->uuid(), relative);
    if (m_navState)
        m_navState->setSessionRoot(url, SnapshotType::article);
    m_webView->load(url);
    setLoading(false);
    emit readerFileShown(readerFile);
}

void ArticleReaderView::installWebView()
{
    // Off the record and on its own profile: the article is saved content,
    // and a page opened from it carries none of the login browser's cookies.
    auto *view = new WebView(nullptr);
    m_seal = std::make_unique<SealedItemView>(view);
    // Only the document's own nonce-carrying scripts can run: the theme and the typography.
    view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    view->webPage()->setBackgroundColor(palette().color(QPalette::Window));
    QPointer<WebView> guarded = view;
    view->webPage()->setNavigationPolicy([this, guarded](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        const QUrl shown = guarded ? guarded->url() : QUrl();
        const auto decision = SavedPageAccess::decide(url, type, isMainFrame, m_item ? m_item->uuid() : QString(), shown, false);
        if (decision != SavedPageAccess::Navigation::openAsOwnLoad)
            return decision == SavedPageAccess::Navigation::allow;
        // A link the user clicked opens the live page as the view's own load,
        // which the offline rules let through.
        QTimer::singleShot(0, this, [guarded, url] {
            if (guarded)
                guarded->load(url);
        });
        return false;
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
