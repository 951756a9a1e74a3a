// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/FolderSheetIcons.h"

#include <QApplication>
#include <QStyle>

namespace FolderSheetIcons {

namespace {

Provider &installed()
{
    // Created on first use and empty until install is called; install and icon both reach the
    // provider through this one object.
    static Provider provider;
    return provider;
}

} // namespace

void install(Provider provider)
{
    // Replaces the earlier provider for later lookups; a widget that has already taken an icon
    // keeps it.
    installed() = std::move(provider);
}

QIcon icon(const QString &role)
{
    if (installed()) {
        QIcon own = installed()(role);
        if (!own.isNull())
            return own;
    }
    QStyle *style = QApplication::style();
    if (role == QLatin1String("folder"))
        return style->standardIcon(QStyle::SP_DirIcon);
    if (role == QLatin1String("close"))
        return style->standardIcon(QStyle::SP_TitleBarCloseButton);
    if (role == QLatin1String("clear-text"))
        return style->standardIcon(QStyle::SP_LineEditClearButton);
    if (role == QLatin1String("search"))
        return QIcon::fromTheme(QStringLiteral("edit-find-symbolic"), QIcon::fromTheme(QStringLiteral("edit-find")));
    // An unknown role gives a null icon.
    return {};
}

} // namespace FolderSheetIcons
