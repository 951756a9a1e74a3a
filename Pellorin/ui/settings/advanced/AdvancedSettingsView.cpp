// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AdvancedSettingsView.h"

#include "Pellorin/app/DebugLogger.h"
#include "Pellorin/app/LocalizationManager.h"
#include "Pellorin/app/PellorinCommands.h"
#include "Pellorin/app/Relaunch.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionsCard.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThreadPool>

namespace {

// Builds the advanced tab as a column of cards and carries out what their rows ask for. The
// constructor puts a real action into each hook left empty, so the handlers call hooks without
// testing them. The debug switch acts through the settings store: its change signal, not the row,
// starts or stops the logger. A language change is stored first and undone if the restart is
// refused. Log packing runs on a pool thread and returns to the main thread before it touches the
// view.
const QString debugLoggingKey = QStringLiteral("debugLogging");

// Blocks in a modal box and returns true for the restart button alone. Cancel, Escape and closing
// the box all give false, so dismissing the question counts as refusing.
bool askToRestart(QWidget *parent)
{
    QMessageBox alert(QMessageBox::Question, AdvancedSettingsView::tr("Restart Required"),
                      AdvancedSettingsView::tr("The app needs to restart to fully apply the language change."),
                      QMessageBox::NoButton, parent);
    QPushButton *restart = alert.addButton(AdvancedSettingsView::tr("Restart Now"), QMessageBox::AcceptRole);
    alert.addButton(QMessageBox::Cancel);
    alert.setDefaultButton(restart);
    alert.exec();
    // Compares the button itself, since the return value of exec() has no dependable meaning once
    // a custom button is added.
    return alert.clickedButton() == restart;
}

} // namespace

// The logger, settings and localization are kept as references and must outlive the view. A null
// extension is replaced by the program's own, so m_extension can be used without a check.
AdvancedSettingsView::AdvancedSettingsView(DebugLogger &debugLog, Settings &settings, LocalizationManager &localization,
                                           std::shared_ptr<BrowserExtension> extension, Hooks hooks, QWidget *parent)
    : SettingsPane(parent), m_debugLog(debugLog), m_settings(settings), m_localization(localization),
      m_extension(extension ? std::move(extension) : BrowserExtension::program()), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("advanced"));
    // Each hook is defaulted separately, so a caller can replace one and keep the others. A new
    // hook needs its default here too, because calling an empty std::function throws.
    if (!m_hooks.confirmRestart)
        m_hooks.confirmRestart = [this] { return askToRestart(this); };
    if (!m_hooks.relaunch)
        m_hooks.relaunch = [] { relaunchApplication(); };
    if (!m_hooks.openURL)
        m_hooks.openURL = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    if (!m_hooks.sendBugReport)
        m_hooks.sendBugReport = &PellorinCommands::sendBugReport;
    if (!m_hooks.showNoLogsAlert) {
        m_hooks.showNoLogsAlert = [this] {
            QMessageBox::information(this, tr("Send Logs to Developer"),
                                     tr("No log files yet - enable Debug Logging first."));
        };
    }

    // 1. Browser Extension
    auto *extensionCard = new CaptureOptionsCard;
    m_extensionRow = new CaptureOptionButtonRow({QStringLiteral("puzzlepiece.extension.fill"), QColor(0xff, 0x95, 0x00),
                                                 tr("Show Browser Extension"), {}, {}},
                                                extensionCard);
    connect(m_extensionRow, &CaptureOptionButtonRow::activated, this, [this] { m_extension->revealExtension(); });
    extensionCard->addRow(m_extensionRow);
    addSection(tr("Browser Extension"), extensionCard,
               tr("Shows the extension's folder, to load it in your browser's extension settings"));
    // The row was created with an empty subtitle; this fills it before the tab is first shown and
    // needs m_extensionRow to exist.
    refreshExtensionState();
    // The user sets the extension up in the browser, then comes back here.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshExtensionState();
    });

    // 2. Language
    auto *languageCard = new CaptureOptionsCard;
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    for (AppLanguage language : allAppLanguages())
        m_language->addItem(displayName(language), QVariant::fromValue(language));
    // Items were added in the order of allAppLanguages(), so a position in that list is also the
    // picker's index. A language missing from the list gives -1, which leaves the picker with no
    // selection.
    m_language->setCurrentIndex(int(allAppLanguages().indexOf(m_localization.selectedLanguage())));
    // The activated signal comes from the user's choice only, so setting the index from code, here
    // or when a choice is undone, does not ask for a restart.
    connect(m_language, &QComboBox::activated, this, &AdvancedSettingsView::languageChosen);
    languageCard->addRow(new CaptureOptionControlRow({QStringLiteral("globe"), QColor(0x0a, 0x84, 0xff), tr("Language"), {}, {}},
                                                     m_language, languageCard));
    addSection(tr("Language"), languageCard);

    // 3. Development
    auto *development = new CaptureOptionsCard;
    m_debugLogging = new CaptureOptionRow({QStringLiteral("ladybug.fill"), QColor(0x58, 0x56, 0xd6), tr("Debug Logging"),
                                           {}, tr("Enable detailed logging for troubleshooting")},
                                          development);
    m_debugLogging->setObjectName(QStringLiteral("debugLogging"));
    m_debugLogging->bindSetting(m_settings, debugLoggingKey, false);
    // Read after the row is bound to the setting, so it holds the starting state that the handler
    // below compares with.
    m_debugLoggingOn = m_debugLogging->isOn();
    // The logger follows changes of the setting only: one started at launch
    // is left alone until the user turns the switch.
    connect(&m_settings, &Settings::changed, this, [this](const QString &key) {
        if (key != debugLoggingKey)
            return;
        const bool on = m_settings.boolValue(debugLoggingKey);
        // A signal that brings no new value stops here, so the logger is touched only on a real
        // switch between on and off.
        if (on == m_debugLoggingOn)
            return;
        m_debugLoggingOn = on;
        // The logger may already run without the setting. If it was started at launch with the
        // switch off, turning the switch on finds it active and skips start(); turning it off
        // again then stops it.
        if (on && !m_debugLog.isActive())
            m_debugLog.start();
        else if (!on && m_debugLog.isActive())
            m_debugLog.stop();
    });
    development->addRow(m_debugLogging);
    auto *openLogs = new CaptureOptionButtonRow({QStringLiteral("folder"), QColor(0x8e, 0x8e, 0x93), tr("Open Logs Folder"), {}, {}},
                                                development);
    connect(openLogs, &CaptureOptionButtonRow::activated, this, [this] { m_debugLog.openLogsFolder(); });
    development->addRow(openLogs);
    auto *sendLogsRow = new CaptureOptionButtonRow({QStringLiteral("paperplane.fill"), QColor(0x32, 0xad, 0xe6),
                                                    tr("Send Logs to Developer"),
                                                    tr("Packs all logs into a ZIP and attaches it to an email"), {}},
                                                   development);
    sendLogsRow->setObjectName(QStringLiteral("sendLogs"));
    connect(sendLogsRow, &CaptureOptionButtonRow::activated, this, &AdvancedSettingsView::sendLogs);
    development->addRow(sendLogsRow);
    addSection(tr("Development"), development);

    // 4. Feedback
    auto *feedback = new CaptureOptionsCard;
    auto *feedbackRow = new CaptureOptionButtonRow({QStringLiteral("envelope.fill"), QColor(0x30, 0xb0, 0xc7),
                                                    tr("Feedback / Report Issue"),
                                                    tr("Opens an email with app and system info prefilled"), {}},
                                                   feedback);
    feedbackRow->setObjectName(QStringLiteral("feedback"));
    connect(feedbackRow, &CaptureOptionButtonRow::activated, this, &AdvancedSettingsView::sendFeedback);
    feedback->addRow(feedbackRow);
    addSection(tr("Feedback"), feedback);
}

// Turns the three possible answers into a subtitle: no value means it cannot be told, true means
// set up, false means not set up. HostManifestExtension answers only true or no value, so the last
// text needs another kind of extension.
void AdvancedSettingsView::refreshExtensionState()
{
    const std::optional<bool> enabled = m_extension->isEnabled();
    if (!enabled)
        m_extensionRow->setSubtitle(tr("Set up the extension in your browser's extension settings"));
    else if (*enabled)
        m_extensionRow->setSubtitle(tr("Extension is set up for your browser"));
    else
        m_extensionRow->setSubtitle(tr("Extension is not set up - load it in your browser's extension settings"));
}

// The new language is set before the question, so it is already in place when the relaunch hook
// runs. With A in use and B picked, B is set; a refusal sets A again and moves the picker back to
// A.
void AdvancedSettingsView::languageChosen(int index)
{
    const AppLanguage chosen = m_language->itemData(index).value<AppLanguage>();
    const AppLanguage previous = m_localization.selectedLanguage();
    // Picking the entry that is already current also emits activated; without this the user would
    // be asked to restart for nothing.
    if (chosen == previous)
        return;
    m_localization.setSelectedLanguage(chosen);
    if (m_hooks.confirmRestart()) {
        m_hooks.relaunch();
        return;
    }
    // Back to the language the running program uses: that needs no restart,
    // so the picker moves back without asking again.
    m_localization.setSelectedLanguage(previous);
    // Changing the index would still emit currentIndexChanged, so the picker's signals are held
    // back until the function returns.
    const QSignalBlocker blocker(m_language);
    m_language->setCurrentIndex(int(allAppLanguages().indexOf(previous)));
}

// Returns at once; the outcome arrives later through a hook or the log, followed by logsHandled.
void AdvancedSettingsView::sendLogs()
{
    // The view may be closed while the logs are packed, so the job holds a guarded pointer to it.
    // The logger is captured on its own so the worker need not go through the view, and it must
    // outlive the job.
    QPointer<AdvancedSettingsView> self(this);
    DebugLogger *logger = &m_debugLog;
    // Packing large logs takes a moment: off the main thread, back with the result.
    QThreadPool::globalInstance()->start([self, logger] {
        auto exported = logger->exportLogs();
        // Using qApp as context runs the result on the main thread. The guarded pointer is tested
        // there because widgets are destroyed on that thread, and a test made on the worker could
        // be outdated.
        QMetaObject::invokeMethod(
            qApp,
            [self, exported = std::move(exported)] {
                if (!self)
                    return;
                // The result has two layers: the outer one is empty on an error, the inner one
                // when packing worked but there was nothing to pack. Only after both checks may
                // the path be read with the double dereference.
                if (!exported)
                    Log::warning(QStringLiteral("AdvancedSettings: failed to zip logs: ") + exported.error().message());
                else if (!exported->has_value())
                    self->m_hooks.showNoLogsAlert();
                else
                    self->m_hooks.sendBugReport(**exported);
                // Sent after an error, an alert or a mail alike, but not when the view is already
                // gone.
                emit self->logsHandled();
            },
            Qt::QueuedConnection);
    });
}

void AdvancedSettingsView::sendFeedback()
{
    m_hooks.openURL(PellorinCommands::feedbackMailURL());
}
