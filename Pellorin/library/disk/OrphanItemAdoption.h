// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class ModelContext;

// Item folders under Archiv that hold a valid meta.json but have no row in
// the store: what an apply, a restore or a copy stopped half way leaves. The
// start-up that trusts the store adopts them instead of leaving them unseen.
namespace OrphanItemAdoption {

// Walks Archiv below `library` (never into an item folder nor a hidden one),
// reads the meta.json of each item folder whose item the store does not
// hold, and stores it as an item; saves `context` and logs how many were
// adopted. Folders whose name carries a stored item's uuid are not read, so
// the walk costs a listing of the folders. Returns the number adopted.
//
// On the way it removes the hidden ".partial-<uuid>" folders in which a crawl
// puts a page together, when older than `unfinishedBefore`: a crawl killed
// before moving a page into place leaves them, and nothing else ever would.
// A crawl running now has made its own after that time.
int adopt(const QString &library, ModelContext &context, const std::optional<QString> &collectionsRoot,
    const QDateTime &unfinishedBefore = {});

} // namespace OrphanItemAdoption
