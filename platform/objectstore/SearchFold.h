// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// The case-blind search of a few text attributes, in memory and in SQL alike.
// A text matches a searched text when it holds it ignoring case (Unicode's
// simple case folding, as QString compares case-insensitively), as stored or
// in its composed form (NFC), so "Café" typed with a combining accent finds
// "café" stored precomposed and the other way round.
//
// SQL does not fold or compose: each row keeps its searched texts already
// folded, raw and composed, in one text (`fieldsText`), and a search is one
// instr() of the folded searched text (`needle`) in it.
namespace SearchFold {

// Between the texts of `fieldsText`; a searched text holding it is matched
// text by text instead (`contains`).
inline constexpr QChar separator = QChar(0x1F);

// The composed form; texts that cannot change under composition are returned as they are.
QString composed(const QString &text);
// What `fieldsText` holds of a searched text, and what is looked for in it.
QString needle(const QString &searched);
// Whether `text` holds `searched` ignoring case, as stored or composed.
bool contains(const QString &text, const QString &searched);

// One row's searched texts: for each, its folded form and, when composing
// changes it, its composed folded form, each closed by the separator.
QString fieldsText(const QStringList &texts);

} // namespace SearchFold
