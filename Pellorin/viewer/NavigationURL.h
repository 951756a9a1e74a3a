// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QUrl>

#include <optional>

// Whether `current` shows the same page as `root`, for deciding that a viewer
// is back at the start of its session: path, host, query and fragment must
// agree (file addresses compared in their cleaned form); scheme, port and user
// are not compared, and a file address never equals a web address. No
// current address counts as being at the root.
bool isEquivalentNavigationURL(const std::optional<QUrl> &current, const QUrl &root);
