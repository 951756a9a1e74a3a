// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"
#include "Pellorin/viewer/views/MarkdownReaderView.h"

#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/reader/ReaderPage.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/core/AtomicFile.h"
#include "platform/web/view/OfflineRequestInterceptor.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebProfiles.h"
#include "platform/web/view/WebView.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineSettings>

namespace {

QUrl folderURL(const QString &folder)
{
    return QUrl::fromLocalFile(QDir::cleanPath(folder) + QLatin1Char('/'));
}

std::optional<QString> readUTF8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

MarkdownReaderView::MarkdownReaderView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent)
    : ContentWebViewer(std::move(item), navState, SnapshotType::markdown, tr("Loading Markdown..."), tr("Failed to Load"),
                       WebViewerFrame::ErrorIcon::warning, parent)
{
    installWebView();
}

MarkdownReaderView::~MarkdownReaderView() = default;

WebView *MarkdownReaderView::makeWebView()
{
    // The persistent profile keeps the reader's own choices (its theme) across runs.
    auto *view = new WebView(nullptr, WebProfiles::persistent());
    m_interceptor = new OfflineRequestInterceptor(view);
    view->webPage()->setUrlRequestInterceptor(m_interceptor);
    QWebEngineSettings *settings = view->settings();
    // The page renders itself; its policy lets only its own scripts run.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    view->webPage()->setBackgroundColor(palette().color(QPalette::Window));
    view->webPage()->setNavigationPolicy([this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        return allowsNavigation(url, type, isMainFrame);
    });
    return view;
}

bool MarkdownReaderView::allowsNavigation(const QUrl &url, int type, bool isMainFrame)
{
    if (!SavedPageAccess::isClickedWebLink(url, type, isMainFrame))
        return true;
    // No script of the text can run, so a clicked link is the user's: the
    // view opens it as its own navigation, which the offline rules let pass.
    QPointer<WebView> view = webView();
    QTimer::singleShot(0, this, [view, url] {
        if (view)
            view->load(url);
    });
    return false;
}

void MarkdownReaderView::load()
{
    setErrorMessage(std::nullopt);
    const std::optional<QString> folder = findItemDirectory(*item());
    if (!folder) {
        setErrorMessage(tr("Could not find saved content directory"));
        setLoading(false);
        return;
    }
    const std::optional<QString> markdown = readUTF8(QDir(*folder).filePath(QStringLiteral("snapshot.md")));
    if (!markdown) {
        setErrorMessage(tr("No saved Markdown content found"));
        setLoading(false);
        return;
    }
    const QString page = buildMarkdownReaderHTML(item()->title(), *markdown);
    const QString pageFile = QDir(*folder).filePath(QString::fromLatin1(pageFileName));
    m_outsideFolder.reset();
    m_interceptor->setScope({*folder, *folder, {}});

    if (writeFileAtomically(pageFile, page.toUtf8())) {
        if (navState())
            navState()->setSessionRoot(QUrl::fromLocalFile(pageFile), SnapshotType::markdown);
        webView()->load(QUrl::fromLocalFile(pageFile));
    } else {
        if (navState())
            navState()->setSessionRoot(folderURL(*folder), SnapshotType::markdown);
        loadFromText(page, *folder);
    }
    setLoading(false);
}

void MarkdownReaderView::loadFromText(const QString &page, const QString &folder)
{
    if (page.toUtf8().size() <= maxInlinePageBytes) {
        webView()->setHtml(page, folderURL(folder));
        return;
    }
    // Too large to hand over as text: a file of our own outside the library,
    // its relative addresses still resolving in the item folder.
    auto outside = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("pellorin-markdown-XXXXXX")));
    if (!outside->isValid()) {
        setErrorMessage(tr("No saved Markdown content found"));
        return;
    }
    QString withBase = page;
    const QString base = QStringLiteral("<base href=\"%1\">").arg(folderURL(folder).toString(QUrl::FullyEncoded).toHtmlEscaped());
    const qsizetype head = withBase.indexOf(QLatin1String("<head>"));
    withBase.insert(head < 0 ? 0 : head + 6, base);
    const QString file = outside->filePath(QString::fromLatin1(pageFileName).mid(1));
    if (!writeFileAtomically(file, withBase.toUtf8())) {
        setErrorMessage(tr("No saved Markdown content found"));
        return;
    }
    m_interceptor->setScope({folder, folder, file});
    m_outsideFolder = std::move(outside);
    webView()->load(QUrl::fromLocalFile(file));
}
