// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SettingsWindow.h"

#include "capture/CaptureSettingsView.h"

#include "appearance/AppearanceSettingsView.h"
#include "storage/StorageSettingsView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/DebugLogger.h"
#include "Pellorin/app/LocalizationManager.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/syncbridge/manager/SyncManager.h"
#include "Pellorin/ui/settings/storage/CloudLocation.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

// Builds the settings window with its five tabs and lets its height follow the selected one. A tab
// is known by the object name of its page, which tabTags(), selectedTab() and openTab() read. Each
// change of tab runs updateHeight(), which picks a target through contentHeight() and animates the
// fixed height of the tab widget; the layout makes the window follow. install() registers the
// factory that creates the window with its services.
SettingsWindow::SettingsWindow(AppState &appState, DebugLogger &debugLog, Services services, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Settings"));
    setObjectName(QStringLiteral("settingsWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setFixedSize(tabWidth, standardHeight);
    layout->addWidget(m_tabs);

    m_tabs->addTab(new AppearanceSettingsView(Settings::shared()), AppIcons::icon(QStringLiteral("color")),
                   tr("Appearance"));
    m_tabs->addTab(new CaptureSettingsView(Settings::shared()), AppIcons::icon(QStringLiteral("quick-capture")), tr("Capture"));
    m_tabs->addTab(new StorageSettingsView(appState, std::move(services.storage)),
                   AppIcons::icon(QStringLiteral("drive")), tr("Storage"));
    // Without sync services from the caller, as in install(), the standard ones are used.
    m_tabs->addTab(new SyncSettingsView(SyncManager::shared(), services.sync ? std::move(*services.sync) : SyncSettingsView::Services::standard()), AppIcons::icon(QStringLiteral("sync")),
                   tr("Sync"));
    // Kept in a member because updateHeight() measures this page whichever tab is selected.
    m_advanced = new AdvancedSettingsView(debugLog, Settings::shared(), LocalizationManager::shared(),
                                          std::move(services.extension), std::move(services.advanced));
    m_tabs->addTab(m_advanced, AppIcons::icon(QStringLiteral("settings")), tr("Advanced"));
    m_tabs->setCurrentIndex(0);

    m_heightAnimation = new QVariantAnimation(this);
    m_heightAnimation->setDuration(200);
    m_heightAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_heightAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_tabs->setFixedHeight(value.toInt()); });
    // Connected only after the tabs are added and the animation exists: adding the first tab
    // already emits currentChanged, and updateHeight() uses the animation.
    connect(m_tabs, &QTabWidget::currentChanged, this, &SettingsWindow::updateHeight);

    // A notification without an "object" entry yields an invalid variant, which openTab() ignores.
    NotificationCenter::shared().observe(QStringLiteral("OpenSettingsTab"), this, [this](const QVariantMap &info) {
        openTab(info.value(QStringLiteral("object")));
    });
}

void SettingsWindow::install()
{
    PellorinApp::setSettingsWindowFactory([](AppState &appState, DebugLogger &debugLog) -> QWidget * {
        // Filled anew on each call, since the window moves the services out of it.
        Services services;
        services.storage.cloudDetector = [](const QString &folder) { return CloudLocation::detect(folder); };
        services.storage.backup = LibraryBackupService::shared();
        return new SettingsWindow(appState, debugLog, std::move(services));
    });
}

QStringList SettingsWindow::tabTags() const
{
    QStringList tags;
    for (int i = 0; i < m_tabs->count(); ++i)
        tags.append(m_tabs->widget(i)->objectName());
    return tags;
}

QString SettingsWindow::selectedTab() const
{
    return m_tabs->currentWidget()->objectName();
}

void SettingsWindow::openTab(const QVariant &object)
{
    // The type is checked before toString(), which would also turn a number into text.
    if (object.typeId() != QMetaType::QString)
        return;
    const QString tag = object.toString();
    for (int i = 0; i < m_tabs->count(); ++i) {
        // An unknown name or a disabled tab leaves the selection as it is. Choosing the tab
        // already shown emits no currentChanged, so the height is not animated again.
        if (m_tabs->widget(i)->objectName() == tag && m_tabs->isTabEnabled(i))
            m_tabs->setCurrentIndex(i);
    }
}

// Only the advanced tab gets its measured height, and only if there is one: "advanced" with 740
// gives 740, while "advanced" with 0 or another tab with 740 gives the standard.
int SettingsWindow::contentHeight(const QString &selectedTab, int measuredTabHeight, int standard)
{
    if (selectedTab == QLatin1String("advanced") && measuredTabHeight > 0)
        return measuredTabHeight;
    return standard;
}

void SettingsWindow::updateHeight()
{
    // The tab view's own bar and frame come on top of the content.
    const int chrome = m_tabs->height() - m_tabs->currentWidget()->height();
    // With a tab widget of 500 and a page of 460 the chrome is 40, so 700 of content asks for 740.
    // Without content the result stays 0, so that the chrome alone is not taken for a measured
    // height.
    const int measured = m_advanced->contentHeight() > 0 ? m_advanced->contentHeight() + chrome : 0;
    m_targetHeight = contentHeight(selectedTab(), measured);
    m_heightAnimation->stop();
    // Starting from the present height lets a quick second change of tab go on from where the
    // first was stopped, without a jump.
    m_heightAnimation->setStartValue(m_tabs->height());
    m_heightAnimation->setEndValue(m_targetHeight);
    m_heightAnimation->start();
}
