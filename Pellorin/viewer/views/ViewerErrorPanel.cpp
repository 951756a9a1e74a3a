// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ViewerErrorPanel.h"

#include <QLabel>
#include <QVBoxLayout>

// Centres an icon, a bold title and a message between two stretches, so the group stays in the
// middle at any height; setMessage later changes only the text of the label built here.
ViewerErrorPanel::ViewerErrorPanel(const QPixmap &icon, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    // Painting its own background keeps whatever lies behind the panel from showing through.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto *panel = new QVBoxLayout(this);
    panel->addStretch();
    auto *iconLabel = new QLabel(this);
    iconLabel->setPixmap(icon);
    iconLabel->setAlignment(Qt::AlignCenter);
    panel->addWidget(iconLabel);
    m_title = new QLabel(title, this);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    // The title is scaled from the inherited font: 10 points become 13.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    panel->addWidget(m_title);
    m_message = new QLabel(this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // Markup in a message is shown as typed, not rendered.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->addWidget(m_message);
    panel->addStretch();
}

QString ViewerErrorPanel::title() const
{
    return m_title->text();
}

void ViewerErrorPanel::setMessage(const QString &message)
{
    m_message->setText(message);
}
