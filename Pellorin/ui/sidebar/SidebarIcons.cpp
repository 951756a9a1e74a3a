// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarIcons.h"

#include "Pellorin/app/AppIcons.h"

#include <QHash>

namespace SidebarIcons {

QString role(const QString &symbolName)
{
    static const QHash<QString, QString> roles{
        {QStringLiteral("tray"), QStringLiteral("inbox")},
        {QStringLiteral("tray.full"), QStringLiteral("inbox")},
        {QStringLiteral("archivebox"), QStringLiteral("inbox")},
        {QStringLiteral("clock"), QStringLiteral("recent")},
        {QStringLiteral("doc.text"), QStringLiteral("all-items")},
        {QStringLiteral("doc.badge.gearshape"), QStringLiteral("all-items")},
        {QStringLiteral("heart"), QStringLiteral("favorite")},
        {QStringLiteral("circle"), QStringLiteral("unread")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("plus.circle.fill"), QStringLiteral("add-circle")},
        {QStringLiteral("chevron.down"), QStringLiteral("expand-all")},
        {QStringLiteral("chevron.right"), QStringLiteral("collapse-all")},
        {QStringLiteral("bookmark"), QStringLiteral("bookmark")},
        {QStringLiteral("tag"), QStringLiteral("edit-tags")},
        {QStringLiteral("photo"), QStringLiteral("photo")},
        {QStringLiteral("video"), QStringLiteral("video")},
        {QStringLiteral("music.note"), QStringLiteral("music")},
        {QStringLiteral("waveform"), QStringLiteral("music")},
        {QStringLiteral("calendar"), QStringLiteral("calendar")},
        {QStringLiteral("camera"), QStringLiteral("camera")},
        {QStringLiteral("gamecontroller"), QStringLiteral("games")},
        {QStringLiteral("headphones"), QStringLiteral("headphones")},
        {QStringLiteral("house"), QStringLiteral("home")},
        {QStringLiteral("airplane"), QStringLiteral("airplane")},
        {QStringLiteral("leaf"), QStringLiteral("nature")},
        {QStringLiteral("tree"), QStringLiteral("nature")},
        {QStringLiteral("wifi"), QStringLiteral("wireless")},
        {QStringLiteral("antenna.radiowaves.left.and.right"), QStringLiteral("wireless")},
        {QStringLiteral("phone"), QStringLiteral("phone")},
        {QStringLiteral("alarm"), QStringLiteral("alarm")},
        {QStringLiteral("timer"), QStringLiteral("alarm")},
        {QStringLiteral("stopwatch"), QStringLiteral("alarm")},
        {QStringLiteral("bell"), QStringLiteral("alarm")},
        {QStringLiteral("plus"), QStringLiteral("quick-capture")},
        {QStringLiteral("folder.fill.badge.plus"), QStringLiteral("new-folder")},
        {QStringLiteral("rectangle.stack"), QStringLiteral("stack")},
        {QStringLiteral("square.grid.3x3"), QStringLiteral("grid")},
        {QStringLiteral("list.bullet"), QStringLiteral("list")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
        {QStringLiteral("link"), QStringLiteral("link")},
        {QStringLiteral("paperclip"), QStringLiteral("attachment")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("checkmark")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("warning")},
        {QStringLiteral("questionmark.circle"), QStringLiteral("question")},
        {QStringLiteral("info.circle"), QStringLiteral("info")},
        {QStringLiteral("gear"), QStringLiteral("settings")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("settings")},
        {QStringLiteral("scissors"), QStringLiteral("cut")},
        {QStringLiteral("paintbrush"), QStringLiteral("color")},
        {QStringLiteral("eyedropper"), QStringLiteral("color")},
        {QStringLiteral("mail"), QStringLiteral("export")},
        {QStringLiteral("message"), QStringLiteral("export")},
        {QStringLiteral("globe"), QStringLiteral("export-webarchive")},
        {QStringLiteral("book"), QStringLiteral("export-pdf")},
    };
    const QString mapped = roles.value(symbolName);
    return mapped.isEmpty() || !AppIcons::has(mapped) ? QStringLiteral("folder") : mapped;
}

QIcon icon(const QString &symbolName)
{
    return AppIcons::icon(role(symbolName));
}

} // namespace SidebarIcons
