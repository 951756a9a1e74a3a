// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FolderDestinationField.h"

#include "FolderDestinationModel.h"

#include <QLineEdit>

// Connects the folder source, the folder model and the shared combo box field. The base class
// turns focus, keys and clicks into the overrides here, which build the entries from the current
// tree and hand them to the model. The tree is not cached, so each operation sees the folders as
// the source reports them then.
FolderDestinationField::FolderDestinationField(FolderDestinationModel &model, QWidget *parent)
    : ComboBoxField(model, parent), m_model(model)
{
    setObjectName(QStringLiteral("folderDestinationField"));
    lineEdit()->setPlaceholderText(tr("Search folders..."));
    // A folder chosen by the form itself shows at once while the list is closed.
    connect(&m_model, &FolderDestinationModel::selectedFolderChanged, this, [this] {
        // During a choice from the list this signal arrives while the list is still open, where
        // the field's text is the search; closeList writes the name afterwards.
        if (!m_model.isOpen())
            m_model.setSearchText(m_model.displayText());
    });
}

QList<ArchivFolder> FolderDestinationField::folders() const
{
    return m_folders ? m_folders() : QList<ArchivFolder>();
}

QList<ComboBoxRow> FolderDestinationField::rows() const
{
    QList<ComboBoxRow> rows;
    for (const FolderDestinationEntry &entry : m_model.visibleEntries(folders()))
        rows.append({entry.rowKey(), entry.name, entry.level,
                     entry.relativePath == FolderDestinationModel::inbox() ? QStringLiteral("tray")
                                                                           : QStringLiteral("folder")});
    return rows;
}

QString FolderDestinationField::noMatchCaption() const
{
    return tr("No matching folders");
}

void FolderDestinationField::chooseRow(int row)
{
    // The row number counts within the entries filtered by the current search, so the same
    // filtered list is built again; a row outside it is ignored.
    const QList<FolderDestinationEntry> entries = m_model.visibleEntries(folders());
    if (row >= 0 && row < entries.size())
        m_model.choose(entries[row]);
}

void FolderDestinationField::dismiss()
{
    m_model.closeList();
}

void FolderDestinationField::focusGained()
{
    // Built without a query because opening clears the text, even if an earlier search is still
    // there.
    m_model.openList(DestinationEntries::buildFolderEntries(folders(), QString()));
}

void FolderDestinationField::focusLost()
{
    // Closing the list takes the focus away, which leads back here with the model already closed.
    if (m_model.isOpen())
        m_model.closeList();
}

void FolderDestinationField::moveHighlight(int delta)
{
    m_model.moveHighlight(delta, m_model.visibleEntries(folders()));
}

void FolderDestinationField::submit()
{
    m_model.commitHighlight(m_model.visibleEntries(folders()));
}

void FolderDestinationField::showEvent(QShowEvent *event)
{
    ComboBoxField::showEvent(event);
    if (!m_model.isOpen() && m_model.searchText() != m_model.displayText())
        m_model.setSearchText(m_model.displayText());
}
