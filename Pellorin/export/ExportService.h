// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportEnvironment.h"
#include "Pellorin/export/ExportFormat.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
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
    // cannot be shown never fails the export. The run's own listener, if
    // any, hears the path.
    void announceExportSuccess(const QString &path);

    // What one export run tells the caller that started it, and no one
    // else: that it began writing (a file was chosen and the format was
    // free), and where it saved. Another run of the format, from another
    // window or the detail, is never heard here.
    struct RunListener {
        std::function<void()> writing;
        std::function<void(const QString &path)> saved;
    };
    // The listener of the run the caller starts next, on this thread, right
    // after this call (an `exportTo…` call): the run takes it before its
    // save panel opens. One the next call does not take is dropped by
    // `listenToNextRun({})`.
    void listenToNextRun(std::shared_ptr<RunListener> listener) { m_nextRun = std::move(listener); }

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
    // A run's listener goes from the call that starts it, through its save
    // panel, to its writing and its announcement. A run goes from its chosen
    // file to `beginExport`, and from `endExport` to its announcement,
    // without waiting: no other run of the format comes between.
    std::shared_ptr<RunListener> m_nextRun;
    std::shared_ptr<RunListener> m_chosenRun;
    std::shared_ptr<RunListener> m_writingRun;
    std::shared_ptr<RunListener> m_endedRun;
};
