// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ContentWebViewer.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/web/view/WebView.h"

#include <QShowEvent>
#include <QVBoxLayout>

// Hosts a subclass's web view inside a frame that shows loading and errors, and reports its
// navigation under one tab. Showing the widget leads to appear, which makes the view if needed,
// registers it and calls the subclass's load. The view's callbacks then feed the frame and the
// navigation state, and two flags kept by the show and hide events decide whether a later show
// loads again.
ContentWebViewer::ContentWebViewer(std::shared_ptr<Item> item, ReaderNavigationState *navState, SnapshotType tab,
                                   const QString &loadingLabel, const QString &errorTitle, WebViewerFrame::ErrorIcon icon,
                                   QWidget *parent)
    : QWidget(parent), m_item(std::move(item)), m_navState(navState), m_tab(tab),
      m_frame(new WebViewerFrame(loadingLabel, errorTitle, icon, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    connect(m_frame, &WebViewerFrame::loadingChanged, this, &ContentWebViewer::loadingChanged);
    connect(m_frame, &WebViewerFrame::errorMessageChanged, this, &ContentWebViewer::errorMessageChanged);
}

ContentWebViewer::~ContentWebViewer() = default;

// The constructor cannot do this, since makeWebView is pure virtual there; the first view is made
// by setItem or appear.
void ContentWebViewer::installWebView()
{
    WebView *view = makeWebView();
    m_webView = view;
    m_webViewID = QUuid::createUuid();
    m_frame->setContent(new WebViewRepresentable(view, bindings()));
    emit webViewReplaced(view);
}

WebViewRepresentable::Bindings ContentWebViewer::bindings()
{
    // The navigation state is held by a QPointer and tested at each call, as it may be destroyed
    // before the web view.
    WebViewRepresentable::Bindings b;
    b.setLoading = [this](bool loading) { setLoading(loading); };
    b.setErrorMessage = [this](const std::optional<QString> &message) { setErrorMessage(message); };
    b.onURLChange = [this](const std::optional<QUrl> &url) {
        if (m_navState)
            m_navState->updateDisplayedURL(url, m_tab);
    };
    b.onBackForwardChange = [this] {
        if (m_navState)
            m_navState->refreshBackForward(m_tab);
    };
    return b;
}

void ContentWebViewer::setItem(std::shared_ptr<Item> item)
{
    // With an equal uuid the new object is stored but the page stays. A null item is stored too,
    // and the old page is left in place.
    const bool other = !m_item || !item || m_item->uuid() != item->uuid();
    m_item = std::move(item);
    if (!other || !m_item)
        return;
    // Must come before appear, which would otherwise register and load the existing view.
    installWebView();
    appear();
}

void ContentWebViewer::appear()
{
    if (!m_webView)
        installWebView();
    m_appeared = true;
    m_leftScreen = false;
    if (m_navState)
        m_navState->registerWebView(m_webView, m_tab);
    // Without an item the view is registered but nothing loads, and the count stays as it was.
    if (!m_item)
        return;
    ++m_loadCount;
    load();
}

void ContentWebViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // If setItem already ran appear before the first show, m_appeared is set and the page is not
    // loaded twice.
    if (!m_appeared || m_leftScreen)
        appear();
}

// Only marks the departure; the next showEvent does the loading. Minimising the window arrives as
// a spontaneous event and sets no mark, so restoring it keeps the page.
void ContentWebViewer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hidden itself: its tab was put in the background, and its page stays.
    // Hidden with the pane: it comes back as if new on screen.
    if (!event->spontaneous() && !isHidden())
        m_leftScreen = true;
}
