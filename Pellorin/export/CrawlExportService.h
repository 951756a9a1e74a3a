// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportEnvironment.h"
#include "Pellorin/export/PDFRenderSession.h"

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class Item;
class ModelContext;

enum class CrawlExportFormat { pdf, warc };

// Why a whole-crawl export, or one of its pages, failed.
class CrawlExportError
{
public:
    enum Case {
        noSavedContent,  // page title
        invalidItemURL,  // page title
        renderingFailed, // page title
        noPagesExported,
        writeFailed,
        fileError, // the combined file could not be made or written, with its own text
    };
    CrawlExportError(Case kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}
    Case kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString message() const;
    bool operator==(const CrawlExportError &) const = default;

private:
    Case m_kind;
    QString m_detail;
};

// All saved pages of one crawl as one PDF or one WARC file, page after page
// on the main thread, publishing its progress for a view that may also ask it
// to stop. A page that fails is named at the end and the others go on.
class CrawlExportService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY progressChanged)
    Q_PROPERTY(int pagesProcessed READ pagesProcessed NOTIFY progressChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY progressChanged)
    Q_PROPERTY(QStringList failedTitles READ failedTitles NOTIFY progressChanged)
    Q_PROPERTY(bool wasCancelled READ wasCancelled NOTIFY progressChanged)
public:
    using Items = QList<std::shared_ptr<Item>>;
    using Clock = std::function<QDateTime()>;
    using Result = Expected<QStringList, CrawlExportError>;

    // `now` measures the estimate (the system clock when empty); combined
    // WARC files grow in `temporaryFolder` (the system's when empty).
    explicit CrawlExportService(std::shared_ptr<ExportEnvironment> environment, Clock now = {},
                                QString temporaryFolder = {}, QObject *parent = nullptr);
    static CrawlExportService &shared();

    bool isExporting() const { return m_isExporting; }
    int pagesProcessed() const { return m_pagesProcessed; }
    int totalPages() const { return m_totalPages; }
    QStringList failedTitles() const { return m_failedTitles; }
    std::optional<double> estimatedSecondsRemaining() const { return m_estimatedSecondsRemaining; }
    bool wasCancelled() const { return m_wasCancelled; }
    // Taken before each page; the page being worked on is finished first.
    bool isCancelled() const { return m_isCancelled; }
    void setCancelled(bool cancelled) { m_isCancelled = cancelled; }

    // The crawl's items: landing pages first, then by capture, oldest first;
    // items the order cannot tell apart keep the store's order.
    static Expected<Items, QString> crawlPages(const QString &sessionID, ModelContext &context);
    static bool crawlPageOrder(const Item &a, const Item &b);

    // Both give the titles of the pages that failed; a cancelled export
    // writes nothing and is no error.
    QCoro::Task<Result> exportCombinedPDF(Items pages, QString destination);
    QCoro::Task<Result> exportCombinedWARC(Items pages, QString destination);

    struct WARCPage {
        QUrl url;
        QString html;
        QMap<QUrl, QByteArray> resources;
    };
    // `folder` is the item's folder, looked up once by the caller; none when it has none.
    Expected<WARCPage, CrawlExportError> collectWARCPage(const Item &item, const std::optional<QString> &folder) const;

    void beginExport(int totalPages);
    void recordPageProcessed();
    void finishExport(const QStringList &failedTitles);

    // The warning before a combined PDF of `pageCount` pages, at two seconds a page.
    static QString largePDFConfirmationText(qint64 pageCount);
    // "1 hour, 7 minutes": hours and minutes only, at most two units.
    static QString hoursAndMinutes(double seconds);

signals:
    void progressChanged();

private:
    void notifyCrawlExportFinished(const QString &destination);
    QDateTime now() const;
    std::optional<QString> itemDirectory(const Item &item) const;
    QCoro::Task<Expected<QByteArray, CrawlExportError>> renderPage(std::shared_ptr<Item> item,
                                                                   PDFRenderSession::ReusedPages &pages);

    std::shared_ptr<ExportEnvironment> m_environment;
    Clock m_now;
    QString m_temporaryFolder;

    bool m_isExporting = false;
    int m_pagesProcessed = 0;
    int m_totalPages = 0;
    QStringList m_failedTitles;
    std::optional<double> m_estimatedSecondsRemaining;
    bool m_wasCancelled = false;
    bool m_isCancelled = false;
    std::optional<QDateTime> m_exportStartTime;
};
