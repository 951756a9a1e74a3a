// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The owner of the library's location: the folder the user chose (kept as
// its absolute path) or the default library.
class LibraryLocation : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The library's own location manager.
    static std::shared_ptr<LibraryLocation> library();

    // Restores the chosen folder, or sets up the default library.
    virtual QCoro::Task<> restoreLibraryAccess() = 0;

    virtual std::optional<QString> libraryRootURL() const = 0;

    // Adopts a folder the user chose and remembers it for the next launch;
    // returns once its folder tree and search index are ready (or failed), so
    // that nothing is loaded or indexed against the previous library.
    virtual QCoro::Task<> adoptLibrary(QString folder) = 0;

    // True when the root is set and is an existing folder.
    virtual bool validateLibrary() = 0;

signals:
    void libraryRootURLChanged();
};
