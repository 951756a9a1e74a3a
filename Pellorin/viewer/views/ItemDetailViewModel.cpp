// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ItemDetailViewModel.h"

// Holds the pane's state as plain values, each with a setter that stores a changed value and then
// signals it.
ItemDetailViewModel::ItemDetailViewModel(QObject *parent) : QObject(parent) {}

void ItemDetailViewModel::setSelectedFormat(SnapshotType format)
{
    if (format == m_selectedFormat)
        return;
    // Stored before the signal, because slots read selectedFormat() back while it is being
    // delivered.
    m_selectedFormat = format;
    emit selectedFormatChanged(format);
}

void ItemDetailViewModel::setShowingInfoView(bool value)
{
    if (value == m_showingInfoView)
        return;
    m_showingInfoView = value;
    emit showingInfoViewChanged(value);
}

void ItemDetailViewModel::setExportErrorMessage(const std::optional<QString> &message)
{
    // Compares the optionals themselves: two unset messages are equal, but unset and an empty
    // string differ, so that change is signalled.
    if (message == m_exportErrorMessage)
        return;
    m_exportErrorMessage = message;
    emit exportErrorMessageChanged(message);
}

void ItemDetailViewModel::setShowingExportError(bool value)
{
    if (value == m_showingExportError)
        return;
    m_showingExportError = value;
    emit showingExportErrorChanged(value);
}

void ItemDetailViewModel::setReaderRevealed(bool value)
{
    if (value == m_readerRevealed)
        return;
    m_readerRevealed = value;
    emit readerRevealedChanged(value);
}
