// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionValueRow.h"

#include "RowFonts.h"

#include <QLabel>

// Shows a title with a read-only text at the trailing edge, in the secondary colour and a font
// with monospaced digits. The base gets an empty subtitle and help, so neither a second line nor a
// tooltip appears. The value is shown as passed, so formatting it is up to the caller.
CaptureOptionValueRow::CaptureOptionValueRow(const QString &icon, const QColor &tint, const QString &title,
                                             const QString &value, QWidget *parent)
    : CaptureOptionRowBase({icon, tint, title, {}, {}}, parent)
{
    m_value = new QLabel(value, this);
    m_value->setObjectName(QStringLiteral("rowValue"));
    m_value->setTextFormat(Qt::PlainText);
    // A figure cut short reads as another figure: the title beside it gives way instead.
    m_value->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_value->setFont(RowFonts::monospacedDigits(RowFonts::subheadline(this)));
    QPalette palette = m_value->palette();
    // Only the text colour changes; the rest of the label's palette is kept.
    palette.setColor(QPalette::WindowText, RowFonts::secondary(this));
    m_value->setPalette(palette);
    setTrailing(m_value);
}

QString CaptureOptionValueRow::value() const
{
    return m_value->text();
}

void CaptureOptionValueRow::setValue(const QString &value)
{
    m_value->setText(value);
}
