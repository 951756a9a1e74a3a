// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

// Where moved or renamed collections went, so that records naming an old
// path (sync operations from other machines above all) still find them.
// Paths are relative to the Collections folder. Kept in
// <library>/Database/collection-aliases.json; entries older than 180 days are
// dropped when the file is loaded. Every operation may run on any thread.
class CollectionAliasStore
{
public:
    struct Alias {
        QString from;
        QString to;
        QDateTime at;
        bool operator==(const Alias &) const = default;
    };

    // Where the alias file of the current library lies; nothing without a library.
    using FileLocationProvider = std::function<std::optional<QString>()>;

    // The default provider reads the root from FileStructureManager::shared().
    CollectionAliasStore();
    explicit CollectionAliasStore(FileLocationProvider provider);

    static CollectionAliasStore &shared();

    void setFileURLProvider(FileLocationProvider provider);

    // The collection at `from` now lives at `to`.
    void record(const QString &from, const QString &to, const QDateTime &at);
    // A collection lives at `path` again: it is no longer an old path.
    void forgetAlias(const QString &path);
    // The entry recorded exactly for `path`.
    std::optional<Alias> alias(const QString &path);
    // Where a collection that was at `path` (or above it) lives now, following
    // chains of moves; stops at a cycle and after `maxChainSteps` steps.
    std::optional<QString> resolve(const QString &path);

    static constexpr int maxChainSteps = 64;
    static constexpr qint64 retentionSeconds = 180LL * 24 * 60 * 60;

private:
    void loadIfNeeded();
    void save() const;
    std::optional<QString> rewriteStep(const QString &path) const;

    mutable QMutex m_lock; // held by every public operation for its whole length
    QHash<QString, Alias> m_aliases;
    std::optional<QString> m_loadedFrom;
    FileLocationProvider m_fileURLProvider;
};
