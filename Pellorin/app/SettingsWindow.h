// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QTabWidget;

// The settings window: general settings (the debug log switch) and appearance.
class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget *parent = nullptr);

    // Shows the tab named by "OpenSettingsTab" ("general", "appearance").
    void selectTab(const QString &name);

private:
    QTabWidget *m_tabs;
};
