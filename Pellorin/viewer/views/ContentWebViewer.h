// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"
#include "Pellorin/viewer/views/WebViewRepresentable.h"
#include "Pellorin/viewer/views/WebViewerFrame.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>

class Item;
class ReaderNavigationState;
class WebView;

// What the Markdown and live viewers share: one web view reporting to the
// detail pane's navigation state under the viewer's tab, with loading and
// error covers. The viewer loads when it comes on screen (not when its
// content tab is merely selected again: the page stays as it was left), and
// with a new web view when the item changes.
class ContentWebViewer : public QWidget
{
    Q_OBJECT
public:
    ~ContentWebViewer() override;

    const std::shared_ptr<Item> &item() const { return m_item; }
    // Another item: a new web view, registered anew, and a load.
    void setItem(std::shared_ptr<Item> item);
    // Registers the web view and loads, as on coming on screen.
    void appear();

    WebView *webView() const { return m_webView; }
    SnapshotType tab() const { return m_tab; }
    bool isLoading() const { return m_frame->isLoading(); }
    const std::optional<QString> &errorMessage() const { return m_frame->errorMessage(); }
    WebViewerFrame *frame() const { return m_frame; }
    // Loads started so far; a page kept across tab switches keeps its count.
    int loadCount() const { return m_loadCount; }

signals:
    void loadingChanged(bool loading);
    void errorMessageChanged(const std::optional<QString> &message);
    void webViewReplaced(WebView *webView);

protected:
    ContentWebViewer(std::shared_ptr<Item> item, ReaderNavigationState *navState, SnapshotType tab,
                     const QString &loadingLabel, const QString &errorTitle, WebViewerFrame::ErrorIcon icon,
                     QWidget *parent);

    // The subclass's own web view, on the profile and rules it needs.
    virtual WebView *makeWebView() = 0;
    virtual void load() = 0;

    void installWebView();
    ReaderNavigationState *navState() const { return m_navState; }
    void setLoading(bool loading) { m_frame->setLoading(loading); }
    void setErrorMessage(const std::optional<QString> &message) { m_frame->setErrorMessage(message); }
    virtual WebViewRepresentable::Bindings bindings();

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::shared_ptr<Item> m_item;
    QPointer<ReaderNavigationState> m_navState;
    SnapshotType m_tab;
    WebViewerFrame *m_frame;
    QPointer<WebView> m_webView;
    QUuid m_webViewID;
    bool m_appeared = false;
    bool m_leftScreen = false;
    int m_loadCount = 0;
};
