// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncRestoreApplier.h"

#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "platform/core/Log.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The staged folder stays whole until the restore ends, so a restore cut
// short can be run again from it: the applier is handed a copy made of hard
// links (a copy of the files where links cannot be made), which it may move.
Expected<QString, QString> linkedCopy(const QString &folder)
{
    const QString copy = QFileInfo(folder).absolutePath() + QStringLiteral("/.applying-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::error_code error;
    fs::copy(LibraryFileOps::toPath(folder), LibraryFileOps::toPath(copy),
             fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
    if (error) {
        fs::remove_all(LibraryFileOps::toPath(copy), error);
        std::error_code copyError;
        fs::copy(LibraryFileOps::toPath(folder), LibraryFileOps::toPath(copy), fs::copy_options::recursive, copyError);
        if (copyError) {
            fs::remove_all(LibraryFileOps::toPath(copy), error);
            return unexpected(QStringLiteral("cannot copy %1: %2").arg(folder, QString::fromStdString(copyError.message())));
        }
    }
    return copy;
}

class SyncBackedApplier final : public BackupItemApplier
{
public:
    explicit SyncBackedApplier(std::shared_ptr<ModelContainer> container)
        : m_applier(std::make_shared<LibrarySyncApplier>(std::move(container)))
    {
        m_applier->setRestoring(true);
    }

    QCoro::Task<Expected<SyncApplyResult, QString>> applyItem(ItemMeta meta, std::optional<QString> itemFolder) override
    {
        const std::shared_ptr<LibrarySyncApplier> applier = m_applier;
        auto applying = QtConcurrent::run([applier, meta = std::move(meta), itemFolder]() -> Expected<SyncApplyResult, QString> {
            std::optional<QString> payload;
            if (itemFolder) {
                auto copy = linkedCopy(*itemFolder);
                if (!copy)
                    return unexpected(copy.error());
                payload = *copy;
            }
            auto applied = applier->applyItem(meta, payload);
            if (payload) {
                std::error_code error;
                fs::remove_all(LibraryFileOps::toPath(*payload), error);
            }
            return applied;
        });
        co_return co_await applying;
    }

    QCoro::Task<Expected<SyncApplyResult, QString>> applyCrawlManifest(QString relativePath, QString sessionID,
                                                                       QByteArray data) override
    {
        const std::shared_ptr<LibrarySyncApplier> applier = m_applier;
        auto applying = QtConcurrent::run([applier, relativePath, sessionID, data] {
            return applier->applyCrawlManifest(relativePath, sessionID, data);
        });
        co_return co_await applying;
    }

    QCoro::Task<bool> flushPendingChanges() override
    {
        // The files' flushes run on a worker; the store's save comes back to
        // the main thread, which waits free meanwhile.
        const std::shared_ptr<LibrarySyncApplier> applier = m_applier;
        auto flushing = QtConcurrent::run([applier] { return applier->flush(); });
        const Expected<bool, QString> flushed = co_await flushing;
        if (!flushed)
            Log::warning(QStringLiteral("Restore: ") + flushed.error());
        co_return flushed.has_value();
    }

    // The applier guards its own state; the store work of each apply comes
    // to the main thread in short steps, so while one apply waits for it the
    // others do their file work.
    int parallelApplies() const override { return 4; }

private:
    std::shared_ptr<LibrarySyncApplier> m_applier;
};

} // namespace

BackupItemApplierFactory SyncRestoreApplier::factory()
{
    return [](const std::shared_ptr<ModelContainer> &container) -> std::unique_ptr<BackupItemApplier> {
        return std::make_unique<SyncBackedApplier>(container);
    };
}
