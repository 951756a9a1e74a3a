// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/app/AppearanceSettings.h"
#include "Pellorin/ui/settings/SettingsPane.h"

#include <QHash>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class QAbstractButton;
class QWidget;

// How the main window looks: toolbar labels and buttons, the details of an
// item-list row and the sidebar's sections. Every control writes its setting
// as it changes, and follows changes made elsewhere.
class AppearanceSettingsView : public SettingsPane
{
    Q_OBJECT
public:
    explicit AppearanceSettingsView(Settings &settings = Settings::shared(), QWidget *parent = nullptr);

    // The toggle of a key ("showSidebarTags"), the picker's buttons by mode.
    QCheckBox *toggle(const QString &key) const { return m_toggles.value(key); }
    QAbstractButton *modeButton(ToolbarDisplayMode mode) const;
    // What the previews show: the toolbar sample's three buttons as
    // "<symbol>|<text>" (either side empty when not shown), the list sample's
    // visible elements, and its date line.
    QStringList toolbarPreview() const;
    QStringList listPreviewElements() const;
    QString listPreviewDateLine() const;
    bool sidebarWarningShown() const;

private:
    void addToggle(QVBoxLayout *content, const QString &title, const QString &symbol, const QColor &tint,
                   const QString &help, const SettingKey<bool> &key);
    void refresh();

    Settings &m_settings;
    QHash<QString, QCheckBox *> m_toggles;
    QButtonGroup *m_modes;
    QWidget *m_toolbarPreview;
    QList<QLabel *> m_toolbarSymbols;
    QList<QLabel *> m_toolbarTexts;
    QHash<QString, QWidget *> m_listElements;
    QLabel *m_dateLine;
    QWidget *m_sidebarWarning;
};
