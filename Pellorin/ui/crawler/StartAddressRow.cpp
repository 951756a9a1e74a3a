// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawler/StartAddressRow.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/ui/itemlist/FaviconStore.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Shows an address and its site's icon in one small muted row, hidden while no address is set.
// setAddress() fills both labels, and showIcon() runs again when the shared icon store reports a
// new version, so an icon that loads late replaces the globe.
constexpr int iconSize = 12;

} // namespace

StartAddressRow::StartAddressRow(const char *labelName, int elideWidth, QWidget *parent)
    : QWidget(parent)
    , m_elideWidth(elideWidth)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QLatin1String(labelName) + QStringLiteral("Icon"));
    m_icon->setFixedSize(iconSize, iconSize);
    row->addWidget(m_icon);
    m_address = new QLabel(this);
    m_address->setObjectName(QLatin1String(labelName));
    QFont font = m_address->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    m_address->setFont(font);
    m_address->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_address, 1);
    connect(&FaviconStore::shared(), &FaviconStore::versionChanged, this, &StartAddressRow::showIcon);
    hide();
}

void StartAddressRow::setAddress(const std::optional<QUrl> &address)
{
    setVisible(address.has_value());
    if (address == m_shown)
        return;
    m_shown = address;
    const QString text = address ? address->toString() : QString();
    // Measured with the label's reduced font, set in the constructor. The tooltip keeps the text
    // uncut.
    m_address->setText(m_address->fontMetrics().elidedText(text, Qt::ElideMiddle, m_elideWidth));
    m_address->setToolTip(text);
    showIcon();
}

void StartAddressRow::showIcon()
{
    const QString host = m_shown ? m_shown->host() : QString();
    // An address without a host has no site to show.
    m_icon->setVisible(!host.isEmpty());
    if (host.isEmpty())
        return;
    const QPixmap favicon = FaviconStore::shared().icon(host);
    const qreal ratio = devicePixelRatioF();
    // The globe is asked for in logical size and keeps its own pixel ratio. A favicon is scaled to
    // device pixels: at ratio 2 it is fitted into 24 by 24 and then marked with 2, so it fills 12
    // by 12 points.
    QPixmap shown = favicon.isNull() ? AppIcons::icon(QStringLiteral("globe")).pixmap(iconSize, iconSize)
                                     : favicon.scaled(QSize(iconSize, iconSize) * ratio, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation);
    if (!favicon.isNull())
        shown.setDevicePixelRatio(ratio);
    m_icon->setPixmap(shown);
}
