// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ExportProgressModel.h"

#include <QFileInfo>

// Keeps a short list of export lines, each starting as working and then marked saved or failed, or
// removed. begin() hands out the id that the later calls use to find their line; a call whose id
// is gone changes nothing and emits nothing. Each real change ends in changed(), and text() words
// a line from its state.
int ExportProgressModel::begin(const QString &title)
{
    const int id = m_nextID++;
    m_entries.append({id, title, Entry::State::working, {}, {}});
    // The oldest finished lines make room; one still writing stays.
    for (qsizetype i = 0; m_entries.size() > maximumEntries && i < m_entries.size();) {
        // With a working, a saved, a failed and the new line, the size is 4: index 0 is skipped,
        // the saved line at 1 goes, and 3 remain. Four working lines all stay, over the limit.
        if (m_entries[i].state != Entry::State::working)
            m_entries.removeAt(i);
        else
            ++i;
    }
    emit changed();
    return id;
}

ExportProgressModel::Entry *ExportProgressModel::find(int id)
{
    for (Entry &entry : m_entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

void ExportProgressModel::saved(int id, const QString &path)
{
    Entry *entry = find(id);
    if (!entry)
        return;
    entry->state = Entry::State::saved;
    entry->path = path;
    emit changed();
}

void ExportProgressModel::failed(int id, const QString &message)
{
    Entry *entry = find(id);
    if (!entry)
        return;
    entry->state = Entry::State::failed;
    entry->message = message;
    emit changed();
}

void ExportProgressModel::remove(int id)
{
    if (m_entries.removeIf([id](const Entry &entry) { return entry.id == id; }) > 0)
        emit changed();
}

QString ExportProgressModel::text(const Entry &entry)
{
    switch (entry.state) {
    case Entry::State::working:
        return tr("Exporting “%1”…").arg(entry.title);
    case Entry::State::saved:
        // The file's name: the folder is one click away, and a whole path is no line to read.
        return tr("Saved to %1").arg(QFileInfo(entry.path).fileName());
    case Entry::State::failed:
        return tr("“%1” could not be exported: %2").arg(entry.title, entry.message);
    }
    return {};
}
