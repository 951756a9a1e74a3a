// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/reader/ReaderExtraction.h"
#include "Pellorin/viewer/views/WebViewRepresentable.h"

#include <QPointer>
#include <QUrl>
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
// document. The document is kept in this device's cache folder, under the
// item's uuid and the hash of the page it came from (ViewerCache), and
// reused while its signature line matches; otherwise the page is extracted
// off screen and the document written anew. It is shown from memory at the
// item's own address (".reader_temp.html" in the item folder, whatever the
// folder holds under that name) on an off-the-record profile of its own,
// reads the item's files and nothing from the network. Its top frame shows
// that document alone: a web link the user clicks opens in the user's
// browser, and nothing else leaves the document.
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

    // The folder of the item's cached documents (empty when the uuid is no uuid).
    static QString cacheFolder(const QString &itemUUID);

    // The text shown for a failed extraction: the time-out's own, else the no-article one.
    static QString readerErrorMessage(const std::optional<ReaderExtractionError> &error);

signals:
    void loadingChanged(bool loading);
    void errorMessageChanged(const std::optional<QString> &message);
    void webViewReplaced(WebView *webView);
    // An extraction began for the item (the cache did not hold).
    void extractionStarted(const QString &itemUUID);
    // The cache file of the document shown (empty when none could be kept).
    void readerFileShown(const QString &readerFile);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startLoad();
    QCoro::Task<> load(qint64 generation, std::shared_ptr<Item> item);
    void fail(qint64 generation, const QString &logDetail, const std::optional<ReaderExtractionError> &error);
    struct PageRead;
    void showReaderDocument(const QByteArray &document, const QString &readerFile, const QString &itemFolder);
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
    QUrl m_documentURL;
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
