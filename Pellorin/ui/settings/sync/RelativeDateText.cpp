// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RelativeDateText.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("RelativeDateText", text);
}

// A counted phrase through the translator; without a translation of it the
// English singular or plural, not the source's "(s)".
QString counted(const char *source, qint64 n)
{
    const QString translated = QCoreApplication::translate("RelativeDateText", source, nullptr, int(n));
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QStringLiteral("%n"), QString::number(n));
    if (translated != untranslated)
        return translated;
    return untranslated.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

QString RelativeDateText::describe(const QDateTime &date, const QDateTime &now)
{
    const qint64 seconds = date.secsTo(now);
    const bool past = seconds >= 0;
    const qint64 span = past ? seconds : -seconds;
    constexpr qint64 minute = 60, hour = 3600, day = 86400, week = 7 * day, month = 30 * day, year = 365 * day;
    if (span < minute)
        return tr("now");
    const auto phrase = [past](const char *ago, const char *ahead, qint64 n) {
        return counted(past ? ago : ahead, n);
    };
    if (span < hour)
        return phrase("%n minute(s) ago", "in %n minute(s)", span / minute);
    if (span < day)
        return phrase("%n hour(s) ago", "in %n hour(s)", span / hour);
    if (span < 2 * day)
        return past ? tr("yesterday") : tr("tomorrow");
    if (span < week)
        return phrase("%n day(s) ago", "in %n day(s)", span / day);
    if (span < 2 * week)
        return past ? tr("last week") : tr("next week");
    if (span < month)
        return phrase("%n week(s) ago", "in %n week(s)", span / week);
    if (span < 2 * month)
        return past ? tr("last month") : tr("next month");
    if (span < year)
        return phrase("%n month(s) ago", "in %n month(s)", span / month);
    if (span < 2 * year)
        return past ? tr("last year") : tr("next year");
    return phrase("%n year(s) ago", "in %n year(s)", span / year);
}
