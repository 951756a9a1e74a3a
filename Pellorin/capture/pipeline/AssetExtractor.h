// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureResult.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// Moves a saved page's references to its downloaded assets into and out of
// the relative "assets/<file name>" form.
class AssetExtractor {
public:
    // Absolute and root-relative references to the assets become
    // "assets/<fileName>". Longer addresses are replaced first, so an address
    // that is the start of another (the same one with a query) cannot break it.
    static QString rewriteAssetReferences(
        const QString &html, const QList<AssetFile> &assets, const std::optional<QUrl> &baseURL);
    // "assets/" references in src=, href= and url( become absolute paths in the item folder.
    static QString resolveAssetReferences(const QString &html, const QString &itemFolder);
};

// Writes a diagnostic line for a failed navigation unless it is known system noise.
namespace WebCaptureWebKit {
void logWebKitError(const QString &errorDescription, const QString &context);
}
