// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The repair of a saved page that a consent message had locked: the live
// page's scroll locks would keep the saved copy from scrolling.
class ConsentWallRemoval
{
public:
    // The saved page without scroll locks and consent-message containers, with
    // the scroll-fix style element in its head.
    static QString removeConsentWallAndScrollLock(const QString &html);
};
