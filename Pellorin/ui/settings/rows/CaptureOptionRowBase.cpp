// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionRowBase.h"

#include "CaptureOptionIconTile.h"
#include "CaptureOptionTextColumn.h"

#include "RowFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the frame for the derived rows: tile, text and trailing element on one line, with an
// optional subtitle below the whole line. The subtitle lives either in the text column or in
// m_fullWidthSubtitle, chosen once at construction; the accessors test that pointer to find it. A
// derived constructor adds its own element through setTrailing().
CaptureOptionRowBase::CaptureOptionRowBase(const Look &look, QWidget *parent, int verticalPadding) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, verticalPadding, 12, verticalPadding);
    outer->setSpacing(4);
    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The text starts at 12 (margin) + 28 (tile) + 12 (spacing) = 52, the value of
    // CaptureOptionDivider::inset. Change these together, or dividers and captions no longer line
    // up with the titles.
    m_layout->setSpacing(12);
    outer->addLayout(m_layout);
    m_tile = new CaptureOptionIconTile(look.icon, look.tint, this);
    m_layout->addWidget(m_tile, 0, Qt::AlignVCenter);
    // With a full-width subtitle the column gets an empty one and hides its own line, so the text
    // does not appear twice.
    m_text = new CaptureOptionTextColumn(look.title, look.fullWidthSubtitle ? QString() : look.subtitle, this);
    m_layout->addWidget(m_text, 1, Qt::AlignVCenter);
    m_layout->addSpacing(8);
    if (look.fullWidthSubtitle) {
        m_fullWidthSubtitle = new QLabel(look.subtitle, this);
        m_fullWidthSubtitle->setObjectName(QStringLiteral("rowSubtitle"));
        m_fullWidthSubtitle->setWordWrap(true);
        m_fullWidthSubtitle->setTextFormat(Qt::PlainText);
        RowFonts::makeCaption(m_fullWidthSubtitle);
        m_fullWidthSubtitle->setVisible(!look.subtitle.isEmpty());
        outer->addWidget(m_fullWidthSubtitle);
    }
    if (!look.help.isEmpty())
        setToolTip(look.help);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString CaptureOptionRowBase::title() const
{
    return m_text->title();
}

QString CaptureOptionRowBase::subtitle() const
{
    return m_fullWidthSubtitle ? m_fullWidthSubtitle->text() : m_text->subtitle();
}

void CaptureOptionRowBase::setSubtitle(const QString &subtitle)
{
    if (m_fullWidthSubtitle) {
        m_fullWidthSubtitle->setText(subtitle);
        m_fullWidthSubtitle->setVisible(!subtitle.isEmpty());
        return;
    }
    m_text->setSubtitle(subtitle);
}

// Appends to the line and does not replace an earlier element; a second call puts another widget
// after the first.
void CaptureOptionRowBase::setTrailing(QWidget *trailing)
{
    m_layout->addWidget(trailing, 0, Qt::AlignVCenter);
}
