// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/PreviewPreparation.h"
#include "Pellorin/viewer/views/WebViewRepresentable.h"
#include "platform/core/Expected.h"
#include "platform/web/ContentRuleList.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CompressedArchiveHTMLExtractor;
class Item;
class SealedItemView;
class QLabel;
class QProgressBar;
class QStackedWidget;
class ViewerErrorPanel;
class ReaderNavigationState;
class WebView;

// An item's saved page, shown as captured and offline. Each load finds the
// item's folder and page, shows a prepared preview copy (kept in this
// device's cache folder, ViewerCache, and reused while its signature holds,
// else built off the main thread; a compressed page our
// unpacker refuses is expanded off screen first), and lets the page's
// scripts run only when the item has them, the user allowed them, and the
// offline rule list is in place. Nothing the page asks for leaves the
// machine. A failed file load or a crashed renderer is recovered from once.
//
// Every asynchronous step checks the load generation when it resumes, so only
// the newest load ever touches the web view.
class SavedWebView : public QWidget
{
    Q_OBJECT
public:
    using Preparer = std::function<PreviewPreparationOutcome(const QString &pageFile, const QString &itemFolder,
                                                             const QString &previewFile, bool hasScripts,
                                                             bool scriptsEnabled)>;

    SavedWebView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent = nullptr);
    ~SavedWebView() override;

    // Another item loads at once; the same item is left as it is.
    void setItem(std::shared_ptr<Item> item);
    const std::shared_ptr<Item> &item() const { return m_item; }

    WebView *webView() const { return m_webView; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    qint64 loadGeneration() const { return m_loadGeneration; }
    // The scripts the page may run in this load (item, user and rule list agreeing).
    bool scriptsEnabled() const { return m_scriptsEnabled; }

    // The item has scripts, its switch allows them, and the user allowed
    // them on this device (a flag that came from elsewhere is not enough).
    bool scriptsActive() const;
    // The folder the view serves the item's addresses from: the item's own
    // folder, or its crawl's folder for a crawl page (its pages link each
    // other). Never wider, whatever the scope.
    QString readAccessScope(const QString &itemFolder, bool narrowScope) const;

    // The process-wide rule list that blocks every web address, parsed once.
    static Expected<ContentRuleList, QString> offlineContentBlocker();
    static constexpr const char *offlineContentBlockerJSON =
        "[\n"
        "    {\n"
        "        \"trigger\": { \"url-filter\": \"^https?://.*\" },\n"
        "        \"action\": { \"type\": \"block\" }\n"
        "    }\n"
        "]";

    // The preview file of an item: in this device's cache, never in the item folder.
    static QString previewFileOf(const QString &itemUUID);

    // Tests slow the preparation down to overtake a load with a newer one.
    void setPreparer(Preparer preparer) { m_preparer = std::move(preparer); }
    void setRootWaitInterval(std::chrono::milliseconds interval) { m_rootWait = interval; }

signals:
    void loadingChanged(bool loading);
    void errorMessageChanged(const std::optional<QString> &message);
    void webViewReplaced(WebView *webView);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadIfNeeded();
    void startLoad(bool narrowScope);
    void performLoad(qint64 generation, bool narrowScope);
    QCoro::Task<> runLoad(qint64 generation, QString pageFile, QString itemFolder, QString previewFile);
    QCoro::Task<> expandAndShow(qint64 generation, QString pageFile, QString itemFolder, QString previewFile,
                                bool hasScripts, bool scriptsEnabled);
    void showFile(const QString &file);
    QUrl addressOf(const QString &file) const;
    void recreateWebView();
    void installWebView();
    void recoverFromFailure(bool narrowScope);
    void handleLoadFailure(const WebLoadError &error);
    bool allowsNavigation(const QUrl &url, int type, bool isMainFrame);
    WebViewRepresentable::Bindings bindings();
    void setLoading(bool loading);
    void setErrorMessage(const std::optional<QString> &message);
    void watchItem();

    std::shared_ptr<Item> m_item;
    QPointer<ReaderNavigationState> m_navState;
    Preparer m_preparer;
    std::chrono::milliseconds m_rootWait{200};

    QPointer<WebView> m_webView;
    QPointer<WebViewRepresentable> m_host;
    std::unique_ptr<SealedItemView> m_seal;
    QUuid m_webViewInstanceID;
    qint64 m_loadGeneration = 0;
    std::optional<QString> m_loadedItemUUID;
    std::optional<QString> m_currentScopePath;
    qint64 m_recoveryAttemptedForGeneration = -1;
    std::optional<QString> m_expectedLoadPathPrefix;
    QString m_previewFile;
    QString m_previewAddress;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    bool m_scriptsEnabled = false;
    std::unique_ptr<CompressedArchiveHTMLExtractor> m_extractor;
    QMetaObject::Connection m_itemWatch;

    QProgressBar *m_progress;
    QStackedWidget *m_stack;
    ViewerErrorPanel *m_errorPanel;
};
