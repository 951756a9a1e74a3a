// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/web/ContentRuleList.h"
#include "platform/web/WebError.h"
#include "platform/web/cdp/CdpBrowser.h"
#include "platform/web/cdp/OneShot.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <functional>
#include <optional>

// A web page that nobody sees, in a shared headless browser. Each page has a
// browser context of its own (an ephemeral store: cookies and storage die with
// it), renders as a visible window of the given size, and is driven through
// asynchronous calls that resume on the main thread. Unless its options say
// otherwise a page is sealed: it lives in the browser without a network and
// its documents' own scripts do not run.
//
// Page scripts reach the application only through message handlers, which live
// in an isolated world: there `window.webkit.messageHandlers[name].postMessage(body)`
// delivers `body` (as JSON) to the handler, and for a reply handler returns a
// promise of the handler's answer. The page's own scripts run in another world
// and cannot see them.
class OffscreenPage : public QObject
{
    Q_OBJECT
public:
    // The isolated world that holds the message handlers unless another is named.
    static QString messagingWorld() { return QStringLiteral("pellorin"); }

    struct Options {
        QSize windowSize{1920, 1080};
        QString userAgent;
        // Follows the page's requests: the main document's answer, the
        // requests still open and when the network went idle.
        bool watchNetwork = false;
        // Whether the documents' own scripts run: their script elements,
        // event handler attributes and javascript: addresses. Our own
        // isolated worlds run either way (their timers only with page
        // scripts). Off unless the page is live (a capture's) or this device
        // allowed a saved item's scripts.
        bool pageScripts = false;
        // Whether the page may reach the network: it then lives in the
        // browser that has it, the capture's. Otherwise it lives in the
        // sealed browser, from which nothing leaves the machine. A browser
        // handed to the constructor is used as it is.
        bool network = false;
    };

    // The answer to the main frame's document request, after HTTP redirects.
    struct DocumentResponse {
        QUrl url;
        int status = 0;
        QString statusText;
    };

    using Done = Expected<bool, WebError>;
    using Value = Expected<QJsonValue, WebError>;
    using Bytes = Expected<QByteArray, WebError>;
    using MessageHandler = std::function<void(const QJsonValue &body)>;
    // A reply handler answers with a value or with an error text (the page's promise rejects with it).
    using ReplyHandler = std::function<QCoro::Task<Expected<QJsonValue, QString>>(QJsonValue body)>;
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // Whether a request may go out; asked for every request of the page and its frames.
    using RequestFilter = std::function<bool(const QUrl &url)>;

    explicit OffscreenPage(Options options, QObject *parent = nullptr, CdpBrowser *browser = nullptr);
    ~OffscreenPage() override;

    // Resolves once the page exists in the browser (or could not be made).
    QCoro::Task<Done> ready();

    // Configuration; takes effect for documents loaded afterwards.
    void setUserAgent(const QString &userAgent);
    // A script run at document start in every frame: in the page's own world
    // when `worldName` is empty, else in that isolated world.
    void addUserScript(const QString &source, const QString &worldName = {});
    void addMessageHandler(const QString &name, MessageHandler handler, const QString &worldName = messagingWorld());
    void addReplyHandler(const QString &name, ReplyHandler handler, const QString &worldName = messagingWorld());
    void removeMessageHandler(const QString &name);
    bool hasMessageHandler(const QString &name) const { return m_handlers.contains(name); }
    void setContentRules(ContentRuleList rules);
    // Refused requests fail as blocked by the client, before any content rule is asked.
    void setRequestFilter(RequestFilter filter);
    // Turns the documents' own scripts on or off for documents loaded afterwards.
    void setPageScripts(bool enabled);
    // Whether the main frame's document may be fetched from an address: asked
    // before each such request goes out, the first and every redirect hop,
    // and the request waits for the answer. Refused, it fails as blocked by
    // the client. Empty: every one goes.
    using DocumentCheck = std::function<QCoro::Task<bool>(QUrl url)>;
    void setDocumentCheck(DocumentCheck check);
    // Offline, nothing of the page reaches the network, web sockets included;
    // local files, data: and blob: addresses still load. Resolves once in force.
    QCoro::Task<Done> setOffline(bool offline);

    // Loads `url` in the main frame with the extra request headers on the
    // navigation request; resolves when the main frame's load event fired.
    // An HTTP error page counts as loaded.
    QCoro::Task<Done> navigate(QUrl url, Headers headers = {}, int timeoutMs = 60000);
    // Shows `html` (any size) as the main frame's document. With a web
    // (http/https) base the text is served as that address's response, which
    // is never fetched; with any other base (none: about:blank) it is written
    // into a blank page and keeps the blank page's address. Resolves once the
    // text is loaded; its own scripts may go on to replace the document, with
    // or without a new load.
    QCoro::Task<Done> loadHTML(QString html, QUrl baseURL = {}, int timeoutMs = 60000);
    void stopLoading();
    QUrl url() const { return m_url; }

    // Only for a page that watches the network. The answer to the latest
    // main-frame document request (none before the first one arrives).
    std::optional<DocumentResponse> documentResponse() const { return m_documentResponse; }
    // Requests of the page and its frames sent and not yet finished or failed.
    int openRequestCount() const { return int(m_openRequests.size()); }
    // Bytes the page and its frames have received, and how many times a
    // request began, received data or ended: a transfer that trickles moves
    // them, a connection that hangs in silence does not.
    qint64 receivedBytes() const { return m_receivedBytes; }
    quint64 networkEventCount() const { return m_networkEvents; }
    // The current document has had no request open for half a second.
    bool isNetworkIdle() const { return m_networkIdle; }
    // The current main-frame document has been parsed (its DOMContentLoaded fired).
    bool isDocumentParsed() const { return m_documentParsed; }
    // The current main-frame document's load event fired.
    bool isDocumentLoaded() const { return m_documentLoaded; }
    // Frames of the current document whose own document has arrived from the
    // network, and how many of them are not parsed yet: a frame that has its
    // document is waited for like the main one, not cut off as a request.
    int frameDocumentCount() const { return int(m_frameDocuments.size()); }
    int unparsedFrameCount() const { return int(std::count(m_frameDocuments.cbegin(), m_frameDocuments.cend(), false)); }
    // Every document that has arrived (the main one and its frames') is parsed.
    bool areArrivedDocumentsParsed() const { return m_documentParsed && unparsedFrameCount() == 0; }

    // Evaluates `script` in the main frame (page world, or the named isolated
    // world), awaiting a promise; gives its value as JSON or the thrown error.
    QCoro::Task<Value> evaluate(QString script, QString worldName = {});
    // Calls `functionDeclaration` with JSON arguments: data never becomes script text.
    QCoro::Task<Value> callFunction(QString functionDeclaration, QJsonArray arguments, QString worldName = {});

    QCoro::Task<Expected<QList<QNetworkCookie>, WebError>> cookies();
    QCoro::Task<Done> setCookies(QList<QNetworkCookie> cookies);

    enum class ImageFormat { Webp, Png };
    // The whole page, beyond the window.
    QCoro::Task<Bytes> screenshot(ImageFormat format = ImageFormat::Png, int quality = 90);
    QCoro::Task<Bytes> printToPdf(QSizeF paperSizeInches);
    struct PdfOptions {
        QSizeF paperSizeInches;
        double scale = 1;
        // Lays the page out with its screen style sheets instead of its print ones.
        bool screenMedia = false;
        // With the document's structure for assistive tools; building it
        // takes longer than the printing itself on long pages.
        bool tagged = true;
    };
    QCoro::Task<Bytes> printToPdf(PdfOptions options);
    // The size of the laid-out document in CSS pixels.
    QCoro::Task<Expected<QSizeF, WebError>> contentSize();
    QCoro::Task<Bytes> mhtml();
    // Processor time, in seconds, the renderer process of this page's main
    // frame has used, by that renderer's own account: other pages' renderers
    // (other tabs, a crawl) are not in it, nor are frames of other sites,
    // which have renderers of their own. The renderer's main thread answers,
    // so a page busy in one long task answers when that task ends.
    QCoro::Task<Expected<double, WebError>> rendererProcessorSeconds();

    // Ends the page and its browser context. Waits in progress fail with `Closed`.
    void close();
    bool isClosed() const { return m_closed; }
    // Whether the page can still be used: not closed, its set-up not failed,
    // and the browser that made it still the one running (a browser stopped
    // or started again leaves the page without a session).
    bool isUsable() const;

    // For tests: crash the renderer.
    void crashRenderer();

signals:
    // The main frame finished loading (each time, also for later reloads).
    void loadFinished();
    // The page's renderer or the whole browser ended; pending waits have failed.
    void renderProcessTerminated();
    // A page that watches the network: the main document's answer came in.
    void documentResponseReceived(const OffscreenPage::DocumentResponse &response);
    // A page that watches the network: a request began, received data or
    // ended, the document was parsed or the network went idle.
    void networkActivity();
    // The main frame has a new document to run scripts in (after a
    // navigation of its own, a refresh or a script's change of address).
    void documentContextCreated();

private:
    struct Context {
        QString frameId;
        QString worldName; // empty: the frame's own world
        bool isDefault = false;
    };
    struct Handler {
        QString world;
        MessageHandler plain;
        ReplyHandler reply;
    };

    QCoro::Task<> setUp();
    // The script ran in a context the page has since replaced.
    static bool isContextGone(const CdpError &error);
    static constexpr int contextAttempts = 4;
    // How long a script waits for the document that replaced its own.
    static constexpr std::chrono::milliseconds newDocumentWait{10000};
    void onEvent(const QString &method, const QJsonObject &params);
    void configure(const QString &method, const QJsonObject &params);
    void updateMessagingShim(const QString &world);
    void onBindingCalled(const QJsonObject &params);
    QCoro::Task<> answer(int contextId, int callId, Handler handler, QJsonValue body);
    void onRequestPaused(const QJsonObject &params);
    QCoro::Task<> checkDocumentRequest(QJsonObject params);
    void onNetworkEvent(const QString &method, const QJsonObject &params);
    void updateInterception();
    QCoro::Task<std::optional<int>> contextFor(QString worldName);
    QCoro::Task<CdpReply> command(QString method, QJsonObject params = {});
    QCoro::Task<Value> runScript(QString method, QJsonObject params, QString worldName);
    void failWaits(const WebError &error);
    void finishNavigation(Done result);
    static WebError errorFrom(const CdpError &error);

    CdpBrowser *m_browser;
    Options m_options;
    OneShot<Done> m_ready;
    QString m_contextId;
    QString m_targetId;
    QString m_sessionId;
    int m_browserGeneration = 0;
    bool m_setUpFailed = false;
    QString m_mainFrameId;
    QUrl m_url;
    bool m_closed = false;
    bool m_performanceEnabled = false;

    QList<QPair<QString, QJsonObject>> m_queued;
    QHash<int, Context> m_contexts;
    QHash<QString, Handler> m_handlers;
    QHash<QString, QStringList> m_shimScriptIds;
    QSet<QString> m_dirtyWorlds;

    ContentRuleList m_rules;
    RequestFilter m_requestFilter;
    DocumentCheck m_documentCheck;
    QSet<QString> m_checkedDocumentRequests;
    enum class Interception { None, Documents, All };
    Interception m_interception = Interception::None;
    Headers m_navigationHeaders;
    struct ServedDocument {
        QUrl url;
        QByteArray body;
    };
    std::optional<ServedDocument> m_servedDocument;

    std::optional<OneShot<Done>> m_navigation;
    QString m_navigationLoaderId;
    bool m_navigationCommitted = false;
    QStringList m_loadedLoaders;
    QTimer m_navigationTimer;

    std::optional<DocumentResponse> m_documentResponse;
    QSet<QString> m_openRequests;
    qint64 m_receivedBytes = 0;
    quint64 m_networkEvents = 0;
    bool m_networkIdle = false;
    bool m_documentParsed = false;
    bool m_documentLoaded = false;
    QHash<QString, bool> m_frameDocuments; // frame id: its document is parsed
};
