// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/core/SingleShotTimer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class OffscreenPage;

// A saved page turned into PDF data or a web archive without showing it: the
// page is written to a hidden file beside its assets, loaded in an off-screen
// page of its own (nothing shared with any other page), left to load its
// images and fonts, and printed or archived. A page that loses images in the
// desktop layout is tried in a phone-sized window too, and whichever shows
// more of them is used.
//
// A saved page is outside input: it may keep scripts and reference anything.
// It is loaded in the sealed browser, which has no network at all, and its
// page may read files only inside its own folder (and data: and blob:
// addresses); every other request is refused, so nothing reaches the network
// and no other file ends up in the output. The page's own scripts run only
// when the caller says this device allowed them for the item. Our own
// scripts run in a world of their own that the page's scripts cannot reach.
class PDFRenderSession : public QObject
{
    Q_OBJECT
public:
    enum class Layout { desktop, mobile };
    static QString rawValue(Layout layout);

    struct ImageCensus {
        int shown = 0;
        int lost = 0;
        bool operator==(const ImageCensus &) const = default;
    };

    struct Output {
        QByteArray data;
        Layout layout = Layout::desktop;
        std::optional<ImageCensus> desktopCensus;
        std::optional<ImageCensus> mobileCensus;
    };

    class RenderError
    {
    public:
        enum Case {
            loadFailed,
            pdfFailed,
            archiveFailed,
            loadTimedOut,
            fileError, // the temporary page could not be written; its own text
        };
        RenderError(Case kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}
        Case kind() const { return m_kind; }
        QString message() const;
        bool operator==(const RenderError &) const = default;

    private:
        Case m_kind;
        QString m_detail;
    };

    template<typename T>
    using Result = Expected<T, RenderError>;

    // The files a render wrote; all of them are removed when it goes away,
    // whichever way the render ends.
    class TemporaryFiles
    {
    public:
        TemporaryFiles() = default;
        ~TemporaryFiles() { removeTemporaryFiles(m_paths); }
        TemporaryFiles(const TemporaryFiles &) = delete;
        TemporaryFiles &operator=(const TemporaryFiles &) = delete;
        void append(const QString &path) { m_paths.append(path); }
        const QStringList &paths() const { return m_paths; }

    private:
        QStringList m_paths;
    };

    static constexpr std::chrono::milliseconds loadTimeout{30000};
    static constexpr std::chrono::milliseconds settleTime{1500};
    static constexpr std::chrono::seconds imageBudget{8};
    static constexpr std::chrono::milliseconds scriptTimeout{5000};
    // PDF readers refuse pages taller than 200 inches; taller pages are cut.
    static constexpr double maxPageHeight = 14400;

    // `timers` measure every wait (real time when empty).
    PDFRenderSession(Layout layout, SingleShotTimer::Factory timers = {}, QObject *parent = nullptr);
    ~PDFRenderSession() override;

    Layout layout() const { return m_layout; }

    // The off-screen pages a run of renders shares, one per layout, each made
    // by the first render that needs it and loaded again by the next: making a
    // page costs more than printing one. A page that failed to load is
    // dropped and made afresh. Every render still reads only its own folder.
    struct ReusedPages {
        std::unique_ptr<PDFRenderSession> desktop;
        std::unique_ptr<PDFRenderSession> mobile;
        // Without the structure for assistive tools: pages merged into
        // another document lose it anyway, and it is slow to build.
        bool tagged = true;
    };

    // `baseDirectory` holds the saved page; its assets are read from there.
    // With `reused` the render loads its page into those pages.
    // `pageScripts`: this device allowed the item's own scripts to run.
    static QCoro::Task<Result<Output>> renderPDF(QString html, QString baseDirectory,
                                                 SingleShotTimer::Factory timers = {},
                                                 ReusedPages *reused = nullptr, bool pageScripts = false);
    // The archive's addresses are moved from the hidden file onto `pageURL`
    // (or a placeholder address when it is no http or https address).
    static QCoro::Task<Result<Output>> renderWebArchive(QString html, QString baseDirectory,
                                                        std::optional<QUrl> pageURL,
                                                        SingleShotTimer::Factory timers = {},
                                                        bool pageScripts = false);

    // Writes `html` to a hidden file of its own in `directory`, records it in
    // `temporaryFiles`, and loads it into a new session. `settle` gives a
    // self-extracting page time to unpack after its load.
    static QCoro::Task<Result<std::unique_ptr<PDFRenderSession>>>
    openSession(Layout layout, QString html, QString directory, TemporaryFiles &temporaryFiles, bool settle,
                SingleShotTimer::Factory timers = {}, bool pageScripts = false);

    // Whether the page's own scripts run in documents loaded afterwards (off
    // when the session is made).
    void setPageScripts(bool enabled);

    // Loads a local file; only files under `readAccessDirectory` may be read by it.
    QCoro::Task<Result<bool>> load(QUrl fileURL, QString readAccessDirectory, std::chrono::milliseconds timeout);
    // Calls the function `declaration` with `arguments` as its one argument in
    // our own world; nothing on a script error or after `timeout`.
    QCoro::Task<std::optional<QJsonValue>> run(QString declaration, QJsonObject arguments,
                                               std::chrono::milliseconds timeout);

    QCoro::Task<> waitForImagesAndFonts(bool includingHidden, std::chrono::seconds budget);
    QCoro::Task<std::optional<ImageCensus>> imageCensus();
    // Width and height in CSS pixels, each above 0, or nothing.
    QCoro::Task<std::optional<QSizeF>> contentSize();
    // The whole page in pages of at most `maxPageHeight` points (one CSS pixel
    // each), the last one as high as what is left.
    QCoro::Task<Result<QByteArray>> makePDF();
    // Without a size the browser's own measure of the document is used.
    QCoro::Task<Result<QByteArray>> makePDF(std::optional<QSizeF> size);
    // Whether `makePDF` includes the document's structure (it does unless told).
    void setTagged(bool tagged) { m_tagged = tagged; }
    QCoro::Task<Result<QByteArray>> makeWebArchive();

    // Waits `duration` on the session's timers.
    QCoro::Task<> wait(std::chrono::milliseconds duration);

    // The page's viewport made 1280 pixels wide.
    static QString applyDesktopViewport(const QString &html);
    static void removeTemporaryFiles(const QStringList &paths);
    // Whether a page rendered from `baseDirectory` may load `url`.
    static bool isAllowedRequest(const QUrl &url, const QString &baseDirectory);

    // Cuts the last page of a printed `pdf` to the rest of a `contentHeight`
    // points high page, keeping its top; the PDF is unchanged when its page
    // count is not what that height gives.
    static Result<QByteArray> trimLastPage(const QByteArray &pdf, double contentHeight);

    // The address a web archive's main resource gets when the page has none on the web.
    static QUrl placeholderAddress();
    // The archive's main resource at `pageURL` (or the placeholder) and every
    // resource of the page's folder relative to it, without stored responses;
    // the documents' and style sheets' references to them follow. Whatever
    // cannot be rewritten comes back exactly as given.
    static QByteArray rewriteMainResourceURL(const QByteArray &archive, const std::optional<QUrl> &pageURL);

private:
    struct Chosen;
    static QCoro::Task<Result<Chosen>> openChosenSession(QString desktopHTML, QString mobileHTML,
                                                         QString baseDirectory, TemporaryFiles &temporaryFiles,
                                                         SingleShotTimer::Factory timers, ReusedPages &pages,
                                                         bool pageScripts);
    // `openSession` into the page `slot` holds (made there when empty).
    static QCoro::Task<Result<PDFRenderSession *>> loadInto(std::unique_ptr<PDFRenderSession> &slot, Layout layout,
                                                            QString html, QString directory,
                                                            TemporaryFiles &temporaryFiles, bool settle,
                                                            SingleShotTimer::Factory timers, bool pageScripts);

    Layout m_layout;
    bool m_tagged = true;
    SingleShotTimer::Factory m_timers;
    std::unique_ptr<OffscreenPage> m_page;
};
