// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "LibraryLocation.h"

class FolderLayout;
class Settings;

// The library location kept as the chosen folder's absolute path under
// "libraryBookmarkData"; without one (or when it is no folder any more) the
// default library is set up.
class StoredPathLibraryLocation : public LibraryLocation
{
    Q_OBJECT
public:
    StoredPathLibraryLocation(FolderLayout &layout, Settings &settings, QObject *parent = nullptr);

    QCoro::Task<> restoreLibraryAccess() override;
    std::optional<QString> libraryRootURL() const override { return m_root; }
    void setLibraryURL(const QString &folder) override;
    bool validateLibrary() override;

    void setupDefaultLibrary();

private:
    void publish(const QString &root);

    FolderLayout &m_layout;
    Settings &m_settings;
    std::optional<QString> m_root;
};
