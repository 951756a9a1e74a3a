// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"
#include "Pellorin/viewer/views/MarkdownReaderView.h"

#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/reader/ReaderPage.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/core/AtomicFile.h"
#include "platform/web/ItemURL.h"
#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/SealedItemView.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebView.h"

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
    // No script of the text can run, so a clicked link is the user's: the
    // view opens it as its own navigation, which the offline rules let pass.
    const QUrl shown = webView() ? webView()->url() : QUrl();
    const auto decision = SavedPageAccess::decide(url, type, isMainFrame, item() ? item()->uuid() : QString(), shown, false);
    if (decision != SavedPageAccess::Navigation::openAsOwnLoad)
        return decision == SavedPageAccess::Navigation::allow;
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
    const QString root = SavedPageAccess::readScope(item().get(), *folder);
    const QString relative = QDir(root).relativeFilePath(QDir(*folder).filePath(QString::fromLatin1(pageFileName)));
    m_seal->show(item()->uuid(), root);
    // A folder that takes no file still shows the page, from memory at the
    // same address; so does one a restore is swapping out meanwhile.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    std::optional<LibrarySwapGate::Pass> pass;
    if (gate.tryEnter())
        pass.emplace(&gate);
    if (!pass || !writeFileAtomically(QDir(root).filePath(relative), page.toUtf8()))
        m_seal->handler()->setPage(relative, page.toUtf8());
    pass.reset();
    const QUrl address = ItemURL::make(item()->uuid(), relative);
    if (navState())
        navState()->setSessionRoot(address, SnapshotType::markdown);
    webView()->load(address);
    setLoading(false);
}
