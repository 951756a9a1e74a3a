// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ReaderUnavailableView.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The symbol on a soft disc of the accent colour.
QPixmap badge(const QWidget *widget)
{
    // The pixmap is made in device pixels, 168 by 168 at a ratio of 2. Once the ratio is set on
    // it, the drawing below still works in 84 by 84 units and comes out sharp.
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap pixmap(QSize(84, 84) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, so the corners outside the disc have to be cleared.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor disc = widget->palette().color(QPalette::Highlight);
    disc.setAlphaF(0.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(0, 0, 84, 84));
    QIcon icon = QIcon::fromTheme(QStringLiteral("edit-find"), widget->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Centred on the disc: 25 + 34 + 25 = 84.
    icon.paint(&painter, QRect(25, 25, 34, 34));
    return pixmap;
}

} // namespace

ReaderUnavailableView::ReaderUnavailableView(QWidget *parent) : QWidget(parent)
{
    // A plain child widget paints no background of its own; without this, whatever lies behind
    // would show through.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(10);
    layout->addStretch();

    auto *symbol = new QLabel(this);
    // Painted once, with the palette and pixel ratio the view has at construction.
    symbol->setPixmap(badge(this));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol);
    layout->addSpacing(10);

    auto *title = new QLabel(tr("Reader Mode Unavailable"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    m_message = new QLabel(this);
    // The message is shown letter for letter, so any markup in it is not interpreted.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMaximumWidth(380);
    m_message->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_message, 0, Qt::AlignHCenter);

    m_button = new QPushButton(QIcon::fromTheme(QStringLiteral("folder")), tr("Show Saved Page"), this);
    m_button->setDefault(true);
    m_button->setVisible(false);
    connect(m_button, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, hence the test.
        if (m_onShowSaved)
            m_onShowSaved();
    });
    layout->addSpacing(4);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void ReaderUnavailableView::setMessage(const QString &message)
{
    m_message->setText(message);
}

QString ReaderUnavailableView::message() const
{
    return m_message->text();
}

void ReaderUnavailableView::setOnShowSaved(std::function<void()> onShowSaved)
{
    m_onShowSaved = std::move(onShowSaved);
    // Tests the member, since the parameter has been moved from. An empty function takes the
    // button away again.
    m_button->setVisible(static_cast<bool>(m_onShowSaved));
}
