// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>

class ModelContext;

// Deletes `Collection` rows whose path is not a folder of the library's
// Archiv (outside it, Archiv itself, reached through a link that leads out,
// or not a folder). Rows only: no folder on disk is ever touched. Folders the
// sidebar has just created are spared for a while.
class CollectionValidator : public QObject
{
    Q_OBJECT
public:
    explicit CollectionValidator(QObject *parent = nullptr);
    static CollectionValidator &shared();

    static constexpr std::chrono::milliseconds recentlyCreatedTimeout{300000};

    void markRecentlyCreated(const QString &path);
    bool isRecentlyCreated(const QString &path) const { return m_recentlyCreatedCollections.contains(path); }

    // Warns and does nothing when the library folder is missing.
    void validateCollections(const QString &library, ModelContext &context);
    // Returns the number of rows deleted.
    int cleanupInvalidCollections(const QString &library, ModelContext &context);

    // Why the row at `path` is invalid ("outside Archiv", ...), or nothing
    // when it may stay.
    std::optional<QString> invalidReason(const QString &path, const QString &archiv,
                                         const QString &collections) const;

private:
    QSet<QString> m_recentlyCreatedCollections;
};
