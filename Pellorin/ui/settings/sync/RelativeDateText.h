// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// A date as people say it relative to now ("5 minutes ago", "yesterday",
// "in 2 hours"), with the largest whole unit that fits.
namespace RelativeDateText {

QString describe(const QDateTime &date, const QDateTime &now);

} // namespace RelativeDateText
