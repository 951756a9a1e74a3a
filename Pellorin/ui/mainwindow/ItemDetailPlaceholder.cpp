// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemDetailPlaceholder.h"

#include "ToolbarButtonStyle.h"

#include "Pellorin/app/AppIcons.h"
#include "platform/core/Settings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QColor secondary(const QWidget &widget)
{
    return widget.palette().color(QPalette::PlaceholderText);
}

} // namespace

ItemDetailPlaceholder::ItemDetailPlaceholder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("itemDetailPlaceholder"));
    auto *layout = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("detailPlaceholderToolbar"));
    m_toolbar->setMovable(false);
    layout->addWidget(m_toolbar, 0, Qt::AlignRight);
    layout->addStretch();

    auto *symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("placeholderSymbol"));
    symbol->setPixmap(AppIcons::icon(QStringLiteral("document")).pixmap(48, 48, QIcon::Disabled));
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    auto *text = new QLabel(tr("Select an item to view details"), this);
    text->setObjectName(QStringLiteral("placeholderText"));
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, secondary(*text));
    text->setPalette(palette);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();

    rebuildToolbar();
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        for (const char *watched : {AppearanceSettings::showFavoriteButton.name, AppearanceSettings::showMarkReadButton.name,
                                    AppearanceSettings::showOptionsButton.name, AppearanceSettings::toolbarDisplayModeKey}) {
            if (key == QLatin1String(watched)) {
                rebuildToolbar();
                return;
            }
        }
    });
}

void ItemDetailPlaceholder::rebuildToolbar()
{
    const QList<QAction *> old = m_toolbar->actions();
    m_toolbar->clear();
    for (QAction *action : old) {
        delete action->menu();
        delete action;
    }
    const Settings &settings = Settings::shared();
    m_toolbar->setToolButtonStyle(currentToolButtonStyle());
    if (AppearanceSettings::read(settings, AppearanceSettings::showFavoriteButton)) {
        QAction *favorite = m_toolbar->addAction(AppIcons::icon(QStringLiteral("favorite")), tr("Favorite"));
        favorite->setObjectName(QStringLiteral("placeholderFavorite"));
        favorite->setEnabled(false);
    }
    if (AppearanceSettings::read(settings, AppearanceSettings::showMarkReadButton)) {
        QAction *read = m_toolbar->addAction(AppIcons::icon(QStringLiteral("read-status")), tr("Mark Read"));
        read->setObjectName(QStringLiteral("placeholderMarkRead"));
        read->setEnabled(false);
    }
    if (AppearanceSettings::read(settings, AppearanceSettings::showOptionsButton)) {
        auto *options = new QAction(AppIcons::icon(QStringLiteral("options")), tr("Options"), m_toolbar);
        options->setObjectName(QStringLiteral("placeholderOptions"));
        auto *menu = new QMenu(m_toolbar);
        menu->addAction(tr("No item selected"))->setEnabled(false);
        options->setMenu(menu);
        options->setEnabled(false);
        m_toolbar->addAction(options);
    }
}
