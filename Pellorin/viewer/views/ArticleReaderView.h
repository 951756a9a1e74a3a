// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/reader/ReaderExtraction.h"
#include "Pellorin/viewer/views/WebViewRepresentable.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class Item;
class SealedItemView;
class QLabel;
class QStackedWidget;
class ReaderExtractionService;
class ReaderNavigationState;
class ReaderUnavailableView;
class WebView;

// The reader tab: the item's saved page as an article in our own reader
// document. The document is kept in the item folder (".reader_temp.html")
// and reused while its signature line matches; otherwise the page is
// extracted off screen and the document written anew. It is shown at the
// item's own address on an off-the-record profile of its own, reads the
// item's files and nothing from the network; a link followed from it carries
// none of the login browser's cookies.
//
// Every asynchronous step checks the load generation when it resumes: a
// result that arrives after the item changed never reaches the new item's view.
class ArticleReaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *readerFileName = ".reader_temp.html";

    ArticleReaderView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent = nullptr);
    ~ArticleReaderView() override;

    // Switches the content area to the saved page; none: no button for it.
    void setOnShowSaved(std::function<void()> onShowSaved);
    // Another item starts over in a new web view; the same item is left alone.
    void setItem(std::shared_ptr<Item> item);
    const std::shared_ptr<Item> &item() const { return m_item; }

    WebView *webView() const { return m_webView; }
    QUuid webViewID() const { return m_webViewID; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    ReaderUnavailableView *unavailableView() const { return m_unavailable; }

    // The text shown for a failed extraction: the time-out's own, else the no-article one.
    static QString readerErrorMessage(const std::optional<ReaderExtractionError> &error);

signals:
    void loadingChanged(bool loading);
    void errorMessageChanged(const std::optional<QString> &message);
    void webViewReplaced(WebView *webView);
    // An extraction began for the item (the cache did not hold).
    void extractionStarted(const QString &itemUUID);
    void readerFileShown(const QString &readerFile);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startLoad();
    QCoro::Task<> load(qint64 generation, std::shared_ptr<Item> item);
    void fail(qint64 generation, const QString &logDetail, const std::optional<ReaderExtractionError> &error);
    // `unwritten`: the document, when it could not be written to `readerFile`.
    void showReaderFile(const QString &readerFile, const QString &itemFolder,
                        const std::optional<QByteArray> &unwritten = std::nullopt);
    QString readAccessFolder(const QString &itemFolder) const;
    void installWebView();
    void replaceWebView();
    WebViewRepresentable::Bindings bindings();
    void setLoading(bool loading);
    void setErrorMessage(const std::optional<QString> &message);
    void updateLayers();

    std::shared_ptr<Item> m_item;
    QPointer<ReaderNavigationState> m_navState;
    std::function<void()> m_onShowSaved;

    QPointer<WebView> m_webView;
    QPointer<WebViewRepresentable> m_host;
    std::unique_ptr<SealedItemView> m_seal;
    QUuid m_webViewID;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    qint64 m_generation = 0;
    std::optional<QString> m_loadedItemUUID;
    QPointer<ReaderExtractionService> m_extraction;

    QStackedWidget *m_stack;
    QWidget *m_loadingPanel;
    ReaderUnavailableView *m_unavailable;
};
