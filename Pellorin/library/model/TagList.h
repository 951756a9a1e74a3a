// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How typed text becomes an item's tags, wherever tags are typed: the Edit
// Tags sheet, the capture forms and the requests they build.
namespace TagList {

// Tags compare as canonically equivalent texts.
bool same(const QString &a, const QString &b);
bool contains(const QStringList &tags, const QString &tag);
// `current` with the comma-separated pieces of `input` appended, each
// trimmed, empty ones dropped, none twice.
QStringList added(QStringList current, const QString &input);

} // namespace TagList
