// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/quick/CollectionSelectionState.h"

namespace {

// Every setter changes its part of the selection and then announces it, even when the search text
// is the same as before. Toggling relies on QSet::remove telling whether the key was there.
void toggle(QSet<QString> &set, const QString &key)
{
    if (!set.remove(key))
        set.insert(key);
}

} // namespace

void CollectionSelectionState::setSearchText(const QString &text)
{
    m_searchText = text;
    emit changed();
}

void CollectionSelectionState::toggleCollection(const QString &path)
{
    toggle(m_selectedCollections, path);
    emit changed();
}

void CollectionSelectionState::toggleSmartCollection(const QString &id)
{
    toggle(m_selectedSmartCollections, id);
    emit changed();
}
