// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DisabledDetailToolbarMirror.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppearanceSettings.h"
#include "Pellorin/ui/mainwindow/ToolbarButtonStyle.h"
#include "platform/core/Settings.h"

#include <QAction>
#include <QMenu>

// Builds a toolbar of disabled actions from the appearance settings and builds it again when one
// of four settings changes. The constructor fills it once through rebuild() and then listens to
// the shared Settings; the handler compares the changed key with the three button settings and the
// display mode, and other keys leave the toolbar as it is. rebuild() starts from nothing, so the
// order of its conditions is the order of the buttons.
DisabledDetailToolbarMirror::DisabledDetailToolbarMirror(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("graphDetailToolbar"));
    setMovable(false);
    rebuild();
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        for (const char *watched : {AppearanceSettings::showFavoriteButton.name, AppearanceSettings::showMarkReadButton.name,
                                    AppearanceSettings::showOptionsButton.name, AppearanceSettings::toolbarDisplayModeKey}) {
            if (key == QLatin1String(watched)) {
                rebuild();
                return;
            }
        }
    });
}

void DisabledDetailToolbarMirror::rebuild()
{
    // clear() takes the actions off the toolbar without deleting them, so the list is copied
    // first; otherwise each rebuild would leave another set behind.
    const QList<QAction *> old = actions();
    clear();
    for (QAction *action : old) {
        // The menu is a child of the toolbar, not of its action, so it goes separately. For an
        // action without a menu this deletes null, which does nothing.
        delete action->menu();
        delete action;
    }
    const Settings &settings = Settings::shared();
    setToolButtonStyle(currentToolButtonStyle());
    if (AppearanceSettings::read(settings, AppearanceSettings::showFavoriteButton)) {
        QAction *favorite = addAction(AppIcons::icon(QStringLiteral("favorite")), tr("Favorite"));
        favorite->setObjectName(QStringLiteral("graphMirrorFavorite"));
        favorite->setEnabled(false);
    }
    if (AppearanceSettings::read(settings, AppearanceSettings::showMarkReadButton)) {
        QAction *read = addAction(AppIcons::icon(QStringLiteral("read-status")), tr("Mark Read"));
        read->setObjectName(QStringLiteral("graphMirrorMarkRead"));
        read->setEnabled(false);
    }
    if (AppearanceSettings::read(settings, AppearanceSettings::showOptionsButton)) {
        auto *options = new QAction(AppIcons::icon(QStringLiteral("options")), tr("Options"), this);
        options->setObjectName(QStringLiteral("graphMirrorOptions"));
        auto *menu = new QMenu(this);
        menu->addAction(tr("&No item selected"))->setEnabled(false);
        options->setMenu(menu);
        options->setEnabled(false);
        addAction(options);
    }
}
