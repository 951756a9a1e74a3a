// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// A saved page is read offline, in any browser, and must not reach for the
// network when it is opened: that would both fail and tell the page's hosts
// who reads it, when. What the capture could not save keeps its address in a
// data attribute ("data-pel-offline-" and the attribute's name) and gets an
// empty placeholder ("data:," for images, "about:blank" for frames); beacons
// and hidden tracking frames, which never showed anything, are left out.
class OfflineReferences
{
public:
    struct Counts {
        int kept = 0;    // references moved into data attributes
        int removed = 0; // beacons and tracking frames left out
    };

    static bool isNetworkAddress(const QString &value);
    // The page's text with no reference a browser would fetch on its own
    // from the network: src, srcset, poster and data of media, frames and
    // scripts, stylesheet, icon and preload links, and url() in its styles.
    static QString neutralise(const QString &html, Counts *counts = nullptr);
};
