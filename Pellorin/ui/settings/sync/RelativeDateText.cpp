// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RelativeDateText.h"

#include <QCoreApplication>

namespace {

// Texts of this file, under one translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RelativeDateText)
};

// A counted phrase through the translator, whose catalogues (English among
// them) hold its singular and plural forms.
QString counted(const char *source, qint64 n)
{
    // The count serves twice: it selects the plural form in the catalogue and replaces %n in the
    // text. The null argument is the disambiguation, which these phrases do not use.
    return QCoreApplication::translate("RelativeDateText", source, nullptr, int(n));
}

} // namespace

// The limits are tested from the smallest up and the first one that fits ends the search, so the
// order of the tests matters. Divisions drop the rest: 7100 seconds is "1 hours" before the plural
// form is chosen, and 13 days still reads "last week".
QString RelativeDateText::describe(const QDateTime &date, const QDateTime &now)
{
    // Positive when the date lies before now. An invalid date gives 0 and so reads as "now".
    const qint64 seconds = date.secsTo(now);
    const bool past = seconds >= 0;
    const qint64 span = past ? seconds : -seconds;
    // Fixed lengths, not calendar ones: 45 days is "last month", 360 days is 360 / 30 = 12 months,
    // and "yesterday" means 24 to 48 hours ago.
    constexpr qint64 minute = 60, hour = 3600, day = 86400, week = 7 * day, month = 30 * day, year = 365 * day;
    if (span < minute)
        return Texts::tr("now");
    const auto phrase = [past](const char *ago, const char *ahead, qint64 n) {
        return counted(past ? ago : ahead, n);
    };
    if (span < hour)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n minutes ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n minutes"), span / minute);
    if (span < day)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n hours ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n hours"), span / hour);
    if (span < 2 * day)
        return past ? Texts::tr("yesterday") : Texts::tr("tomorrow");
    if (span < week)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n days ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n days"), span / day);
    if (span < 2 * week)
        return past ? Texts::tr("last week") : Texts::tr("next week");
    if (span < month)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n weeks ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n weeks"), span / week);
    if (span < 2 * month)
        return past ? Texts::tr("last month") : Texts::tr("next month");
    if (span < year)
        return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n months ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n months"), span / month);
    if (span < 2 * year)
        return past ? Texts::tr("last year") : Texts::tr("next year");
    return phrase(QT_TRANSLATE_N_NOOP("RelativeDateText", "%n years ago"), QT_TRANSLATE_N_NOOP("RelativeDateText", "in %n years"), span / year);
}
