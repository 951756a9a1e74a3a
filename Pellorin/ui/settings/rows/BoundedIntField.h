// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QWidget>

class QLineEdit;
class QToolButton;

// An integer field with a stepper, held to a range. Typing changes only the
// text; Return or leaving the field commits it. What cannot be read as a
// whole number is replaced by the current value, what lies outside the range
// is clamped, so the field never holds a value its owner cannot use.
class BoundedIntField : public QWidget
{
    Q_OBJECT
public:
    BoundedIntField(int value, int minimum, int maximum, int step = 1, QWidget *parent = nullptr);

    // The value a commit of `text` gives: `text` without spaces and tabs at
    // either end, read as a base-10 signed 64-bit number (a sign, then
    // digits: ASCII ones or the locale's own), clamped to the range;
    // `current` when it cannot be read.
    static qint64 committedValue(const QString &text, qint64 current, qint64 minimum, qint64 maximum,
                                 const QLocale &locale = QLocale());
    // A value as the field shows it: in the locale's digits, as every other
    // count of the program, without group separators.
    static QString shownValue(qint64 value, const QLocale &locale = QLocale());

    int value() const { return m_value; }
    // A value from outside; the text follows unless it already reads as it.
    void setValue(int value);
    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }
    void commit();

signals:
    // A commit or the stepper changed the value.
    void valueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void change(qint64 value);

    int m_value;
    int m_minimum;
    int m_maximum;
    int m_step;
    QLineEdit *m_edit;
    QToolButton *m_up;
    QToolButton *m_down;
};
