// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportService.h"
#include "Pellorin/export/WARCExportError.h"

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QMap>
#include <QUrl>

// One saved item as one WARC 1.1 file: a warcinfo record, the page as the
// response of its own address, and every local resource saved beside it as a
// response at the address where the page finds it on the live site.
class WARCExportService : public ExportService
{
    Q_OBJECT
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    using Result = Expected<bool, WARCExportError>;

    // A page's text and its resources, keyed under `resourceOrigin()`.
    struct CollectedPage {
        QString html;
        QMap<QUrl, QByteArray> resources;
    };

    explicit WARCExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent = nullptr);
    static WARCExportService &shared();

    // The description of the last failure; empty once an export starts.
    QString lastError() const { return m_lastError; }

    // The save panel, then the worker, then the announcement. True when a file
    // was written, false when the user cancelled the panel.
    QCoro::Task<Result> exportToWARC(std::shared_ptr<Item> item);
    QCoro::Task<Result> exportWARC(std::shared_ptr<Item> item, QString destination);

    // The synthetic https origin local resources are keyed under; its host is
    // reserved (".invalid") and never contacted. Shared with the MHTML export.
    static QString resourceOrigin();
    // The page of an item folder and its resources: all of "assets", and the
    // files of every other first-level folder that holds at least one image or
    // script (png, jpg, jpeg, gif, webp, avif, svg, ico, js). Hidden entries
    // and symbolic links are passed over; names are percent-encoded in the keys.
    static Expected<CollectedPage, WARCExportError> collectPage(const QString &itemDirectory);
    // A resource key moved from the synthetic origin to where the page at
    // `pageURL` (http or https) finds it; anything else stays as it is.
    static QUrl rebaseResourceURL(const QUrl &resource, const std::optional<QUrl> &pageURL);
    static QMap<QUrl, QByteArray> rebaseResources(const QMap<QUrl, QByteArray> &resources, const QUrl &pageURL);

signals:
    void lastErrorChanged(const QString &lastError);

private:
    Result fail(const WARCExportError &error);
    void setLastError(const QString &error);

    QString m_lastError;
};
