// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/HexColor.h"

namespace {

// Turns hexadecimal text into a QColor: outer characters other than letters, digits and marks are
// cut off, the leading hex digits are gathered into one number, and the length of the trimmed text
// decides how that number splits into channels.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QColor colorFromHex(const QString &hex)
{
    qsizetype begin = 0;
    qsizetype end = hex.size();
    while (begin < end && !isWordCharacter(hex[begin]))
        ++begin;
    while (end > begin && !isWordCharacter(hex[end - 1]))
        --end;
    const QStringView trimmed = QStringView(hex).mid(begin, end - begin);

    quint64 value = 0;
    qsizetype i = 0;
    // Skipped because the x is no hex digit and would end the loop below after the first zero.
    if (trimmed.size() > 2 && trimmed[0] == u'0' && (trimmed[1] == u'x' || trimmed[1] == u'X') && hexDigit(trimmed[2]) >= 0)
        i = 2;
    for (; i < trimmed.size(); ++i) {
        const int digit = hexDigit(trimmed[i]);
        if (digit < 0)
            break;
        value = (value << 4) | quint64(digit);
    }

    quint64 a = 255, r = 1, g = 1, b = 0;
    switch (trimmed.size()) {
    case 3:
        // A digit d stands for dd, which is d * 17: "F80" gives 15 * 17 = 255, 8 * 17 = 136 and 0.
        r = (value >> 8) * 17;
        g = ((value >> 4) & 0xF) * 17;
        b = (value & 0xF) * 17;
        break;
    case 6:
        r = value >> 16;
        g = (value >> 8) & 0xFF;
        b = value & 0xFF;
        break;
    case 8:
        a = value >> 24;
        r = (value >> 16) & 0xFF;
        g = (value >> 8) & 0xFF;
        b = value & 0xFF;
        break;
    default:
        a = 1;
        break;
    }
    return QColor::fromRgbF(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f);
}
