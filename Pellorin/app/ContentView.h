// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureRequest.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class AppState;
class FolderHierarchyService;
class InitializationErrorView;
class InitializationView;
class QLabel;
class QStackedWidget;
class SelectionExport;

// The main window's root: the start-up progress screen, the failure screen or
// the library, as the application state says. It also takes up requests that
// arrive through the URL scheme and quick paste, and opens the windows they need.
class ContentView : public QWidget
{
    Q_OBJECT
public:
    using WindowOpener = std::function<void(const QString &identifier)>;
    // Builds what the library screen shows; the widgets above the application's
    // services register it, so this module does not depend on them.
    using LibraryViewFactory = std::function<QWidget *(ContentView &view, AppState &appState, QWidget *parent)>;
    static void setLibraryViewFactory(LibraryViewFactory factory);
    // The capture-queue bar along the bottom edge, from the widgets above the services.
    using CaptureQueueBarFactory = std::function<QWidget *(AppState &appState, QWidget *parent)>;
    static void setCaptureQueueBarFactory(CaptureQueueBarFactory factory);

    ContentView(AppState &appState, WindowOpener openWindow, QWidget *parent = nullptr);

    // Which screen shows: "initializing", "error" or "library".
    QString currentScreen() const;
    bool showsInMemoryNotice() const;
    // The user folders under Archiv, as last loaded.
    const FolderHierarchyService &archivFolders() const { return *m_archivFolders; }

    // Captures `url` into the Inbox with the quick-URL options of the
    // settings, through the shared capture pipeline.
    void quickCaptureURL(const QUrl &url, bool allowDuplicate);
    // The order a quick-URL capture queues; the settings are read anew each time.
    static CaptureRequest quickCaptureRequest(const QUrl &url, bool allowDuplicate);

    // The File ▸ Export commands of this window; the item list hands it its
    // action targets, and a failed export shows as "Action Failed".
    SelectionExport &selectionExport() { return *m_selectionExport; }

signals:
    void retryRequested();

private:
    bool takesApplicationRequests() const;
    void updateScreen();
    void handlePendingExtensionRequest();
    void updateArchivSummary();

    AppState &m_appState;
    WindowOpener m_openWindow;
    QStackedWidget *m_stack;
    InitializationView *m_initializationView;
    InitializationErrorView *m_errorView;
    QWidget *m_libraryView;
    QLabel *m_libraryLocation;
    QLabel *m_inMemoryNotice;
    QLabel *m_archivSummary;
    FolderHierarchyService *m_archivFolders;
    SelectionExport *m_selectionExport;
};
