// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// A title as the page's markup writes it ("Fish &amp; Chips") is not the
// title a reader sees: what is stored (meta.json, the index, the folder name)
// is what a browser shows, with character references decoded and white
// space stripped and collapsed.
namespace PageTitle {

QString decoded(const QString &titleMarkup);

} // namespace PageTitle
