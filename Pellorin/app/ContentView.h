// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class AppState;
class InitializationErrorView;
class InitializationView;
class QLabel;
class QStackedWidget;

// The main window's root: the start-up progress screen, the failure screen or
// the library, as the application state says. It also takes up requests that
// arrive through the URL scheme and quick paste, and opens the windows they need.
class ContentView : public QWidget
{
    Q_OBJECT
public:
    using WindowOpener = std::function<void(const QString &identifier)>;

    ContentView(AppState &appState, WindowOpener openWindow, QWidget *parent = nullptr);

    // Which screen shows: "initializing", "error" or "library".
    QString currentScreen() const;
    bool showsInMemoryNotice() const;

signals:
    void retryRequested();

private:
    bool takesApplicationRequests() const;
    void updateScreen();
    void handlePendingExtensionRequest();
    void quickCaptureURL(const QUrl &url);

    AppState &m_appState;
    WindowOpener m_openWindow;
    QStackedWidget *m_stack;
    InitializationView *m_initializationView;
    InitializationErrorView *m_errorView;
    QWidget *m_libraryView;
    QLabel *m_libraryLocation;
    QLabel *m_inMemoryNotice;
};
