// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"
#include "Pellorin/viewer/views/MarkdownReaderView.h"

#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/reader/ReaderPage.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/web/ItemURL.h"
#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/SealedItemView.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTimer>
#include <QWebEngineSettings>

namespace {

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

OfflineRequestInterceptor *MarkdownReaderView::interceptor() const
{
    return m_seal ? m_seal->interceptor() : nullptr;
}

WebView *MarkdownReaderView::makeWebView()
{
    // Off the record and on its own: the text is saved content, not a signed-in site.
    auto *view = new WebView(nullptr);
    m_seal = std::make_unique<SealedItemView>(view);
    // A new view has shown no page yet: until it loads one, nothing may load.
    m_documentURL = QUrl();
    // The page renders itself; its policy lets only its own scripts run.
    view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    view->webPage()->setBackgroundColor(palette().color(QPalette::Window));
    view->webPage()->setNavigationPolicy([this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        return allowsNavigation(url, type, isMainFrame);
    });
    return view;
}

bool MarkdownReaderView::allowsNavigation(const QUrl &url, int type, bool isMainFrame)
{
    // The view shows its own page and nothing else; a web link the user
    // clicked opens in the user's browser.
    QPointer<WebView> view = webView();
    const bool clicked = view && isMainFrame && type == QWebEnginePage::NavigationTypeLinkClicked && view->takeUserActivation();
    const auto decision = SavedPageAccess::decideForGeneratedDocument(url, type, isMainFrame, m_documentURL, clicked);
    if (decision == SavedPageAccess::Navigation::openInBrowser)
        QTimer::singleShot(0, this, [url] { QDesktopServices::openUrl(url); });
    return decision == SavedPageAccess::Navigation::allow;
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
    const QString root = SavedPageAccess::readScope(item().get(), *folder);
    const QString relative = QDir(root).relativeFilePath(QDir(*folder).filePath(QString::fromLatin1(pageFileName)));
    m_seal->show(item()->uuid(), root);
    // Served from memory at an address in the item's folder (its images
    // resolve there), never written into it: a file of that name in the
    // folder is not what the view shows.
    m_seal->handler()->setPage(relative, page.toUtf8());
    const QUrl address = ItemURL::make(item()->uuid(), relative);
    m_documentURL = address;
    if (navState())
        navState()->setSessionRoot(address, SnapshotType::markdown);
    webView()->load(address);
    setLoading(false);
}
