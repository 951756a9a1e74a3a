// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SettingsWindow.h"

#include "DebugLogger.h"
#include "PellorinCommands.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>

// Builds the tabs of the settings window and connects their controls to the settings store and the
// debug logger. The logging box saves its value and starts or stops the logger at once, while a
// bug report is packed on a pool thread and handed over back on the main thread. The object names
// given to the tab pages are the keys selectTab looks for. The logger is only borrowed, so it must
// outlive the window and any packing still under way.
SettingsWindow::SettingsWindow(DebugLogger &debugLog, QWidget *parent)
    : QWidget(parent, Qt::Window), m_debugLog(debugLog)
{
    setWindowTitle(tr("Settings"));
    resize(560, 400);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);

    auto *general = new QWidget(m_tabs);
    general->setObjectName(QStringLiteral("general"));
    auto *generalLayout = new QVBoxLayout(general);
    auto *debugLogging = new QCheckBox(tr("Write a debug log"), general);
    debugLogging->setObjectName(QStringLiteral("debugLogging"));
    // Set before the signal is connected, so showing the stored value neither writes it back nor
    // starts the logger.
    debugLogging->setChecked(Settings::shared().boolValue(QStringLiteral("debugLogging")));
    connect(debugLogging, &QCheckBox::toggled, this, [this](bool on) {
        Settings::shared().setValue(QStringLiteral("debugLogging"), on);
        on ? m_debugLog.start() : m_debugLog.stop();
    });
    generalLayout->addWidget(debugLogging);
    auto *logButtons = new QHBoxLayout;
    auto *openFolder = new QPushButton(tr("Open Log Folder"), general);
    connect(openFolder, &QPushButton::clicked, this, [this] { m_debugLog.openLogsFolder(); });
    logButtons->addWidget(openFolder);
    m_sendBugReport = new QPushButton(tr("Send Bug Report…"), general);
    connect(m_sendBugReport, &QPushButton::clicked, this, &SettingsWindow::sendBugReport);
    logButtons->addWidget(m_sendBugReport);
    logButtons->addStretch();
    generalLayout->addLayout(logButtons);
    generalLayout->addStretch();
    m_tabs->addTab(general, tr("General"));

    auto *appearance = new QWidget(m_tabs);
    appearance->setObjectName(QStringLiteral("appearance"));
    auto *appearanceLayout = new QVBoxLayout(appearance);
    appearanceLayout->addWidget(new QLabel(tr("Toolbar and window appearance"), appearance));
    appearanceLayout->addStretch();
    m_tabs->addTab(appearance, tr("Appearance"));
}

void SettingsWindow::selectTab(const QString &name)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        // Compares the object name because the visible title is translated. An unknown name leaves
        // the current tab as it is.
        if (m_tabs->widget(i)->objectName() == name)
            m_tabs->setCurrentIndex(i);
    }
}

void SettingsWindow::sendBugReport()
{
    // Stays disabled until the result is back, so a second click cannot start another packing run
    // from this window.
    m_sendBugReport->setEnabled(false);
    QPointer<SettingsWindow> window(this);
    // Copied out of the member because the window, and with it `this`, may be gone while the
    // worker runs.
    DebugLogger *logger = &m_debugLog;
    // Packing large logs takes a moment: off the main thread, back with the result.
    QThreadPool::globalInstance()->start([window, logger] {
        auto exported = logger->exportLogs();
        // Queued on the application object and not on the window, so the outcome is still
        // delivered when the window was closed meanwhile.
        QMetaObject::invokeMethod(
            qApp,
            [window, exported = std::move(exported)] {
                if (window)
                    window->m_sendBugReport->setEnabled(true);
                if (!exported) {
                    Log::error(QStringLiteral("SettingsWindow.sendBugReport: ") + exported.error().message());
                    // If the window is gone the pointer is null, and the warning appears without a
                    // parent.
                    QMessageBox::warning(window, tr("Send Bug Report…"), exported.error().message());
                    return;
                }
                // A successful export may still hold no value; an empty string is then passed on.
                PellorinCommands::sendBugReport(exported->value_or(QString()));
            },
            Qt::QueuedConnection);
    });
}
