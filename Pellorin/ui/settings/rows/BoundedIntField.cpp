// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BoundedIntField.h"

#include "RowFonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

BoundedIntField::BoundedIntField(int value, int minimum, int maximum, int step, QWidget *parent)
    : QWidget(parent), m_value(value), m_minimum(minimum), m_maximum(maximum), m_step(std::max(step, 1))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_edit = new QLineEdit(QString::number(value), this);
    m_edit->setObjectName(QStringLiteral("boundedIntText"));
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit->setFixedWidth(72);
    m_edit->setFont(RowFonts::monospacedDigits(font()));
    m_edit->installEventFilter(this);
    layout->addWidget(m_edit);
    connect(m_edit, &QLineEdit::returnPressed, this, &BoundedIntField::commit);

    auto *stepper = new QVBoxLayout;
    stepper->setContentsMargins(0, 0, 0, 0);
    stepper->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_up->setFixedSize(18, 12);
    m_up->setAutoRepeat(true);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    m_down->setFixedSize(18, 12);
    m_down->setAutoRepeat(true);
    stepper->addWidget(m_up);
    stepper->addWidget(m_down);
    layout->addLayout(stepper);
    connect(m_up, &QToolButton::clicked, this, [this] { change(qint64(m_value) + m_step); });
    connect(m_down, &QToolButton::clicked, this, [this] { change(qint64(m_value) - m_step); });
}

qint64 BoundedIntField::committedValue(const QString &text, qint64 current, qint64 minimum, qint64 maximum)
{
    // Only spaces and tabs are trimmed: a line break is not blank space a
    // user typed around a number, it is something else pasted in.
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    const QString trimmed = text.mid(begin, end - begin);
    // Anchored as a whole: "$" alone would let a final line break through.
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!number.match(trimmed).hasMatch())
        return current;
    bool ok = false;
    const qint64 parsed = trimmed.toLongLong(&ok, 10);
    if (!ok)
        return current;
    return std::clamp(parsed, minimum, maximum);
}

void BoundedIntField::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    bool ok = false;
    const qint64 shown = m_edit->text().trimmed().toLongLong(&ok);
    if (!ok || shown != value)
        m_edit->setText(QString::number(value));
}

void BoundedIntField::commit()
{
    const qint64 next = committedValue(m_edit->text(), m_value, m_minimum, m_maximum);
    change(next);
    // Rejected input goes back to the value, accepted input shows in normal form.
    m_edit->setText(QString::number(m_value));
}

void BoundedIntField::change(qint64 value)
{
    const int clamped = int(std::clamp<qint64>(value, m_minimum, m_maximum));
    if (clamped == m_value)
        return;
    setValue(clamped);
    emit valueChanged(m_value);
}

bool BoundedIntField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusOut)
        commit();
    return QWidget::eventFilter(watched, event);
}
