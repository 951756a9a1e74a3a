// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AppLanguage.h"

#include "Pellorin/export/ItemExportKind.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

class AppState;
class QMenu;
class QMenuBar;

// The commands of the menu bar: File ▸ Export, the Item, Capture and
// Collection menus, View ▸ Graph View and the Help menu (language, feedback).
// Most items only post a notification that the view owning the matter acts
// on (usually on the list's selection); Quick Paste URL, the language switch
// and the feedback mail act here.
class PellorinCommands : public QObject
{
    Q_OBJECT
public:
    struct Hooks {
        // The "Restart Required" alert; true for "Restart Now".
        std::function<bool()> confirmRestart;
        // Starts a new instance and ends this one.
        std::function<void()> relaunch;
    };

    explicit PellorinCommands(AppState &appState, Hooks hooks = {}, QObject *parent = nullptr);

    // The rows of both Export submenus; only one copy may carry the PDF
    // row's Ctrl+Shift+E, or the key would fire neither.
    void addExportRows(QMenu *menu, bool withPDFShortcut);
    QMenu *addItemMenu(QMenuBar *bar);
    QMenu *addCaptureMenu(QMenuBar *bar);
    QMenu *addCollectionMenu(QMenuBar *bar);
    void addGraphView(QMenu *viewMenu);
    QMenu *addHelpMenu(QMenuBar *bar);

    // Asks for a restart and, when the user agrees, stores the language and
    // relaunches 0.2 s later. Choosing the language already chosen does nothing.
    void changeLanguage(AppLanguage language);

    // The mailbox feedback and bug reports go to (a build setting).
    static QString feedbackAddress();
    // The footer of both mails: program version and build, and the system.
    static QString bugReportSystemInfo();
    static QString bugReportSystemInfo(const QString &version, const QString &build, const QString &system);
    static QUrl bugReportMailURL(const QString &subject, const QString &body);
    // A new message in the user's mail program.
    static void openBugReportMail(const QString &subject, const QString &body);
    // The feedback message: room for the user's text above the footer.
    static QUrl feedbackMailURL();
    static void sendFeedback();
    // A bug-report message with the file attached; where no mail program can
    // take an attachment, the file is shown in the file manager and the
    // message opened without it. Without a file, the message alone.
    static void sendBugReport(const QString &attachment);
    // The arguments of the desktop's mail command for a bug report.
    static QStringList bugReportEmailArguments(const QString &attachment);

private:
    void post(const QString &name);
    void refreshLanguageChecks(QMenu *menu);

    AppState &m_appState;
    Hooks m_hooks;
};
