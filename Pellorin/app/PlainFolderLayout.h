// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "FolderLayout.h"

#include <QMutex>

// The folder tree with nothing more than its standard folders: no item-folder
// cache to empty and no trash entries to purge yet.
class PlainFolderLayout : public FolderLayout
{
public:
    void setLibraryRootURL(const std::optional<QString> &root) override;
    std::optional<QString> libraryRootURL() const;
    Expected<bool, QString> initializeLibrary(const QString &root) override;
    QString searchIndexURL(const QString &root) override;
    Expected<bool, QString> purgeTrash(int olderThanDays) override;

private:
    mutable QMutex m_mutex;
    std::optional<QString> m_root;
};
