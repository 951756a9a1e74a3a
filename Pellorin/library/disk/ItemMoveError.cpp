// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/ItemMoveError.h"

#include <QCoreApplication>

// Turns the kind of a failed move into a translated sentence for the user. Only fileSystemError
// shows the stored detail, put in place of %1; the other kinds ignore it. A value outside the
// named kinds falls past the switch and yields an empty string.
QString ItemMoveError::message() const
{
    switch (m_kind) {
    case Kind::fileSystemError:
        return QCoreApplication::translate("ItemMoveError", "File system error: %1").arg(m_detail);
    case Kind::sourceNotFound:
        return QCoreApplication::translate("ItemMoveError", "Source file or directory not found");
    case Kind::libraryNotFound:
        return QCoreApplication::translate("ItemMoveError", "Library root directory not found");
    case Kind::targetAlreadyExists:
        return QCoreApplication::translate("ItemMoveError", "Target location already contains an item with this name");
    case Kind::insufficientPermissions:
        return QCoreApplication::translate("ItemMoveError", "Insufficient permissions to move files");
    }
    return {};
}
