// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "advanced/AdvancedSettingsView.h"
#include "storage/StorageSettingsModel.h"
#include "sync/SyncSettingsView.h"

#include <QVariant>
#include <QWidget>

class AppState;
class DebugLogger;
class QTabWidget;
class QVariantAnimation;

// The settings window: appearance, capture, storage, sync and advanced tabs,
// 600 points wide and 560 high (the advanced tab as high as its content).
// "OpenSettingsTab" with a tab's tag as object shows that tab.
class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int tabWidth = 600;
    static constexpr int standardHeight = 560;

    struct Services {
        StorageSettingsModel::Services storage;
        std::shared_ptr<BrowserExtension> extension;
        AdvancedSettingsView::Hooks advanced;
        // The program's when none.
        std::optional<SyncSettingsView::Services> sync;
    };

    SettingsWindow(AppState &appState, DebugLogger &debugLog, Services services = {}, QWidget *parent = nullptr);

    // Makes the program open this window for its settings.
    static void install();

    // The tags of the tabs, in order.
    QStringList tabTags() const;
    QString selectedTab() const;
    // A string object selects the tab with that tag; anything else is ignored.
    Q_INVOKABLE void openTab(const QVariant &object);
    // The height of the tab view for a tab and the advanced content's height.
    static int contentHeight(const QString &selectedTab, int measuredTabHeight, int standard = standardHeight);
    // The height the tab view is heading for.
    int targetHeight() const { return m_targetHeight; }
    QTabWidget *tabs() const { return m_tabs; }
    template <typename T> T *tab() const { return findChild<T *>(); }

private:
    void updateHeight();

    QTabWidget *m_tabs;
    AdvancedSettingsView *m_advanced;
    QVariantAnimation *m_heightAnimation;
    int m_targetHeight = standardHeight;
};
