// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppIcons.h"

#include "platform/core/Log.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#include <QSvgRenderer>

#include <memory>

namespace {

// Turns icon names into tinted QIcons drawn from SVG resources. A symbol name is first mapped to a
// role, the role to a resource path, and the parsed drawing is cached and handed to an icon engine
// that colours it each time it renders. Nothing coloured is stored, so palette and layout
// direction are read afresh at every render. Names that lead to no drawing gather in one set
// behind a mutex, which the public functions fill and `missing` reads. The application icon takes
// a separate path: fixed sizes, own colours, no engine.
QString resourcePath(const QString &role)
{
    // The ":/" prefix makes this a Qt resource path: "delete" becomes ":/icons/delete.svg". The
    // role is inserted as it stands, so it must match the file's base name exactly.
    return QStringLiteral(":/icons/") + role + QStringLiteral(".svg");
}

QColor tint(QIcon::Mode mode)
{
    // Fetched on each call and not kept, so the next render after a theme change already has the
    // new colours.
    const QPalette palette = QGuiApplication::palette();
    switch (mode) {
    case QIcon::Disabled: return palette.color(QPalette::Disabled, QPalette::WindowText);
    // A selected icon lies on the highlight colour, so it takes the colour of the text there;
    // plain window text could vanish against it.
    case QIcon::Selected: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case QIcon::Normal:
    // Both modes leave the switch for the return below. There is no default label, so a compiler
    // that checks enum switches can point at a mode added later.
    case QIcon::Active: break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

// Holds a parsed drawing rather than pixmaps: each request ends in `render`, which draws the shape
// at the asked size, recolours it and mirrors it if needed. The on/off state of an icon is
// ignored, so a checked action looks the same as an unchecked one.
class TintedIconEngine : public QIconEngine
{
public:
    TintedIconEngine(std::shared_ptr<QSvgRenderer> renderer, bool pointsADirection)
        : m_renderer(std::move(renderer)), m_pointsADirection(pointsADirection)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter that is not active has no device; the ratio then falls back to 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Rendered in device pixels so that it stays sharp: a 16x16 rect at ratio 2 gives a 32x32
        // pixmap, painted back into the 16x16 rect. At a fractional ratio the size is rounded to
        // whole pixels.
        QPixmap drawn = render(rect.size() * ratio, mode);
        drawn.setDevicePixelRatio(ratio);
        Q_UNUSED(state);
        painter->drawPixmap(rect, drawn);
    }

    // Here the size is taken as pixels and the pixmap keeps a ratio of 1; `scaledPixmap` is the
    // one that applies a scale.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override { return render(size, mode); }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size counts as logical: 24x24 at scale 2 is drawn as 48x48 pixels, and the ratio set
        // below makes it measure 24x24 again in a layout.
        QPixmap drawn = render(size * scale, mode);
        drawn.setDevicePixelRatio(scale);
        Q_UNUSED(state);
        return drawn;
    }

    // The copy shares the renderer, so copying an icon does not parse its SVG again. The caller
    // owns the new engine.
    QIconEngine *clone() const override { return new TintedIconEngine(m_renderer, m_pointsADirection); }
    QString key() const override { return QStringLiteral("pellorin-tinted"); }

private:
    // Works in a fixed order: draw the shape, flood it with the tint, then mirror. The tint needs
    // the shape's alpha already in place, and the mirroring needs the finished image.
    QPixmap render(const QSize &size, QIcon::Mode mode) const
    {
        // A width or height of zero or less gives a null pixmap; a painter could not be opened on
        // such an image.
        if (size.isEmpty())
            return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents. Without this fill, leftover pixels would count as
        // part of the shape and be tinted with it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Keep the drawing's proportions in a square of the asked size.
        QSizeF drawn = m_renderer->defaultSize();
        // A 24x12 drawing asked for at 32x32 grows to 32x16, the largest size that fits without
        // distortion.
        drawn.scale(size, Qt::KeepAspectRatio);
        // Centres the scaled drawing: 32x16 in 32x32 starts at (0, 8), leaving 8 transparent rows
        // above and below.
        const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
        m_renderer->render(&painter, target);
        // Only the shape counts: every drawn pixel takes the palette's colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // SourceIn multiplies the fill by the alpha already in the image: empty pixels stay empty,
        // and a half-covered edge pixel gets the colour at half strength, which keeps the smooth
        // edges.
        painter.fillRect(image.rect(), tint(mode));
        // The painter must let go of the image before it is replaced by its mirrored copy or moved
        // into the pixmap.
        painter.end();
        // Read at each paint, so a change of language turns the arrows at once.
        if (m_pointsADirection && QGuiApplication::layoutDirection() == Qt::RightToLeft)
            image = image.mirrored(true, false);
        return QPixmap::fromImage(std::move(image));
    }

    // Shared with the cache in `icon` and with clones of this engine. Must not be null: `render`
    // uses it unchecked, and `icon` passes on only renderers that loaded.
    std::shared_ptr<QSvgRenderer> m_renderer;
    // Settled by the role when the engine is made; whether the drawing is really mirrored is
    // decided at each render.
    bool m_pointsADirection;
};

// Drawings that point along the reading direction: right to left they point
// the other way, as the layouts around them do.
bool pointsADirection(const QString &role)
{
    // Roles, not symbol names, are listed: "chevron.right" is already "collapse-all" when it gets
    // here. A new drawing that points sideways has to be added, or it keeps its direction in
    // right-to-left layouts.
    static const QSet<QString> roles{QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("collapse-all"),
                                     QStringLiteral("crawl-depth"), QStringLiteral("sidebar")};
    return roles.contains(role);
}

// Guards the set returned by `missingNames`. It is not recursive, so `noteMissing` must not be
// called with it held.
QMutex missingMutex;
// Hands out the set itself without locking: the caller holds `missingMutex` for as long as it uses
// the reference.
QSet<QString> &missingNames()
{
    static QSet<QString> names;
    return names;
}

// Can be called for each failed request: the set keeps a single entry per name, however often it
// is asked for.
void noteMissing(const QString &name)
{
    QMutexLocker lock(&missingMutex);
    missingNames().insert(name);
}

// Symbol names, as the windows and the stored collections name icons, and the
// role that draws each. The collection pickers offer every name here that has
// its own role, so each draws a glyph of its own.
const QHash<QString, QString> &symbolRoles()
{
    // Several names may share a role, as "heart" and "heart.fill" both give "favorite", so the
    // table cannot be read backwards. If a name were listed twice, the later entry would win.
    // Nothing here checks that a role has an SVG; that shows only when `icon` loads it.
    static const QHash<QString, QString> roles{
        // Library filters, folders and destinations.
        {QStringLiteral("tray"), QStringLiteral("inbox")},
        {QStringLiteral("tray.full"), QStringLiteral("inbox")},
        {QStringLiteral("tray.full.fill"), QStringLiteral("queued")},
        {QStringLiteral("archivebox"), QStringLiteral("saved-copy")},
        {QStringLiteral("clock"), QStringLiteral("clock")},
        {QStringLiteral("doc.text"), QStringLiteral("all-items")},
        {QStringLiteral("doc.badge.gearshape"), QStringLiteral("document-settings")},
        {QStringLiteral("heart"), QStringLiteral("favorite")},
        {QStringLiteral("heart.fill"), QStringLiteral("favorite")},
        {QStringLiteral("circle"), QStringLiteral("unread")},
        {QStringLiteral("circle.fill"), QStringLiteral("read-status")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("folder.fill"), QStringLiteral("folder-open")},
        {QStringLiteral("folder.badge.gearshape"), QStringLiteral("smart-folder")},
        {QStringLiteral("folder.badge.plus"), QStringLiteral("new-folder")},
        {QStringLiteral("folder.fill.badge.plus"), QStringLiteral("new-folder")},
        {QStringLiteral("folder.fill.badge.minus"), QStringLiteral("folder")},
        {QStringLiteral("questionmark.folder"), QStringLiteral("folder")},
        {QStringLiteral("plus.circle.fill"), QStringLiteral("add-circle")},
        {QStringLiteral("chevron.down"), QStringLiteral("expand-all")},
        {QStringLiteral("chevron.right"), QStringLiteral("collapse-all")},
        // The collection icon palette.
        {QStringLiteral("star"), QStringLiteral("star")},
        {QStringLiteral("bookmark"), QStringLiteral("bookmark")},
        {QStringLiteral("tag"), QStringLiteral("edit-tags")},
        {QStringLiteral("photo"), QStringLiteral("photo")},
        {QStringLiteral("video"), QStringLiteral("video")},
        {QStringLiteral("music.note"), QStringLiteral("music")},
        {QStringLiteral("calendar"), QStringLiteral("calendar")},
        {QStringLiteral("book"), QStringLiteral("book")},
        {QStringLiteral("camera"), QStringLiteral("camera")},
        {QStringLiteral("gamecontroller"), QStringLiteral("games")},
        {QStringLiteral("headphones"), QStringLiteral("headphones")},
        {QStringLiteral("globe"), QStringLiteral("globe")},
        {QStringLiteral("house"), QStringLiteral("home")},
        {QStringLiteral("car"), QStringLiteral("car")},
        {QStringLiteral("airplane"), QStringLiteral("airplane")},
        {QStringLiteral("bicycle"), QStringLiteral("bicycle")},
        {QStringLiteral("tram.fill"), QStringLiteral("tram")},
        {QStringLiteral("paintbrush"), QStringLiteral("paintbrush")},
        {QStringLiteral("wrench"), QStringLiteral("wrench")},
        {QStringLiteral("hammer"), QStringLiteral("hammer")},
        {QStringLiteral("scissors"), QStringLiteral("cut")},
        {QStringLiteral("eyedropper"), QStringLiteral("color")},
        {QStringLiteral("lightbulb"), QStringLiteral("lightbulb")},
        {QStringLiteral("flame"), QStringLiteral("flame")},
        {QStringLiteral("snowflake"), QStringLiteral("snowflake")},
        {QStringLiteral("sun.max"), QStringLiteral("sun")},
        {QStringLiteral("moon"), QStringLiteral("moon")},
        {QStringLiteral("gift"), QStringLiteral("gift")},
        {QStringLiteral("trophy"), QStringLiteral("trophy")},
        {QStringLiteral("crown"), QStringLiteral("crown")},
        {QStringLiteral("diamond"), QStringLiteral("diamond")},
        {QStringLiteral("shield"), QStringLiteral("shield")},
        {QStringLiteral("briefcase"), QStringLiteral("briefcase")},
        {QStringLiteral("graduationcap"), QStringLiteral("graduation-cap")},
        {QStringLiteral("stethoscope"), QStringLiteral("medical")},
        {QStringLiteral("leaf"), QStringLiteral("nature")},
        {QStringLiteral("tree"), QStringLiteral("tree")},
        {QStringLiteral("mountain.2"), QStringLiteral("mountains")},
        {QStringLiteral("umbrella"), QStringLiteral("umbrella")},
        {QStringLiteral("cloud"), QStringLiteral("cloud")},
        {QStringLiteral("bolt"), QStringLiteral("bolt")},
        {QStringLiteral("drop"), QStringLiteral("drop")},
        {QStringLiteral("wifi"), QStringLiteral("wireless")},
        {QStringLiteral("antenna.radiowaves.left.and.right"), QStringLiteral("antenna")},
        {QStringLiteral("phone"), QStringLiteral("phone")},
        {QStringLiteral("mail"), QStringLiteral("mail")},
        {QStringLiteral("message"), QStringLiteral("message")},
        {QStringLiteral("bell"), QStringLiteral("bell")},
        {QStringLiteral("timer"), QStringLiteral("timer")},
        {QStringLiteral("alarm"), QStringLiteral("alarm")},
        {QStringLiteral("stopwatch"), QStringLiteral("stopwatch")},
        {QStringLiteral("plus"), QStringLiteral("quick-capture")},
        {QStringLiteral("minus"), QStringLiteral("minus")},
        {QStringLiteral("multiply"), QStringLiteral("close")},
        {QStringLiteral("divide"), QStringLiteral("divide")},
        {QStringLiteral("equal"), QStringLiteral("equal")},
        {QStringLiteral("chart.bar"), QStringLiteral("chart-bar")},
        {QStringLiteral("chart.pie"), QStringLiteral("chart-pie")},
        {QStringLiteral("chart.line.uptrend.xyaxis"), QStringLiteral("chart-line")},
        {QStringLiteral("waveform"), QStringLiteral("waveform")},
        {QStringLiteral("scope"), QStringLiteral("scope")},
        {QStringLiteral("rectangle.stack"), QStringLiteral("stack")},
        {QStringLiteral("square.grid.3x3"), QStringLiteral("grid")},
        {QStringLiteral("list.bullet"), QStringLiteral("list")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
        {QStringLiteral("link"), QStringLiteral("link")},
        {QStringLiteral("paperclip"), QStringLiteral("attachment")},
        {QStringLiteral("pin"), QStringLiteral("pin")},
        {QStringLiteral("flag"), QStringLiteral("flag")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("checkmark")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("warning")},
        {QStringLiteral("questionmark.circle"), QStringLiteral("question")},
        {QStringLiteral("info.circle"), QStringLiteral("info")},
        {QStringLiteral("gear"), QStringLiteral("gear")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("settings")},
        // Settings rows, onboarding and the sync pane.
        {QStringLiteral("trash"), QStringLiteral("delete")},
        {QStringLiteral("trash.fill"), QStringLiteral("delete")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("export")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("checkmark")},
        {QStringLiteral("crawler"), QStringLiteral("crawler")},
        {QStringLiteral("point.3.filled.connected.trianglepath.dotted"), QStringLiteral("crawler")},
        {QStringLiteral("square.stack.3d.up"), QStringLiteral("new-collection")},
        {QStringLiteral("key.fill"), QStringLiteral("crawl-cookies")},
        {QStringLiteral("curlybraces"), QStringLiteral("crawl-javascript")},
        {QStringLiteral("photo.fill"), QStringLiteral("remove-images")},
        {QStringLiteral("photo.on.rectangle.angled"), QStringLiteral("photo")},
        {QStringLiteral("doc.plaintext.fill"), QStringLiteral("document")},
        {QStringLiteral("doc.on.doc"), QStringLiteral("duplicate")},
        {QStringLiteral("doc.on.doc.fill"), QStringLiteral("duplicate")},
        {QStringLiteral("list.bullet.rectangle.fill"), QStringLiteral("list")},
        {QStringLiteral("square.stack.3d.down.right.fill"), QStringLiteral("stack")},
        {QStringLiteral("checkmark.shield.fill"), QStringLiteral("shield")},
        {QStringLiteral("ellipsis.circle"), QStringLiteral("options")},
        {QStringLiteral("wifi.slash"), QStringLiteral("offline")},
        {QStringLiteral("icloud.fill"), QStringLiteral("sync")},
        {QStringLiteral("square.and.arrow.up.on.square.fill"), QStringLiteral("export")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("sync")},
        {QStringLiteral("arrow.triangle.2.circlepath.icloud"), QStringLiteral("sync-folder")},
        {QStringLiteral("icloud"), QStringLiteral("sync-folder")},
        {QStringLiteral("exclamationmark.icloud.fill"), QStringLiteral("warning")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("warning")},
        {QStringLiteral("dialog-warning"), QStringLiteral("warning")},
        {QStringLiteral("arrow.counterclockwise.icloud.fill"), QStringLiteral("error")},
        {QStringLiteral("xmark.icloud.fill"), QStringLiteral("error")},
        {QStringLiteral("square.and.arrow.up.on.square"), QStringLiteral("upload")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("export")},
        {QStringLiteral("icloud.and.arrow.up.fill"), QStringLiteral("upload")},
        {QStringLiteral("icloud.and.arrow.down"), QStringLiteral("download")},
        {QStringLiteral("checkmark.icloud.fill"), QStringLiteral("done")},
        {QStringLiteral("internaldrive.fill"), QStringLiteral("drive")},
        {QStringLiteral("externaldrive"), QStringLiteral("drive")},
        {QStringLiteral("externaldrive.fill"), QStringLiteral("drive")},
        {QStringLiteral("desktopcomputer"), QStringLiteral("computer")},
        {QStringLiteral("ipad"), QStringLiteral("tablet")},
        {QStringLiteral("iphone"), QStringLiteral("mobile")},
        {QStringLiteral("books.vertical"), QStringLiteral("book")},
        {QStringLiteral("ladybug.fill"), QStringLiteral("bug")},
        {QStringLiteral("paperplane.fill"), QStringLiteral("send")},
        {QStringLiteral("envelope.fill"), QStringLiteral("mail")},
        {QStringLiteral("puzzlepiece.extension.fill"), QStringLiteral("extension")},
        {QStringLiteral("safari"), QStringLiteral("globe")},
        {QStringLiteral("arrow.triangle.swap"), QStringLiteral("refresh")},
        {QStringLiteral("arrow.counterclockwise.circle.fill"), QStringLiteral("undo")},
        {QStringLiteral("arrow.down.circle.fill"), QStringLiteral("compress")},
        {QStringLiteral("command"), QStringLiteral("keyboard")},
        {QStringLiteral("eye.slash"), QStringLiteral("hidden")},
        {QStringLiteral("rectangle.dashed"), QStringLiteral("ad-slot")},
    };
    return roles;
}

} // namespace

namespace AppIcons {

// Tests only that the resource exists. A file that is there but does not parse passes here and is
// turned down in `icon`.
bool has(const QString &role)
{
    return QFile::exists(resourcePath(role));
}

// Looks in the cache first, and on a miss loads the SVG and keeps it if it is valid. Each call
// returns a new icon over the shared renderer. The static containers have no lock, so calls must
// stay on one thread.
QIcon icon(const QString &role)
{
    // One renderer per role for the whole run; icons are asked for on the main thread.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    // Keeps the log to one line per role. It is separate from the set behind `missing`, which
    // records names for a later check and logs nothing.
    static QSet<QString> reported;
    // An unknown key gives a null pointer, which is what sends a first request into the loading
    // branch.
    std::shared_ptr<QSvgRenderer> renderer = renderers.value(role);
    if (!renderer) {
        if (has(role))
            renderer = std::make_shared<QSvgRenderer>(resourcePath(role));
        // Null means there is no file for the role; not valid means the file could not be read as
        // SVG. Both end in an empty icon.
        if (!renderer || !renderer->isValid()) {
            if (!reported.contains(role)) {
                reported.insert(role);
                Log::warning(QStringLiteral("AppIcons: no icon for the role ") + role);
            }
            noteMissing(role);
            return {};
        }
        // Reached only with a valid renderer. A failed role is not cached, so the next request for
        // it tries the resource again.
        renderers.insert(role, renderer);
    }
    // QIcon takes ownership of the engine and deletes it; the renderer lives on in the cache.
    return QIcon(new TintedIconEngine(renderer, pointsADirection(role)));
}

QIcon applicationIcon()
{
    // Drawn once per size, untinted: it is a picture, not a symbol.
    QSvgRenderer renderer(resourcePath(QStringLiteral("application")));
    QIcon icon;
    if (!renderer.isValid()) {
        noteMissing(QStringLiteral("application"));
        return icon;
    }
    // Sizes in pixels. QIcon picks among these pixmaps and shrinks one for a size in between, but
    // does not enlarge: a request above 256 gets the 256 one.
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // With no target rect the drawing fills the whole square, so unlike in `TintedIconEngine`
        // its proportions survive only if the SVG is itself square.
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

QString roleForSymbol(const QString &symbol)
{
    // The match is exact, with case and dots. `value` returns an empty string for an unknown name
    // and adds nothing to the table.
    return symbolRoles().value(symbol);
}

// Can fail at two points: a name outside the table is noted here, while a name whose role has no
// usable SVG is noted by `icon` under that role.
QIcon symbolIcon(const QString &symbol)
{
    const QString role = roleForSymbol(symbol);
    if (role.isEmpty()) {
        // The prefix tells the two kinds apart in `missing`: an unknown symbol "foo" is listed as
        // "symbol foo", a role "foo" as plain "foo".
        noteMissing(QStringLiteral("symbol ") + symbol);
        return {};
    }
    return icon(role);
}

QStringList missing()
{
    // Held until the copy is returned, so a name noted meanwhile on another thread cannot change
    // the set while it is being read.
    QMutexLocker lock(&missingMutex);
    QStringList names(missingNames().cbegin(), missingNames().cend());
    // A QSet has no fixed order; sorting makes two runs with the same gaps give the same list.
    names.sort();
    return names;
}

} // namespace AppIcons
