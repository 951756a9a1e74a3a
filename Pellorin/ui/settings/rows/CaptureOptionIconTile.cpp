// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionIconTile.h"

#include "Pellorin/app/AppIcons.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// The symbols the settings panes name, as the program's own icons where it
// has one and as the desktop theme's otherwise.
QIcon CaptureOptionIconTile::symbolIcon(const QString &symbol)
{
    static const QHash<QString, QString> ownIcons = {
        {QStringLiteral("trash"), QStringLiteral("delete")},
        {QStringLiteral("heart"), QStringLiteral("favorite")},
        {QStringLiteral("heart.fill"), QStringLiteral("favorite")},
        {QStringLiteral("circle.fill"), QStringLiteral("read-status")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("folder.fill"), QStringLiteral("folder")},
        {QStringLiteral("folder.badge.plus"), QStringLiteral("new-folder")},
        {QStringLiteral("questionmark.folder"), QStringLiteral("folder")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
        {QStringLiteral("tag"), QStringLiteral("edit-tags")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("export")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("checkmark")},
        {QStringLiteral("crawler"), QStringLiteral("crawler")},
        {QStringLiteral("square.stack.3d.up"), QStringLiteral("new-collection")},
        // Most desktops' themes have nothing for these, and the style's
        // stand-ins tint into plain squares: the capture options, the
        // settings rows and the welcome steps would show blank tiles.
        {QStringLiteral("key.fill"), QStringLiteral("crawl-cookies")},
        {QStringLiteral("curlybraces"), QStringLiteral("crawl-javascript")},
        {QStringLiteral("photo.fill"), QStringLiteral("remove-images")},
        {QStringLiteral("photo.on.rectangle.angled"), QStringLiteral("photo")},
        {QStringLiteral("doc.plaintext.fill"), QStringLiteral("document")},
        {QStringLiteral("doc.on.doc.fill"), QStringLiteral("duplicate")},
        {QStringLiteral("list.bullet.rectangle.fill"), QStringLiteral("list")},
        {QStringLiteral("square.stack.3d.down.right.fill"), QStringLiteral("stack")},
        {QStringLiteral("checkmark.shield.fill"), QStringLiteral("checkmark")},
        {QStringLiteral("folder.fill.badge.minus"), QStringLiteral("folder")},
        {QStringLiteral("timer"), QStringLiteral("alarm")},
        {QStringLiteral("ellipsis.circle"), QStringLiteral("options")},
        {QStringLiteral("wifi.slash"), QStringLiteral("saved-copy")},
        {QStringLiteral("icloud.fill"), QStringLiteral("wireless")},
        {QStringLiteral("square.and.arrow.up.on.square.fill"), QStringLiteral("export")},
        // The Sync tab's.
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("sync")},
        {QStringLiteral("arrow.triangle.2.circlepath.icloud"), QStringLiteral("sync-folder")},
        {QStringLiteral("icloud"), QStringLiteral("sync-folder")},
        {QStringLiteral("exclamationmark.icloud.fill"), QStringLiteral("warning")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("warning")},
        {QStringLiteral("arrow.counterclockwise.icloud.fill"), QStringLiteral("error")},
        {QStringLiteral("xmark.icloud.fill"), QStringLiteral("error")},
        {QStringLiteral("tray.full.fill"), QStringLiteral("queued")},
        {QStringLiteral("square.and.arrow.up.on.square"), QStringLiteral("upload")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("export")},
        {QStringLiteral("icloud.and.arrow.up.fill"), QStringLiteral("upload")},
        {QStringLiteral("icloud.and.arrow.down"), QStringLiteral("download")},
        {QStringLiteral("checkmark.icloud.fill"), QStringLiteral("done")},
        {QStringLiteral("internaldrive.fill"), QStringLiteral("drive")},
        {QStringLiteral("trash.fill"), QStringLiteral("delete")},
        {QStringLiteral("desktopcomputer"), QStringLiteral("computer")},
        {QStringLiteral("ipad"), QStringLiteral("tablet")},
        {QStringLiteral("iphone"), QStringLiteral("mobile")},
    };
    static const QHash<QString, QString> themeIcons = {
        {QStringLiteral("globe"), QStringLiteral("applications-internet")},
        {QStringLiteral("externaldrive"), QStringLiteral("drive-harddisk")},
        {QStringLiteral("externaldrive.fill"), QStringLiteral("drive-harddisk")},
        {QStringLiteral("books.vertical"), QStringLiteral("accessories-dictionary")},
        {QStringLiteral("ladybug.fill"), QStringLiteral("tools-report-bug")},
        {QStringLiteral("paperplane.fill"), QStringLiteral("mail-send")},
        {QStringLiteral("envelope.fill"), QStringLiteral("mail-message-new")},
        {QStringLiteral("puzzlepiece.extension.fill"), QStringLiteral("application-x-addon")},
        {QStringLiteral("arrow.triangle.swap"), QStringLiteral("view-refresh")},
        {QStringLiteral("arrow.counterclockwise.circle.fill"), QStringLiteral("edit-undo")},
    };
    // The style's own pictures stand in where the desktop has no icon theme.
    static const QHash<QString, QStyle::StandardPixmap> styleIcons = {
        {QStringLiteral("globe"), QStyle::SP_DriveNetIcon},
        {QStringLiteral("externaldrive"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("externaldrive.fill"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("books.vertical"), QStyle::SP_FileDialogListView},
        {QStringLiteral("ladybug.fill"), QStyle::SP_MessageBoxWarning},
        {QStringLiteral("paperplane.fill"), QStyle::SP_ArrowRight},
        {QStringLiteral("envelope.fill"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("puzzlepiece.extension.fill"), QStyle::SP_DesktopIcon},
        {QStringLiteral("arrow.triangle.swap"), QStyle::SP_BrowserReload},
        {QStringLiteral("arrow.counterclockwise.circle.fill"), QStyle::SP_BrowserReload},
        {QStringLiteral("dialog-warning"), QStyle::SP_MessageBoxWarning},
    };
    if (const auto own = ownIcons.constFind(symbol); own != ownIcons.constEnd())
        return AppIcons::icon(*own);
    const QIcon themed = QIcon::fromTheme(themeIcons.value(symbol, symbol));
    if (!themed.isNull())
        return themed;
    if (const auto styled = styleIcons.constFind(symbol); styled != styleIcons.constEnd() && QApplication::style())
        return QApplication::style()->standardIcon(*styled);
    return {};
}

QPixmap CaptureOptionIconTile::tintedSymbol(const QString &symbol, const QColor &color, int size, qreal ratio)
{
    const QIcon icon = symbolIcon(symbol);
    if (icon.isNull())
        return {};
    // The symbol's own colours are dropped: one colour reads on every tint.
    QPixmap glyph = icon.pixmap(QSize(size, size), ratio);
    QPainter tint(&glyph);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(glyph.rect(), color);
    tint.end();
    return glyph;
}

CaptureOptionIconTile::CaptureOptionIconTile(const QString &icon, const QColor &tint, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_tint(tint)
{
    setFixedSize(28, 28);
}

void CaptureOptionIconTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6.5, 6.5);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_tint.lighter(115));
    gradient.setColorAt(1, m_tint);
    painter.fillPath(shape, gradient);

    const QPixmap glyph = tintedSymbol(m_icon, Qt::white, 16, devicePixelRatioF());
    if (!glyph.isNull())
        painter.drawPixmap(QRect(6, 6, 16, 16), glyph);
    else
        painter.fillRect(QRectF(11, 11, 6, 6), Qt::white);
}
