// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/SidebarFilter.h"

#include <QString>

#include <optional>

// The search field's prompt: "Search " and the narrowest scope the sidebar
// has chosen (a tag, then a folder or collection, then a smart collection,
// then the library filter).
QString listSearchPrompt(SidebarFilter selectedFilter, const std::optional<QString> &selectedCollectionPath,
                         const std::optional<QString> &selectedSmartCollectionName,
                         const std::optional<QString> &selectedTag);
