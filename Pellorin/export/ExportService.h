// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportEnvironment.h"
#include "Pellorin/export/ExportFormat.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class Item;

// What every single-item export shares: the save panel with its default name,
// the busy guard of its format, and the announcement of a written file. Each
// format's service is one process-wide instance on the main thread; exports of
// different formats may overlap, a second one of the same format is refused.
class ExportService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged)
public:
    ~ExportService() override;

    ExportFormat format() const { return m_format; }
    bool isExporting() const { return m_isExporting; }
    ExportEnvironment &environment() const { return *m_environment; }

    // A title made into a file name (without the extension): each of
    // : / \ ? % * | " < > becomes "_", and the result keeps at most 200
    // user-perceived characters, cut earlier at a character boundary where
    // name and `extension` together would pass 255 bytes of UTF-8, the most
    // a Linux file name can hold.
    static QString sanitizeExportFileName(const QString &title, QStringView extension = {});
    static constexpr int maxNameCharacters = 200;
    static constexpr int maxFileNameBytes = 255;
    // `path` with ".<extension>" appended unless it already ends so, in any letter case.
    static QString withForcedExtension(const QString &path, const QString &extension);

    // Posts the format's success notification with {"url": file URL}, then
    // shows a user notification without waiting for it; a notification that
    // cannot be shown never fails the export.
    void announceExportSuccess(const QString &path);

signals:
    void isExportingChanged(bool isExporting);

protected:
    ExportService(ExportFormat format, std::shared_ptr<ExportEnvironment> environment, QObject *parent = nullptr);

    // The save panel for an item titled `title`: the chosen path (with the
    // format's forced extension), or nothing when the user cancelled.
    QCoro::Task<std::optional<QString>> chooseDestination(QString title);

    // The busy guard: false, changing nothing, while this format exports.
    bool beginExport();
    void endExport();
    // Ends the export when it goes out of scope, whichever way the worker leaves.
    class ExportRun
    {
    public:
        explicit ExportRun(ExportService &service) : m_service(service) {}
        ~ExportRun() { m_service.endExport(); }
        ExportRun(const ExportRun &) = delete;
        ExportRun &operator=(const ExportRun &) = delete;

    private:
        ExportService &m_service;
    };

    FileStructureManager &layout() const;
    // The item's existing folder in the environment's library, or nothing.
    std::optional<QString> itemDirectory(const Item &item) const;

private:
    ExportFormat m_format;
    std::shared_ptr<ExportEnvironment> m_environment;
    bool m_isExporting = false;
};
