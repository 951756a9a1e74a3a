// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PellorinCommands.h"

#include "AppIcons.h"
#include "AppState.h"
#include "LocalizationManager.h"
#include "Relaunch.h"

#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/desktop/FileManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QUrlQuery>

namespace {

// Stands in for the `confirmRestart` hook when none was given. `exec()` blocks in its own event
// loop until the box closes, so `changeLanguage` gets the answer as a plain return value;
// cancelling or dismissing the box counts as no.
bool askToRestart()
{
    // Asked over the window the language was changed from, which it belongs to.
    QMessageBox alert(QApplication::activeWindow());
    alert.setIcon(QMessageBox::Information);
    // A free function has no `tr` of its own, so the texts borrow the translation context of
    // `PellorinCommands`.
    alert.setText(PellorinCommands::tr("Restart Required"));
    alert.setInformativeText(PellorinCommands::tr("The app needs to restart to fully apply the language change."));
    QPushButton *restart = alert.addButton(PellorinCommands::tr("Restart Now"), QMessageBox::AcceptRole);
    alert.addButton(PellorinCommands::tr("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(restart);
    alert.exec();
    // With buttons added by hand, the return value of `exec()` is not a standard button code, so
    // the clicked button itself is compared.
    return alert.clickedButton() == restart;
}

QString orUnknown(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind. A value without a case reaches the empty string at the end.
QString iconRole(ItemExportKind kind)
{
    switch (kind) {
    case ItemExportKind::pdf: return QStringLiteral("export-pdf");
    case ItemExportKind::warc: return QStringLiteral("export-warc");
    case ItemExportKind::webarchive: return QStringLiteral("export-webarchive");
    case ItemExportKind::mhtml: return QStringLiteral("export-mhtml");
    case ItemExportKind::html: return QStringLiteral("export-html");
    case ItemExportKind::markdown: return QStringLiteral("export-markdown");
    case ItemExportKind::crawlPDF: return QStringLiteral("combined-pdf");
    case ItemExportKind::crawlWARC: return QStringLiteral("combined-warc");
    }
    return {};
}

// Shared by the mail link and the `xdg-email` route, so a report carries the same subject
// whichever way it leaves.
const QString bugReportSubject = QStringLiteral("Pellorin Bugreport");

// The blank line after the heading keeps the user's text apart from the system lines. The body is
// built anew on each call.
QString bugReportBody()
{
    return QStringLiteral("Bugreport: \n\n") + PellorinCommands::bugReportSystemInfo();
}

} // namespace

// The menus built here mostly do no work themselves: a row posts a named notification, and whoever
// observes that name acts. The state is kept by reference, so it must outlive this object. Empty
// hooks are filled here, which lets `changeLanguage` call both without checking them.
PellorinCommands::PellorinCommands(AppState &appState, Hooks hooks, QObject *parent)
    : QObject(parent), m_appState(appState), m_hooks(std::move(hooks))
{
    // The member is tested, not the parameter, which has already been moved from.
    if (!m_hooks.confirmRestart)
        m_hooks.confirmRestart = askToRestart;
    if (!m_hooks.relaunch)
        m_hooks.relaunch = [] { relaunchApplication(); };
}

// The name is the whole contract between a menu row and its observers, so renaming one means
// changing both sides.
void PellorinCommands::post(const QString &name)
{
    NotificationCenter::shared().post(name);
}

// Adds one row per single-item format, then a submenu with the two crawl formats.
// `withPDFShortcut` is there because Qt treats a key bound to two active actions in one window as
// ambiguous and triggers neither; only one such menu per window should pass true.
void PellorinCommands::addExportRows(QMenu *menu, bool withPDFShortcut)
{
    const auto addRow = [this](QMenu *to, ItemExportKind kind) {
        QAction *row = to->addAction(AppIcons::icon(iconRole(kind)), menuTitle(kind));
        row->setObjectName(QStringLiteral("ExportSelection:") + rawValue(kind));
        // All export rows post the same notification; the kind travels under the "object" key and
        // tells them apart. It is captured by value because the row outlives this call.
        connect(row, &QAction::triggered, this, [kind] {
            NotificationCenter::shared().post(QStringLiteral("ExportSelection"),
                                              {{QStringLiteral("object"), QVariant::fromValue(kind)}});
        });
        return row;
    };
    // The order of this list is the order of the rows in the menu.
    for (ItemExportKind kind : {ItemExportKind::pdf, ItemExportKind::warc, ItemExportKind::webarchive,
                                ItemExportKind::mhtml, ItemExportKind::html, ItemExportKind::markdown}) {
        QAction *row = addRow(menu, kind);
        if (kind == ItemExportKind::pdf && withPDFShortcut)
            row->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    }
    menu->addSeparator();
    QMenu *crawl = menu->addMenu(tr("Export Whole &Crawl"));
    addRow(crawl, ItemExportKind::crawlPDF);
    addRow(crawl, ItemExportKind::crawlWARC);
}

// Builds the Item menu through a local helper that uses one string both as the row's object name
// and as the notification it posts, so the two can't drift apart. An empty key sequence leaves the
// row without a shortcut.
QMenu *PellorinCommands::addItemMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Item"));
    const auto add = [this, menu](const QString &role, const QString &title, const QKeySequence &key,
                                  const QString &notification) {
        QAction *action = menu->addAction(AppIcons::icon(role), title);
        action->setShortcut(key);
        action->setObjectName(notification);
        // `notification` is a reference parameter; capturing it by value gives the handler its own
        // copy, which is still valid when the row is clicked later.
        connect(action, &QAction::triggered, this, [this, notification] { post(notification); });
    };
    add(QStringLiteral("rename"), tr("&Rename"), {}, QStringLiteral("RenameSelection"));
    add(QStringLiteral("edit-tags"), tr("Edit &Tags"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
        QStringLiteral("EditTagsSelection"));
    menu->addSeparator();
    add(QStringLiteral("favorite"), tr("Toggle &Favorite"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
        QStringLiteral("ToggleFavoriteSelection"));
    add(QStringLiteral("read-status"), tr("Toggle R&ead Status"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        QStringLiteral("ToggleReadSelection"));
    menu->addSeparator();
    add(QStringLiteral("remove-images"), tr("Remove &Images"), {}, QStringLiteral("RemoveImagesSelection"));
    add(QStringLiteral("markdown"), tr("&Save Markdown Version"), {}, QStringLiteral("SaveMarkdownVersionSelection"));
    add(QStringLiteral("markdown"), tr("Con&vert to Markdown Only"), {}, QStringLiteral("ConvertToMarkdownOnlySelection"));
    menu->addSeparator();
    QMenu *exportMenu = menu->addMenu(AppIcons::icon(QStringLiteral("export")), tr("E&xport"));
    // The PDF row gets no shortcut in this menu.
    addExportRows(exportMenu, false);
    menu->addSeparator();
    // The Delete key, not Ctrl+Backspace (which deletes a word while typing);
    // a text field being edited keeps the key for itself.
    add(QStringLiteral("delete"), tr("&Delete"), QKeySequence(Qt::Key_Delete), QStringLiteral("DeleteSelection"));
    return menu;
}

// The window-opening rows post notifications, while Quick Paste calls the shortcut manager
// directly.
QMenu *PellorinCommands::addCaptureMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Capture"));
    QAction *quickCapture = menu->addAction(AppIcons::icon(QStringLiteral("quick-capture")), tr("&Quick Capture"));
    quickCapture->setObjectName(QStringLiteral("OpenQuickCapture"));
    quickCapture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(quickCapture, &QAction::triggered, this, [this] { post(QStringLiteral("OpenQuickCapture")); });

    QAction *compact = menu->addAction(AppIcons::icon(QStringLiteral("quick-capture")), tr("C&ompact Quick Capture"));
    compact->setObjectName(QStringLiteral("OpenCompactQuickCapture"));
    connect(compact, &QAction::triggered, this, [this] { post(QStringLiteral("OpenCompactQuickCapture")); });

    QAction *quickPaste = menu->addAction(AppIcons::icon(QStringLiteral("quick-paste")), tr("Quick &Paste URL"));
    quickPaste->setObjectName(QStringLiteral("QuickPaste"));
    quickPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(quickPaste, &QAction::triggered, this, [this] {
        // The focus context is read when the row is triggered, not when the menu is built, so the
        // action runs against whatever has the focus at that moment.
        AppStateCore &core = m_appState.appStateCore();
        core.keyboardShortcutManager().executeAction(KeyboardShortcutAction::quickPaste,
                                                     core.focusManager().currentContext());
    });
    menu->addSeparator();

    QAction *crawler = menu->addAction(AppIcons::icon(QStringLiteral("crawler")), tr("&Crawler"));
    crawler->setObjectName(QStringLiteral("OpenCrawlerWindow"));
    connect(crawler, &QAction::triggered, this, [this] { post(QStringLiteral("OpenCrawlerWindow")); });
    return menu;
}

// Follows the same pattern as the Item menu: object name and posted notification are one string.
QMenu *PellorinCommands::addCollectionMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("C&ollection"));
    const auto add = [this, menu](const QString &role, const QString &title, const QKeySequence &key,
                                  const QString &notification) {
        QAction *action = menu->addAction(AppIcons::icon(role), title);
        action->setShortcut(key);
        action->setObjectName(notification);
        connect(action, &QAction::triggered, this, [this, notification] { post(notification); });
    };
    add(QStringLiteral("new-folder"), tr("New &Folder"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
        QStringLiteral("SidebarNewFolder"));
    add(QStringLiteral("new-collection"), tr("New &Collection"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N),
        QStringLiteral("SidebarNewCollection"));
    menu->addSeparator();
    add(QStringLiteral("expand-all"), tr("&Expand All"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Right),
        QStringLiteral("SidebarExpandAll"));
    add(QStringLiteral("collapse-all"), tr("Co&llapse All"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Left),
        QStringLiteral("SidebarCollapseAll"));
    return menu;
}

// Appends to a View menu that the caller already owns, hence the separator first. The row isn't
// checkable, so it shows no on or off state.
void PellorinCommands::addGraphView(QMenu *viewMenu)
{
    viewMenu->addSeparator();
    QAction *graph = viewMenu->addAction(tr("&Graph View"));
    graph->setObjectName(QStringLiteral("ToggleCrawlGraph"));
    graph->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    connect(graph, &QAction::triggered, this, [this] { post(QStringLiteral("ToggleCrawlGraph")); });
}

// Builds the language submenu and the feedback row. The language rows carry the raw language value
// as their data, which `refreshLanguageChecks` compares with the stored setting.
QMenu *PellorinCommands::addHelpMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Help"));
    QMenu *languages = menu->addMenu(tr("Change &Language"));
    languages->setObjectName(QStringLiteral("ChangeLanguage"));
    // One of many: the desktop's radio mark stands at the chosen language.
    auto *group = new QActionGroup(languages);
    group->setExclusive(true);
    for (AppLanguage language : allAppLanguages()) {
        QAction *row = languages->addAction(displayName(language));
        row->setCheckable(true);
        row->setData(rawValue(language));
        group->addAction(row);
        // By the time `triggered` fires, Qt has already moved the mark to the clicked row, whether
        // or not the change goes through. That is why the checks are read back from the setting
        // afterwards.
        connect(row, &QAction::triggered, this, [this, language, languages] {
            changeLanguage(language);
            // A cancelled change leaves the check where the setting is.
            refreshLanguageChecks(languages);
        });
    }
    // Refreshing at each opening also picks up a language that was set elsewhere through the
    // shared manager.
    connect(languages, &QMenu::aboutToShow, this, [this, languages] { refreshLanguageChecks(languages); });
    refreshLanguageChecks(languages);
    menu->addSeparator();
    QAction *feedback = menu->addAction(tr("Send &Feedback…"));
    feedback->setObjectName(QStringLiteral("SendFeedback"));
    connect(feedback, &QAction::triggered, this, [] { sendFeedback(); });
    return menu;
}

// Takes the stored setting as the truth and marks the row whose data equals it. If no row matches,
// none stays checked.
void PellorinCommands::refreshLanguageChecks(QMenu *menu)
{
    const QString current = rawValue(LocalizationManager::shared().selectedLanguage());
    for (QAction *row : menu->actions())
        row->setChecked(row->data().toString() == current);
}

// Choosing the current language asks nothing, and a declined question returns before anything is
// stored. Only a confirmed change is saved, and it is saved before the relaunch is scheduled.
void PellorinCommands::changeLanguage(AppLanguage language)
{
    LocalizationManager &localization = LocalizationManager::shared();
    if (localization.selectedLanguage() == language)
        return;
    if (!m_hooks.confirmRestart())
        return;
    localization.setSelectedLanguage(language);
    // The delay lets the click handler return and refresh the checks before the relaunch runs. The
    // hook is copied into the timer's lambda, and with `this` as context the call is dropped if
    // this object is destroyed first.
    QTimer::singleShot(std::chrono::milliseconds(200), this, [relaunch = m_hooks.relaunch] { relaunch(); });
}

// The macro must expand to a string literal, since `QStringLiteral` works at compile time.
QString PellorinCommands::feedbackAddress()
{
    return QStringLiteral(PELLORIN_FEEDBACK_ADDRESS);
}

// Collects the values of the running program and leaves the layout to the overload that takes them
// as arguments.
QString PellorinCommands::bugReportSystemInfo()
{
    return bugReportSystemInfo(QCoreApplication::applicationVersion(), QStringLiteral(PELLORIN_BUILD_NUMBER),
                               QSysInfo::prettyProductName());
}

// Depends on its arguments alone. Version "2.1", build "57" and system "Debian" give "---", "App
// Version: 2.1 (57)" and "OS: Debian" on three lines; an empty build would give "2.1 (Unknown)".
QString PellorinCommands::bugReportSystemInfo(const QString &version, const QString &build, const QString &system)
{
    return QStringLiteral("---\nApp Version: ") + orUnknown(version) + QStringLiteral(" (") + orUnknown(build)
        + QStringLiteral(")\nOS: ") + orUnknown(system);
}

// Builds `mailto:address?subject=…&body=…`, with the address as the path because a mailto link has
// no host. A subject "a & b" becomes "a%20%26%20b", so its ampersand can't be read as the start of
// another field.
QUrl PellorinCommands::bugReportMailURL(const QString &subject, const QString &body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(feedbackAddress());
    QUrlQuery query;
    // Fully encoded, so that "&", "=", "+" and line feeds in the texts stay text.
    query.addQueryItem(QStringLiteral("subject"), QString::fromUtf8(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromUtf8(QUrl::toPercentEncoding(body)));
    url.setQuery(query);
    return url;
}

// Does nothing when the link is not valid.
void PellorinCommands::openBugReportMail(const QString &subject, const QString &body)
{
    const QUrl url = bugReportMailURL(subject, body);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

// The body starts with two line feeds, leaving room to write above the system information.
QUrl PellorinCommands::feedbackMailURL()
{
    return bugReportMailURL(QStringLiteral("Pellorin Feedback"), QStringLiteral("\n\n") + bugReportSystemInfo());
}

void PellorinCommands::sendFeedback()
{
    const QUrl url = feedbackMailURL();
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

// Each list element reaches the program as one argument without a shell in between, so spaces and
// line feeds in the body need no quoting. The recipient comes last, as the one argument that
// belongs to no option.
QStringList PellorinCommands::bugReportEmailArguments(const QString &attachment)
{
    return {QStringLiteral("--utf8"),  QStringLiteral("--subject"), bugReportSubject, QStringLiteral("--body"),
            bugReportBody(),           QStringLiteral("--attach"),  attachment,       feedbackAddress()};
}

// Without an attachment a mail link is enough. With one, `xdg-email` is tried first because it can
// attach the file; if it isn't found or doesn't start, the file is shown in the file manager next
// to a prepared mail, so the user can attach it by hand.
void PellorinCommands::sendBugReport(const QString &attachment)
{
    if (attachment.isEmpty()) {
        openBugReportMail(bugReportSubject, bugReportBody());
        return;
    }
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!mailer.isEmpty()) {
        QProcess process;
        process.setProgram(mailer);
        process.setArguments(bugReportEmailArguments(attachment));
        // The mail program outlives us: it must not hold our output streams
        // (which the debug log may have redirected into a pipe).
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // True means only that the mail program was started, not that a mail was sent. Returning
        // here keeps the fallback from opening a second message. The detached process carries on
        // after the local `QProcess` is destroyed.
        if (process.startDetached())
            return;
        Log::warning(QStringLiteral("PellorinCommands.sendBugReport: could not start ") + mailer);
    }
    FileManager::reveal(attachment);
    openBugReportMail(bugReportSubject, bugReportBody());
}
