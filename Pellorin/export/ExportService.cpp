// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/ExportService.h"

#include "Pellorin/export/DestinationChooser.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/desktop/UserNotifier.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QUrl>

// Carries one export run from its save panel to its announcement, for the service of one format.
// chooseDestination asks for the path, beginExport takes the busy flag, endExport releases it, and
// announceExportSuccess reports the written file. The run's listener moves along through four
// members, one per stage, and each step empties the member it takes from, so a listener is not
// heard for another run. The steps must follow in that order, with no waiting between the chosen
// path and beginExport, or between endExport and the announcement.
ExportService::ExportService(ExportFormat format, std::shared_ptr<ExportEnvironment> environment, QObject *parent)
    : QObject(parent), m_format(format), m_environment(std::move(environment))
{
    // Checks the member, since the parameter has been moved from. Later code dereferences it
    // without a test.
    Q_ASSERT(m_environment);
}

ExportService::~ExportService() = default;

QString ExportService::sanitizeExportFileName(const QString &title, QStringView extension)
{
    static const QString reserved = QStringLiteral(":/\\?%*|\"<>");
    QString name = title;
    for (QChar &c : name) {
        if (reserved.contains(c))
            c = QLatin1Char('_');
    }

    // What the extension leaves of the 255 bytes: ".webarchive" takes 11, so 244 remain, room for
    // 61 emoji of four bytes each, well before the limit of 200 characters.
    const qsizetype byteBudget = maxFileNameBytes - extension.toUtf8().size();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    qsizetype bytes = 0;
    int characters = 0;
    while (characters < maxNameCharacters) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0)
            break;
        // A whole grapheme is measured at once, so a letter with its combining accent, or a
        // surrogate pair, is kept or dropped as one.
        const qsizetype grown = bytes + QStringView(name).mid(end, next - end).toUtf8().size();
        if (grown > byteBudget)
            break;
        bytes = grown;
        end = next;
        ++characters;
    }
    name.truncate(end);
    return name;
}

QString ExportService::withForcedExtension(const QString &path, const QString &extension)
{
    // Only the path's suffix is lowered, so `extension` must be given in lower case. With "warc",
    // "page.WARC" stays and "page.txt" becomes "page.txt.warc".
    if (extension.isEmpty() || QFileInfo(path).suffix().toLower() == extension)
        return path;
    return path + QLatin1Char('.') + extension;
}

QCoro::Task<std::optional<QString>> ExportService::chooseDestination(QString title)
{
    // Taken before the panel opens: while it is open, other runs may start.
    std::shared_ptr<RunListener> listener = std::exchange(m_nextRun, {});
    const ExportFormatRow row = exportFormatRow(m_format);
    const std::shared_ptr<DestinationChooser> chooser = m_environment->destinationChooser;
    // To the caller this looks like a cancelled panel; only the log tells the two apart.
    if (!chooser) {
        Log::warning(QStringLiteral("No save panel is available for \"%1\"").arg(row.panelTitle));
        co_return std::nullopt;
    }
    SavePanelRequest request;
    request.title = row.panelTitle;
    request.nameLabel = row.nameLabel;
    request.defaultName = sanitizeExportFileName(title, row.extension) + row.extension;
    request.nameFilters = row.nameFilters;
    // The suffix goes without its dot: ".warc" gives "warc".
    request.defaultSuffix = row.extension.mid(1);
    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<std::optional<QString>> asking = chooser->chooseDestination(request);
    const std::optional<QString> chosen = co_await std::move(asking);
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    // The run goes on to `beginExport` without waiting.
    m_chosenRun = std::move(listener);
    co_return withForcedExtension(*chosen, row.forcedExtension);
}

bool ExportService::beginExport()
{
    // Taken even when the run is then refused, so that its listener cannot pass to a later run.
    std::shared_ptr<RunListener> run = std::exchange(m_chosenRun, {});
    if (m_isExporting)
        return false;
    m_isExporting = true;
    m_writingRun = std::move(run);
    // A run that failed leaves its listener here, because it never announced. It must not hear of
    // this run's file.
    m_endedRun.reset();
    // Emitted after the state is set, so a slot that reads isExporting() sees the new value.
    emit isExportingChanged(true);
    if (m_writingRun && m_writingRun->writing)
        m_writingRun->writing();
    return true;
}

void ExportService::endExport()
{
    // Without a running export there is nothing to release, and no signal is sent.
    if (!m_isExporting)
        return;
    m_isExporting = false;
    // A run that wrote its file announces it next, without waiting.
    m_endedRun = std::exchange(m_writingRun, {});
    emit isExportingChanged(false);
}

FileStructureManager &ExportService::layout() const
{
    // An environment without a layout of its own uses the process-wide one.
    return m_environment->layout ? *m_environment->layout : FileStructureManager::shared();
}

std::optional<QString> ExportService::itemDirectory(const Item &item) const
{
    return findItemDirectory(ItemFolderKey::from(item), layout());
}

void ExportService::announceExportSuccess(const QString &path)
{
    const ExportFormatRow row = exportFormatRow(m_format);
    // Emptied before the call, so `saved` is called at most once for a run. The listener is here
    // only after endExport, so announcing earlier would miss it.
    if (const std::shared_ptr<RunListener> run = std::exchange(m_endedRun, {}); run && run->saved)
        run->saved(path);
    NotificationCenter::shared().post(row.successNotification,
                                      {{QStringLiteral("url"), QUrl::fromLocalFile(path)}});

    // The coroutine below gets all it needs as parameters, which live in its frame. Lambda
    // captures would die with the temporary lambda while the coroutine is still waiting.
    std::shared_ptr<UserNotifier> notifier = m_environment->userNotifier;
    if (!notifier)
        return;
    // Not awaited: the export is done whatever the desktop does with this.
    [](std::shared_ptr<UserNotifier> notifier, QString title, QString body, bool logsFailure) -> QCoro::Task<> {
        QCoro::Task<Expected<quint32, QString>> showing = notifier->notify(title, body);
        const auto shown = co_await std::move(showing);
        if (!shown && logsFailure)
            Log::warning(QStringLiteral("Failed to deliver notification: ") + shown.error());
    }(std::move(notifier), row.userNotificationTitle, row.userNotificationBody.arg(QFileInfo(path).fileName()),
      row.logsNotificationFailures);
}
