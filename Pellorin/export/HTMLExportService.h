// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportService.h"
#include "Pellorin/export/HTMLExportError.h"

#include "platform/core/Expected.h"

// One saved item as one HTML file that opens anywhere without its folder:
// the page (expanded when it is stored compressed) with every reference to a
// file in one of the folder's subfolders replaced by a data: URI.
class HTMLExportService : public ExportService
{
    Q_OBJECT
public:
    using Result = Expected<bool, HTMLExportError>;

    struct SavedPage {
        QString itemDirectory;
        QString htmlFile;
    };

    explicit HTMLExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent = nullptr);
    static HTMLExportService &shared();

    // Finds the page first; an item without one fails before any panel shows.
    QCoro::Task<Result> exportToHTML(std::shared_ptr<Item> item);
    Expected<SavedPage, HTMLExportError> locateSavedHTML(const Item &item) const;
    // Builds the page on the thread pool, then writes it atomically.
    QCoro::Task<Result> exportHTML(QString htmlFile, QString itemDirectory, QString destination);

    // Any thread.
    static Expected<QString, HTMLExportError> buildSelfContainedHTML(const QString &htmlFile,
                                                                     const QString &itemDirectory);
    // Replaces every reference relative to `folder` that names a file in one
    // of its direct, non-hidden subfolders ("assets/a.png", "./assets/a.png",
    // "assets/my%20pic.png") by that file's data: URI. A reference preceded by
    // a word character, "/", "." or "-" is not one; a name that decodes to a
    // path ("..%2Fx"), to "." or "..", or to a link or a folder stays as it
    // is. Never fails: whatever cannot be read keeps its reference.
    static QString inlineLocalAssets(const QString &text, const QString &folder);
    // "data:<type>;base64,<bytes>"
    static QString dataURI(const QString &mimeType, const QByteArray &bytes);
    // The media type of a file by its extension: the table of the types
    // browsers need exactly, else the system's MIME database, else
    // "application/octet-stream".
    static QString dataURIMimeType(const QString &path);
};
