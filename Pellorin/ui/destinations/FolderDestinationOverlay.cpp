// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FolderDestinationOverlay.h"

#include "FolderDestinationModel.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

// Fills a dropdown list with the Inbox and the folder tree, then writes the picked row back to the
// model. A row's label is only for show: its selection value travels under Qt::UserRole, which
// fill() sets and compares with the model's selection, and choose() reads back.
FolderDestinationOverlay::FolderDestinationOverlay(FolderDestinationModel &model, Folders folders, QWidget *host)
    : DestinationOverlay(host), m_model(model), m_folders(std::move(folders))
{
    setObjectName(QStringLiteral("folderDestinationOverlay"));
}

void FolderDestinationOverlay::fill()
{
    list()->clear();
    auto *inbox = new QListWidgetItem(tr("Inbox"), list());
    inbox->setData(Qt::UserRole, FolderDestinationModel::inbox());
    const QList<ArchivFolder> folders = m_folders();
    if (folders.isEmpty())
        return;
    // The folders carry absolute paths; the request wants them below Archiv.
    const QDir archiv(QFileInfo(folders.first().path).path());
    const std::function<void(const QList<ArchivFolder> &, int)> add = [&](const QList<ArchivFolder> &level, int depth) {
        for (const ArchivFolder &folder : level) {
            auto *item = new QListWidgetItem(QString(depth * 4, QLatin1Char(' ')) + folder.name, list());
            // The base is the parent of the first top folder: with that folder at /x/Archiv/News,
            // /x/Archiv/News/2024 is stored as "News/2024". The indentation stays out of the
            // value.
            item->setData(Qt::UserRole, archiv.relativeFilePath(folder.path));
            add(folder.children, depth + 1);
        }
    };
    add(folders, 0);
    for (int i = 0; i < list()->count(); ++i) {
        if (list()->item(i)->data(Qt::UserRole).toString() == m_model.selectedFolder())
            list()->setCurrentRow(i);
    }
}

void FolderDestinationOverlay::choose(QListWidgetItem *item)
{
    m_model.setSelectedFolder(item->data(Qt::UserRole).toString());
}
