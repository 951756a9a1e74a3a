// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionDestinationField.h"

#include "CollectionDestinationModel.h"

#include <QLineEdit>

// Connects a combo box field to the collection model: it gets the current tree from the callback,
// turns the model's entries into rows, and passes focus changes, highlight moves and choices on to
// the model. The entries are built afresh on each call, so a row number holds only while the tree
// and the search text stay the same. A new selection replaces the field's text only while the list
// is closed.
CollectionDestinationField::CollectionDestinationField(CollectionDestinationModel &model, QWidget *parent)
    : ComboBoxField(model, parent), m_model(model)
{
    setObjectName(QStringLiteral("collectionDestinationField"));
    updatePlaceholder();
    connect(&m_model, &CollectionDestinationModel::selectedCollectionChanged, this, [this] {
        if (!m_model.isOpen())
            m_model.setSearchText(m_model.displayText());
    });
}

QList<CollectionNode> CollectionDestinationField::collections() const
{
    return m_collections ? m_collections() : QList<CollectionNode>();
}

QList<ComboBoxRow> CollectionDestinationField::rows() const
{
    QList<ComboBoxRow> rows;
    for (const CollectionDestinationEntry &entry : m_model.visibleEntries(collections()))
        rows.append({entry.rowKey(), entry.name, entry.level,
                     !entry.relativePath ? QStringLiteral("nosign")
                                         : entry.iconName.value_or(QStringLiteral("rectangle.stack"))});
    return rows;
}

QString CollectionDestinationField::noMatchCaption() const
{
    return tr("No matching collections");
}

void CollectionDestinationField::chooseRow(int row)
{
    const QList<CollectionDestinationEntry> entries = m_model.visibleEntries(collections());
    if (row >= 0 && row < entries.size())
        m_model.choose(entries[row]);
}

void CollectionDestinationField::dismiss()
{
    m_model.closeList();
}

void CollectionDestinationField::focusGained()
{
    // Opens over the entries for an empty search, because the field may still hold the chosen
    // path, which is not a search.
    m_model.openList(DestinationEntries::buildCollectionEntries(collections(), QString()));
}

void CollectionDestinationField::focusLost()
{
    if (m_model.isOpen())
        m_model.closeList();
}

void CollectionDestinationField::moveHighlight(int delta)
{
    m_model.moveHighlight(delta, m_model.visibleEntries(collections()));
}

void CollectionDestinationField::submit()
{
    m_model.commitHighlight(m_model.visibleEntries(collections()));
}

void CollectionDestinationField::updatePlaceholder()
{
    lineEdit()->setPlaceholderText(m_model.isOpen() ? tr("Search collections...") : tr("No Collection"));
}

void CollectionDestinationField::showEvent(QShowEvent *event)
{
    ComboBoxField::showEvent(event);
    // The constructor follows later changes only, so a selection made before it, or text left over
    // from a search, is put right here.
    if (!m_model.isOpen() && m_model.searchText() != m_model.displayText())
        m_model.setSearchText(m_model.displayText());
}
