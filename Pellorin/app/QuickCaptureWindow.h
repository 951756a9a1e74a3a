// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/FolderHierarchyService.h"

#include <QWidget>

class AppState;
class QLineEdit;

// The quick-capture window ("quickcapture"): an address to save, prefilled
// from a request that arrived through the URL scheme or quick paste.
class QuickCaptureWindow : public QWidget
{
    Q_OBJECT
public:
    explicit QuickCaptureWindow(AppState &appState, QWidget *parent = nullptr);

    QString address() const;
    // Takes a pending prefill from the application state.
    void takePrefill();
    // The library's folders, rescanned each time the window is shown.
    FolderHierarchyService &folderService() { return m_folderService; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    AppState &m_appState;
    QLineEdit *m_address;
    FolderHierarchyService m_folderService;
};
