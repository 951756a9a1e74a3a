// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BoundedIntField.h"

#include "RowFonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

// Edits a whole number through a text field and two step buttons. Typed text waits until Return or
// the loss of focus, when commit parses it with committedValue; the buttons go straight to change.
// Both paths meet in change, which clamps to the bounds and emits valueChanged when the value
// really moves. setValue, for updates from outside, neither clamps nor emits. The minimum must not
// exceed the maximum, as std::clamp requires.
BoundedIntField::BoundedIntField(int value, int minimum, int maximum, int step, QWidget *parent)
    : QWidget(parent), m_value(value), m_minimum(minimum), m_maximum(maximum), m_step(std::max(step, 1))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_edit = new QLineEdit(shownValue(value), this);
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
    // Widened to 64 bits so that stepping near the int limits cannot overflow before change
    // clamps: 98 plus a step of 5 is 103, held to 100 if that is the maximum.
    connect(m_up, &QToolButton::clicked, this, [this] { change(qint64(m_value) + m_step); });
    connect(m_down, &QToolButton::clicked, this, [this] { change(qint64(m_value) - m_step); });
}

namespace {

// The number's sign and ASCII digits, or nothing when `text` is not a whole
// number in either digit system.
std::optional<QString> asciiNumber(QStringView text, const QLocale &locale)
{
    QString number;
    const auto signs = {std::pair{locale.negativeSign(), QLatin1Char('-')}, std::pair{locale.positiveSign(), QLatin1Char('+')},
                        std::pair{QStringLiteral("-"), QLatin1Char('-')}, std::pair{QStringLiteral("+"), QLatin1Char('+')}};
    for (const auto &[sign, ascii] : signs) {
        // An empty locale sign would match every text and add a sign nobody typed. At most one
        // sign is taken, so "--5" fails at the second.
        if (!sign.isEmpty() && text.startsWith(sign)) {
            number.append(ascii);
            text = text.mid(sign.size());
            break;
        }
    }
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    const uint localZero = zero.size() == 1 ? zero.first() : uint('0');
    // Compared as code points, because some digit systems take two QChars per digit.
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty())
        return std::nullopt;
    // One digit system to a number: "٣5" is a slip, not thirty-five.
    bool ascii = false;
    bool local = false;
    for (const uint c : characters) {
        if (c >= '0' && c <= '9') {
            ascii = true;
            number.append(QChar(c));
        } else if (c >= localZero && c <= localZero + 9) {
            local = true;
            // The offset from the local zero gives the ASCII digit: Arabic-Indic ٣ is U+0663,
            // three past U+0660, and becomes '3'.
            number.append(QChar(char16_t('0' + (c - localZero))));
        } else {
            return std::nullopt;
        }
    }
    if (ascii && local)
        return std::nullopt;
    return number;
}

} // namespace

// Returns the number in the text held to the bounds, or current untouched when there is none: with
// bounds 1 to 100, " 250 " gives 100 and "12a" gives current.
qint64 BoundedIntField::committedValue(const QString &text, qint64 current, qint64 minimum, qint64 maximum,
                                       const QLocale &locale)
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
    const std::optional<QString> number = asciiNumber(QStringView(text).mid(begin, end - begin), locale);
    if (!number)
        return current;
    bool ok = false;
    const qint64 parsed = number->toLongLong(&ok, 10);
    // A number too large for 64 bits also ends here, so it restores current instead of clamping to
    // the maximum.
    if (!ok)
        return current;
    return std::clamp(parsed, minimum, maximum);
}

QString BoundedIntField::shownValue(qint64 value, const QLocale &locale)
{
    // asciiNumber refuses group separators, so the shown text must not contain them: 1200 written
    // as "1,200" would not parse back.
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value);
}

void BoundedIntField::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    // Falling back to value + 1 makes unreadable text count as different, so it is replaced. Text
    // that already means the value stays as typed, such as "007" for 7.
    const qint64 shown = committedValue(m_edit->text(), qint64(value) + 1, std::numeric_limits<qint64>::min(),
                                        std::numeric_limits<qint64>::max());
    if (shown != value)
        m_edit->setText(shownValue(value));
}

void BoundedIntField::commit()
{
    const qint64 next = committedValue(m_edit->text(), m_value, m_minimum, m_maximum);
    change(next);
    // Rejected input goes back to the value, accepted input shows in normal form.
    m_edit->setText(shownValue(m_value));
}

void BoundedIntField::change(qint64 value)
{
    const int clamped = int(std::clamp<qint64>(value, m_minimum, m_maximum));
    if (clamped == m_value)
        return;
    setValue(clamped);
    emit valueChanged(m_value);
}

// Text not yet committed is dropped here in favour of the current value.
void BoundedIntField::changeEvent(QEvent *event)
{
    // Another language writes its numbers in its own digits.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        m_edit->setText(shownValue(m_value));
    QWidget::changeEvent(event);
}

bool BoundedIntField::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the field after Return commits again, but the unchanged value emits nothing. The
    // event is still passed on, so the line edit handles its own focus loss.
    if (watched == m_edit && event->type() == QEvent::FocusOut)
        commit();
    return QWidget::eventFilter(watched, event);
}
