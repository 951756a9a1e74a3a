// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SearchIndexService.h"

#include <QMutex>

#include <memory>

class SQLiteFile;

// The search database reduced to its file: opened (and created) where the
// library keeps it, replacing the one opened before.
class SQLiteFileSearchIndex : public SearchIndexService
{
public:
    SQLiteFileSearchIndex();
    ~SQLiteFileSearchIndex() override;

    Expected<bool, QString> open(const QString &databasePath) override;
    QString openPath() const;

private:
    mutable QMutex m_mutex;
    std::unique_ptr<SQLiteFile> m_file;
};
