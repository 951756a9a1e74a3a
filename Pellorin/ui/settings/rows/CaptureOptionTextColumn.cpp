// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionTextColumn.h"

#include "RowFonts.h"

#include <QLabel>
#include <QVBoxLayout>

// Stacks a title over a subtitle, both wrapping and both plain text, so markup in either is shown
// as typed. The subtitle label exists even when empty and is merely hidden, which lets
// setSubtitle() bring it in at any time.
CaptureOptionTextColumn::CaptureOptionTextColumn(const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("rowTitle"));
    m_title->setFont(RowFonts::subheadline(this, true));
    m_title->setTextFormat(Qt::PlainText);
    // A title longer in some language than the room beside its switch goes
    // on to a second line rather than being cut off.
    m_title->setWordWrap(true);
    layout->addWidget(m_title);
    m_subtitle = new QLabel(this);
    m_subtitle->setObjectName(QStringLiteral("rowSubtitle"));
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setWordWrap(true);
    RowFonts::makeCaption(m_subtitle);
    layout->addWidget(m_subtitle);
    // Going through the setter applies the rule for empty text from the start.
    setSubtitle(subtitle);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString CaptureOptionTextColumn::title() const
{
    return m_title->text();
}

QString CaptureOptionTextColumn::subtitle() const
{
    return m_subtitle->text();
}

void CaptureOptionTextColumn::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    // A hidden label takes no room in the layout, so a title alone stays vertically centred in its
    // row.
    m_subtitle->setVisible(!subtitle.isEmpty());
}
