// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// The folder a form files its capture under: an Archiv-relative path, "Inbox"
// until the user picks another.
class FolderDestinationModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    static QString inbox() { return QStringLiteral("Inbox"); }
    QString selectedFolder() const { return m_selectedFolder; }
    void setSelectedFolder(const QString &folder)
    {
        if (folder == m_selectedFolder)
            return;
        m_selectedFolder = folder;
        emit selectedFolderChanged(folder);
    }

signals:
    void selectedFolderChanged(const QString &folder);

private:
    QString m_selectedFolder = inbox();
};
