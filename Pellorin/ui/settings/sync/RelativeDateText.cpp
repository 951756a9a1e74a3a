// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RelativeDateText.h"

#include <QCoreApplication>

namespace {

// Texts of this file, under one translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RelativeDateText)
};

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
        return Texts::tr("now");
    const auto phrase = [past](const char *ago, const char *ahead, qint64 n) {
        return counted(past ? ago : ahead, n);
    };
    if (span < hour)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n minute(s) ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n minute(s)"), span / minute);
    if (span < day)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n hour(s) ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n hour(s)"), span / hour);
    if (span < 2 * day)
        return past ? Texts::tr("yesterday") : Texts::tr("tomorrow");
    if (span < week)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n day(s) ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n day(s)"), span / day);
    if (span < 2 * week)
        return past ? Texts::tr("last week") : Texts::tr("next week");
    if (span < month)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n week(s) ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n week(s)"), span / week);
    if (span < 2 * month)
        return past ? Texts::tr("last month") : Texts::tr("next month");
    if (span < year)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n month(s) ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n month(s)"), span / month);
    if (span < 2 * year)
        return past ? Texts::tr("last year") : Texts::tr("next year");
    return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n year(s) ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n year(s)"), span / year);
}
