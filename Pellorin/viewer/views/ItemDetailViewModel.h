// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"

#include <QObject>
#include <QString>

#include <optional>

// The detail pane's own state: the content tab shown, the Reader segment's
// disclosure, the information sheet and the export-error alert. It outlives
// the items it is used for. Main thread only.
//
// An assignment of the current value notifies nobody, so views that follow a
// field are not rebuilt for nothing.
class ItemDetailViewModel : public QObject
{
    Q_OBJECT
public:
    explicit ItemDetailViewModel(QObject *parent = nullptr);

    SnapshotType selectedFormat() const { return m_selectedFormat; }
    void setSelectedFormat(SnapshotType format);
    bool showingInfoView() const { return m_showingInfoView; }
    void setShowingInfoView(bool value);
    const std::optional<QString> &exportErrorMessage() const { return m_exportErrorMessage; }
    void setExportErrorMessage(const std::optional<QString> &message);
    bool showingExportError() const { return m_showingExportError; }
    void setShowingExportError(bool value);
    bool readerRevealed() const { return m_readerRevealed; }
    void setReaderRevealed(bool value);

signals:
    void selectedFormatChanged(SnapshotType format);
    void showingInfoViewChanged(bool value);
    void exportErrorMessageChanged(const std::optional<QString> &message);
    void showingExportErrorChanged(bool value);
    void readerRevealedChanged(bool value);

private:
    SnapshotType m_selectedFormat = SnapshotType::html;
    bool m_showingInfoView = false;
    std::optional<QString> m_exportErrorMessage;
    bool m_showingExportError = false;
    bool m_readerRevealed = false;
};
