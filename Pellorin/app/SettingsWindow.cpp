// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SettingsWindow.h"

#include "platform/core/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(QWidget *parent) : QWidget(parent, Qt::Window)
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
    debugLogging->setChecked(Settings::shared().boolValue(QStringLiteral("debugLogging")));
    connect(debugLogging, &QCheckBox::toggled, this,
            [](bool on) { Settings::shared().setValue(QStringLiteral("debugLogging"), on); });
    generalLayout->addWidget(debugLogging);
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
        if (m_tabs->widget(i)->objectName() == name)
            m_tabs->setCurrentIndex(i);
    }
}
