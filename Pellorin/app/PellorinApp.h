// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "LifecycleServices.h"
#include "MaintenanceTiming.h"
#include "PellorinCommands.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>
#include <memory>

class AppState;
class DestinationChooser;
class DebugLogger;
class QMainWindow;
class QUrl;

// The application: its state, its windows (main, settings, crawler, quick
// capture and its compact form), the About panel, the update command, the launch tasks and the
// handler of "pellorin://capture" requests.
class CaptureNotices;

class PellorinApp : public QObject
{
    Q_OBJECT
public:
    struct Options {
        LifecycleServices services;
        MaintenanceTiming timing;
        std::chrono::milliseconds watchdogTimeout{std::chrono::seconds(10)};
        // The session log the settings switch; the program's own when empty.
        DebugLogger *debugLog = nullptr;
        PellorinCommands::Hooks commandHooks;
    };

    // The program: forwards a URL to a running instance, or starts one. The
    // exports ask for their destinations through `exportSavePanel`.
    static int main(int argc, char **argv, std::shared_ptr<DestinationChooser> exportSavePanel);
    // A launch that brings a link while an instance is running and listening
    // hands the link over and ends, before anything heavy starts (no
    // application object, no web engine, no library, no window): the status
    // to end with. Nothing when there is nobody to hand it to (the launch goes
    // on and becomes the instance, or waits for one still starting up).
    static std::optional<int> handOverToRunningInstance(int argc, char **argv);

    // Builds the application state, which opens the object store.
    explicit PellorinApp(Options options, QObject *parent = nullptr);
    ~PellorinApp() override;

    AppState &appState() { return *m_appState; }
    PellorinCommands &commands() { return *m_commands; }

    // The main window is built above this module; the program hands its maker in.
    using MainWindowFactory = std::function<QMainWindow *(PellorinApp &app)>;
    static void setMainWindowFactory(MainWindowFactory factory);
    // A new main window; the first one shown in the process runs the launch tasks.
    QMainWindow *openMainWindow();
    QMainWindow *mainWindow() const;
    // What makes the settings window; the program's interface installs it.
    using SettingsWindowFactory = std::function<QWidget *(AppState &appState, DebugLogger &debugLog)>;
    static void setSettingsWindowFactory(SettingsWindowFactory factory);
    // What makes the crawler window; the program's interface installs it.
    using CrawlerWindowFactory = std::function<QWidget *(AppState &appState)>;
    static void setCrawlerWindowFactory(CrawlerWindowFactory factory);
    // What makes the quick-capture window; the program's interface installs it.
    using QuickCaptureWindowFactory = std::function<QWidget *(AppState &appState)>;
    static void setQuickCaptureWindowFactory(QuickCaptureWindowFactory factory);
    // What makes the small window of the compact quick-capture form.
    static void setCompactQuickCaptureWindowFactory(QuickCaptureWindowFactory factory);

    // Opens (or brings forward) "settings", "crawler", "quickcapture" or "compactquickcapture".
    void openWindow(const QString &identifier);
    QWidget *window(const QString &identifier) const;

    // Asks whether a link handed over from outside may capture an address on
    // this computer or the local network; `answer(true)` captures, `answer(false)`
    // drops the request. The program shows a question; tests hand in their own.
    using LocalAddressQuestion = std::function<void(const QUrl &address, std::function<void(bool)> answer)>;
    static void setLocalAddressQuestion(LocalAddressQuestion question);

    // Hands a "pellorin://capture" request to the state, after bringing a main
    // window forward (`activate`). A request whose address is on this
    // computer or the local network, by its text or by what its name
    // resolves to, waits for the local-address question's answer, whatever
    // its mode. Returns whether the request was taken.
    static bool handleOpenURL(const QString &openedURL, AppState &appState, const std::function<void()> &activate = {});
    void handleOpenURL(const QString &openedURL);

    void showAbout();
    void checkForUpdates();
    void retryInitialization();

    // The About panel's credits: two lines, the first with the current year.
    static QString aboutCredits(int year);

private:
    void onLaunch();
    // Tells what the capture queue has to say while no library window is on screen.
    void installCaptureNotices();
    void activateMainWindow();

    Options m_options;
    AppState *m_appState;
    CaptureNotices *m_captureNotices = nullptr;
    PellorinCommands *m_commands;
    bool m_launched = false;
    QList<QPointer<QMainWindow>> m_mainWindows;
    QPointer<QWidget> m_settingsWindow;
    QPointer<QWidget> m_crawlerWindow;
    QPointer<QWidget> m_quickCaptureWindow;
    QPointer<QWidget> m_compactQuickCaptureWindow;
};
