// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"

#include <QList>
#include <QString>

// One segment of the viewer switcher. Segments are told apart by `format`.
struct ViewerMode {
    SnapshotType format = SnapshotType::html;
    QString icon;
    QString title;
    // The segment carries the Reader disclosure.
    bool hasDisclosure = false;

    friend bool operator==(const ViewerMode &, const ViewerMode &) = default;
};

size_t qHash(const ViewerMode &mode, size_t seed = 0);

// The viewers an item offers, left to right. `includeReader` only matters for
// an item with both versions, whose Reader hides behind a disclosure; Live is
// always last.
QList<ViewerMode> viewerModes(bool hasHTML, bool hasMarkdown, bool includeReader);
