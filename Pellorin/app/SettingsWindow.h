// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class DebugLogger;
class QPushButton;
class QTabWidget;

// The settings window: general settings (the debug log with its folder and
// the bug report) and appearance.
class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsWindow(DebugLogger &debugLog, QWidget *parent = nullptr);

    // Shows the tab named by "OpenSettingsTab" ("general", "appearance").
    void selectTab(const QString &name);

private:
    void sendBugReport();

    DebugLogger &m_debugLog;
    QTabWidget *m_tabs;
    QPushButton *m_sendBugReport;
};
