// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionInsetCaptionRow.h"

#include "CaptureOptionDivider.h"
#include "RowFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

// Lays out a wrapping plain-text caption, led by a busy bar on request. The bar is made once in
// the constructor, so a row cannot change between busy and idle later; the text can.
CaptureOptionInsetCaptionRow::CaptureOptionInsetCaptionRow(bool busy, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    // The left margin is the divider's inset, which keeps caption and line aligned if that
    // constant changes.
    layout->setContentsMargins(CaptureOptionDivider::inset, 0, 12, 10);
    layout->setSpacing(6);
    if (busy) {
        // A progress bar without a range runs as the busy indicator.
        auto *indicator = new QProgressBar(this);
        indicator->setRange(0, 0);
        indicator->setTextVisible(false);
        indicator->setFixedSize(40, 8);
        layout->addWidget(indicator);
    }
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("captionText"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    RowFonts::makeCaption(m_label);
    // The stretch gives the label the width that the fixed-size bar leaves.
    layout->addWidget(m_label, 1);
}

QString CaptureOptionInsetCaptionRow::text() const
{
    return m_label->text();
}

void CaptureOptionInsetCaptionRow::setText(const QString &text)
{
    m_label->setText(text);
}
