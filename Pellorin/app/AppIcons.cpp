// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppIcons.h"

#include "platform/core/Log.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#include <QSvgRenderer>

#include <memory>

namespace {

QString resourcePath(const QString &role)
{
    return QStringLiteral(":/icons/") + role + QStringLiteral(".svg");
}

QColor tint(QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    switch (mode) {
    case QIcon::Disabled: return palette.color(QPalette::Disabled, QPalette::WindowText);
    case QIcon::Selected: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case QIcon::Normal:
    case QIcon::Active: break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

class TintedIconEngine : public QIconEngine
{
public:
    TintedIconEngine(std::shared_ptr<QSvgRenderer> renderer, bool pointsADirection)
        : m_renderer(std::move(renderer)), m_pointsADirection(pointsADirection)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = render(rect.size() * ratio, mode);
        drawn.setDevicePixelRatio(ratio);
        Q_UNUSED(state);
        painter->drawPixmap(rect, drawn);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override { return render(size, mode); }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap drawn = render(size * scale, mode);
        drawn.setDevicePixelRatio(scale);
        Q_UNUSED(state);
        return drawn;
    }

    QIconEngine *clone() const override { return new TintedIconEngine(m_renderer, m_pointsADirection); }
    QString key() const override { return QStringLiteral("pellorin-tinted"); }

private:
    QPixmap render(const QSize &size, QIcon::Mode mode) const
    {
        if (size.isEmpty())
            return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Keep the drawing's proportions in a square of the asked size.
        QSizeF drawn = m_renderer->defaultSize();
        drawn.scale(size, Qt::KeepAspectRatio);
        const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
        m_renderer->render(&painter, target);
        // Only the shape counts: every drawn pixel takes the palette's colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint(mode));
        painter.end();
        // Read at each paint, so a change of language turns the arrows at once.
        if (m_pointsADirection && QGuiApplication::layoutDirection() == Qt::RightToLeft)
            image = image.mirrored(true, false);
        return QPixmap::fromImage(std::move(image));
    }

    std::shared_ptr<QSvgRenderer> m_renderer;
    bool m_pointsADirection;
};

// Drawings that point along the reading direction: right to left they point
// the other way, as the layouts around them do.
bool pointsADirection(const QString &role)
{
    static const QSet<QString> roles{QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("collapse-all"),
                                     QStringLiteral("crawl-depth"), QStringLiteral("sidebar")};
    return roles.contains(role);
}

} // namespace

namespace AppIcons {

bool has(const QString &role)
{
    return QFile::exists(resourcePath(role));
}

QIcon icon(const QString &role)
{
    // One renderer per role for the whole run; icons are asked for on the main thread.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    static QSet<QString> reported;
    std::shared_ptr<QSvgRenderer> renderer = renderers.value(role);
    if (!renderer) {
        if (has(role))
            renderer = std::make_shared<QSvgRenderer>(resourcePath(role));
        if (!renderer || !renderer->isValid()) {
            if (!reported.contains(role)) {
                reported.insert(role);
                Log::warning(QStringLiteral("AppIcons: no icon for the role ") + role);
            }
            return {};
        }
        renderers.insert(role, renderer);
    }
    return QIcon(new TintedIconEngine(renderer, pointsADirection(role)));
}

} // namespace AppIcons
