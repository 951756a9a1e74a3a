// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "BrowserExtension.h"

#include "Pellorin/app/AppLanguage.h"
#include "Pellorin/ui/settings/SettingsPane.h"

#include <QUrl>

#include <functional>
#include <memory>

class CaptureOptionButtonRow;
class CaptureOptionRow;
class DebugLogger;
class LocalizationManager;
class QComboBox;
class Settings;

// The advanced tab: the browser extension, the interface language, the debug
// log and its sending, and the feedback mail.
class AdvancedSettingsView : public SettingsPane
{
    Q_OBJECT
public:
    struct Hooks {
        // The "Restart Required" question; true for "Restart Now".
        std::function<bool()> confirmRestart;
        std::function<void()> relaunch;
        // Opens a link (the mail program for "mailto:").
        std::function<void(const QUrl &)> openURL;
        // Mails the packed logs.
        std::function<void(const QString &zip)> sendBugReport;
        // "No log files yet - enable Debug Logging first."
        std::function<void()> showNoLogsAlert;
    };

    AdvancedSettingsView(DebugLogger &debugLog, Settings &settings, LocalizationManager &localization,
                         std::shared_ptr<BrowserExtension> extension, Hooks hooks = {}, QWidget *parent = nullptr);

    QComboBox *languagePicker() const { return m_language; }
    CaptureOptionRow *debugLoggingRow() const { return m_debugLogging; }
    CaptureOptionButtonRow *extensionRow() const { return m_extensionRow; }
    // Reads the extension's state again.
    void refreshExtensionState();
    void sendLogs();
    void sendFeedback();

signals:
    // The packing of the logs ended (mailed, alerted or failed).
    void logsHandled();

private:
    void languageChosen(int index);

    DebugLogger &m_debugLog;
    Settings &m_settings;
    LocalizationManager &m_localization;
    std::shared_ptr<BrowserExtension> m_extension;
    Hooks m_hooks;
    CaptureOptionButtonRow *m_extensionRow;
    QComboBox *m_language;
    CaptureOptionRow *m_debugLogging;
    bool m_debugLoggingOn;
};
