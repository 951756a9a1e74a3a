// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LaunchTasks.h"

#include "AppState.h"
#include "DebugLogger.h"

#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SingleShotTimer.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace LaunchTasks {

// The steps here are independent functions that the start-up code calls with what they need.
// Settings, the question to the user, the folder picker and the watchdog are passed in, so the
// decisions can be run without real dialogs or real time. The two alerts block in their own event
// loop until answered, while the start-up sequence is a coroutine that shares the event loop with
// its watchdog.
void registerDefaults(Settings &settings)
{
    // The capture's own switches come from the capture, which reads them.
    SingleFileCaptureService::registerSettingDefaults(settings);
    settings.registerDefaults({
        {QStringLiteral("quickPasteMode"), QStringLiteral("show_capture")},
    });
}

void startDebugLogIfAsked(Settings &settings, DebugLogger &debugLog)
{
    if (settings.boolValue(QStringLiteral("debugLogging")) && !debugLog.isActive())
        debugLog.start();
}

bool checkSingleInstance(bool anotherInstanceRunning, const std::function<bool()> &askToQuit)
{
    // The question is not asked at all when this is the only copy.
    if (!anotherInstanceRunning)
        return true;
    // The answer is inverted: true from askToQuit means quit, and the caller gets false, meaning
    // do not go on.
    return !askToQuit();
}

bool askToQuitThisInstance()
{
    QMessageBox alert;
    alert.setIcon(QMessageBox::Warning);
    alert.setText(QObject::tr("Pellorin is already running"));
    alert.setInformativeText(
        QObject::tr("Two instances working on the same library can corrupt data and crash. Please quit one of them."));
    QPushButton *quit = alert.addButton(QObject::tr("Quit This Instance"), QMessageBox::AcceptRole);
    // As the only button with the reject role, it is also what Escape or closing the window
    // presses, so dismissing the alert counts as continuing.
    alert.addButton(QObject::tr("Continue Anyway"), QMessageBox::RejectRole);
    alert.setDefaultButton(quit);
    alert.exec();
    return alert.clickedButton() == quit;
}

namespace {

// Lets the program's own tests, which drive a separate process, answer the
// question: with PELLORIN_ANSWERS_FROM_STDIN=1 the question is printed and a
// line on standard input presses the button of that title; "Choose…" takes
// the folder after a tab. Only as many bytes as that line are read, so what
// follows stays for whoever reads the input later.
class InputAnswer : public QObject
{
public:
    // The alert becomes the parent, so this object and its notifier go away with it and nobody has
    // to delete them.
    InputAnswer(QMessageBox &alert, QString *picked) : QObject(&alert), m_alert(alert), m_picked(picked)
    {
        auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            char byte = 0;
            // At the end of input the descriptor stays readable, so the notifier would fire
            // without end if it were not switched off. The alert then waits for a click.
            if (::read(STDIN_FILENO, &byte, 1) != 1) {
                notifier->setEnabled(false);
                return;
            }
            if (byte != '\n') {
                m_line.append(byte);
                return;
            }
            // The line "Choose…", a tab and "/data/lib" splits into the button title and the
            // folder. Without a tab the folder becomes empty.
            const QStringList words = QString::fromUtf8(m_line).split(QLatin1Char('\t'));
            m_line.clear();
            *m_picked = words.value(1);
            // A line that matches no button is dropped, and the notifier stays on for the next
            // one. The title must equal the button's text exactly, in the language shown.
            for (QAbstractButton *button : m_alert.buttons()) {
                if (button->text() == words.first()) {
                    // Switched off before the click, so that no byte after the answering line is
                    // taken while the alert closes.
                    notifier->setEnabled(false);
                    button->click();
                    return;
                }
            }
        });
    }

private:
    QMessageBox &m_alert;
    QString *m_picked;
    QByteArray m_line;
};

} // namespace

// Builds the text from the fault and the buttons from whether the folder is the default library,
// then turns the pressed button into a choice. It only reports the answer; retrying, adopting the
// folder or quitting is left to the caller.
MissingLibraryAnswer askAboutMissingLibrary(const LibraryManager::LibraryProblem &problem,
                                            const std::function<QString()> &chooseFolder)
{
    using Choice = LibraryManager::MissingLibraryChoice;
    using Fault = LibraryManager::LibraryFault;
    const QString folder = QDir::toNativeSeparators(problem.folder);
    QMessageBox alert;
    alert.setIcon(QMessageBox::Warning);
    QString advice;
    switch (problem.fault) {
    case Fault::readOnly:
        alert.setWindowTitle(QObject::tr("Library Cannot Be Written"));
        // Both values go into one arg() call, so a folder name that itself contains "%2" is not
        // filled in with the detail.
        alert.setText(QObject::tr("The library folder “%1” cannot be written to: %2.").arg(folder, problem.detail));
        advice = QObject::tr("If its drive was mounted read-only, make it writable and choose Retry.");
        break;
    case Fault::noLibrary:
        alert.setWindowTitle(QObject::tr("Library Not Found"));
        alert.setText(QObject::tr("The library folder “%1” holds no library: the drive or share it is on may not be "
                                  "mounted.").arg(folder));
        advice = QObject::tr("Mount it and choose Retry.");
        break;
    // Fault::none shares the text for a missing folder, so the alert has a title and advice for
    // each fault listed here.
    case Fault::missing:
    case Fault::none:
        alert.setWindowTitle(QObject::tr("Library Not Found"));
        alert.setText(QObject::tr("The library folder “%1” cannot be found.").arg(folder));
        advice = QObject::tr("If it is on a drive or network share, connect it and choose Retry.");
        break;
    }
    alert.setInformativeText(
        advice + QLatin1Char(' ')
        + (problem.isDefault ? QObject::tr("Choose… opens another folder as the library; Quit ends Pellorin.")
                             : QObject::tr("Use Default opens the default library for this launch only; "
                                           "you will be asked again next time.")));
    QPushButton *retry = alert.addButton(QObject::tr("Retry"), QMessageBox::AcceptRole);
    QPushButton *choose = alert.addButton(QObject::tr("Choose…"), QMessageBox::ActionRole);
    // The default library cannot fall back on itself, so its third button is Quit. Having the
    // reject role, this button is also what Escape presses.
    QPushButton *giveUp = alert.addButton(problem.isDefault ? QObject::tr("Quit") : QObject::tr("Use Default"),
                                          QMessageBox::RejectRole);
    alert.setDefaultButton(retry);
    QString picked;
    // A copy that the test mode below can replace, so the code after the alert is the same for
    // both ways of answering.
    std::function<QString()> pick = chooseFolder;
    if (qgetenv("PELLORIN_ANSWERS_FROM_STDIN") == "1") {
        QStringList buttons;
        for (const QPushButton *button : {retry, choose, giveUp})
            buttons.append(button->text());
        // Prints the button titles exactly as a line on standard input has to spell them.
        Log::info(QStringLiteral("❓ %1: %2 %3 [%4]")
                      .arg(alert.windowTitle(), alert.text(), alert.informativeText(), buttons.join(QStringLiteral(" | "))));
        // Owned by the alert, which is its parent. It writes the folder into `picked` before it
        // clicks, so the value is there once exec() returns.
        new InputAnswer(alert, &picked);
        pick = [&picked] { return picked; };
    }
    alert.exec();
    if (alert.clickedButton() == retry)
        return {Choice::retry, {}};
    // The folder picker opens only after this alert has closed. A cancelled picker or an empty
    // function gives Choice::choose with an empty path, which the caller has to handle.
    if (alert.clickedButton() == choose)
        return {Choice::choose, pick ? pick() : QString()};
    // Reached for the third button; isDefault must be tested the same way as where the button got
    // its title.
    return {problem.isDefault ? Choice::quit : Choice::useDefault, {}};
}

QString chooseLibraryFolder()
{
    return QFileDialog::getExistingDirectory(nullptr, QObject::tr("Choose Library Location"), QDir::homePath());
}

QCoro::Task<> initializationTask(AppState &appState, std::chrono::milliseconds timeout)
{
    // The timer lives in this coroutine's frame. Awaiting the other overload, rather than
    // returning its task, keeps the timer alive until the sequence has ended.
    const std::unique_ptr<SingleShotTimer> watchdog = SingleShotTimer::make();
    co_await initializationTask(appState, *watchdog, timeout);
}

QCoro::Task<> initializationTask(AppState &appState, SingleShotTimer &watchdog, std::chrono::milliseconds timeout)
{
    // The timeout may fire after the application state is gone; the guarded pointer turns null
    // then, and the callback does nothing.
    QPointer<AppState> state(&appState);
    // Started before the sequence, so the limit covers all of it. With the default of 10 seconds
    // and a sequence of 12, the flag is set at 10 and the sequence still runs to its end at 12. If
    // the state is already initialized by then, the callback leaves it alone.
    watchdog.start(timeout, [state] {
        if (!state || state->isInitialized())
            return;
        Log::warning(QStringLiteral("PellorinApp: Initialization timeout - forcing completion"));
        state->setIsInitialized(true);
    });
    co_await appState.appStateCore().lifecycleManager().initialize();
    // Once the sequence is over, a late timeout must not log a warning or force the flag. Only the
    // watchdog is used after the await, so it has to outlive this coroutine.
    watchdog.stop();
}

} // namespace LaunchTasks
