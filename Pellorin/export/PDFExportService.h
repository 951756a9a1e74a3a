// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportService.h"
#include "Pellorin/export/PDFExportError.h"
#include "Pellorin/export/PDFRenderSession.h"

#include "platform/core/Expected.h"

#include <QByteArray>

// One saved item as a PDF file: the page, prepared for printing, rendered
// off-screen in the layout that shows the most of its images, the whole page
// on pages at most 200 inches high.
class PDFExportService : public ExportService
{
    Q_OBJECT
    Q_PROPERTY(double exportProgress READ exportProgress NOTIFY exportProgressChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    explicit PDFExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent = nullptr);
    static PDFExportService &shared();

    // 0 to 1 while an export runs, 0 otherwise.
    double exportProgress() const { return m_exportProgress; }
    // The description of the last failure; empty once an export starts.
    QString lastError() const { return m_lastError; }

    // The save panel, then the worker, then the announcement. True when a file
    // was written, false when the user cancelled the panel.
    QCoro::Task<Expected<bool, PDFExportError>> exportToPDF(std::shared_ptr<Item> item);
    // Writes the PDF to `destination` and gives that path back.
    QCoro::Task<Expected<QString, PDFExportError>> exportPDF(std::shared_ptr<Item> item, QString destination);

    // The item's page file; while no library is open yet it looks once more
    // after a short wait before it gives up.
    QCoro::Task<Expected<std::optional<QString>, PDFExportError>> savedHTMLFileWaitingForLibrary(std::shared_ptr<Item> item);
    std::optional<QString> savedHTMLFile(const Item &item) const;

    // The page's text ready for printing: a compressed page unpacked, marked
    // as not to be translated, and its "assets/" references made to point
    // into the folder that holds the page file.
    static Expected<QString, PDFExportError> prepareHTMLForPDF(const QString &htmlFile);
    static QString injectNoTranslateMeta(const QString &html);
    // With `reused` the page is rendered in those off-screen pages (a run of
    // renders shares them); its own scripts run only with `pageScripts`.
    static QCoro::Task<Expected<QByteArray, PDFExportError>> renderPDFData(QString html, QString baseDirectory,
                                                                        SingleShotTimer::Factory timers = {},
                                                                        PDFRenderSession::ReusedPages *reused = nullptr,
                                                                        bool pageScripts = false);

    static constexpr std::chrono::milliseconds libraryWait{200};

signals:
    void exportProgressChanged(double progress);
    void lastErrorChanged(const QString &lastError);

private:
    void setExportProgress(double progress);
    void setLastError(const QString &error);
    Expected<QString, PDFExportError> fail(const PDFExportError &error);

    double m_exportProgress = 0;
    QString m_lastError;
};
