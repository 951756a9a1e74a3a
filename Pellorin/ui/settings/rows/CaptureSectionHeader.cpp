// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureSectionHeader.h"

#include <QHBoxLayout>
#include <QLabel>

// Lines up a bold title, a tenth larger than the label's default font, and an optional accessory
// at the left edge.
CaptureSectionHeader::CaptureSectionHeader(const QString &title, QWidget *accessory, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("sectionTitle"));
    QFont headline = m_title->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.1);
    m_title->setFont(headline);
    layout->addWidget(m_title);
    // The accessory may be null; otherwise the layout makes it a child of this header.
    if (accessory)
        layout->addWidget(accessory);
    // The stretch takes the spare width, so the accessory stays next to the title.
    layout->addStretch();
}

QString CaptureSectionHeader::title() const
{
    return m_title->text();
}
