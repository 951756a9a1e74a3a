// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureRequest.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// How the quick-capture form reads an address and turns its inputs into one
// capture order. Pure functions.
namespace QuickCaptureRequestBuilder {

constexpr int maximumURLLength = 2000;

// A URL with a scheme as typed, else the text after "https://"; any scheme
// passes here, the queue refuses what is not http or https.
std::optional<QUrl> normalizedURL(const QString &trimmedText);
// Characters as the user counts them (a surrogate pair is one).
int characterCount(const QString &text);
// The first `maximumURLLength` characters, never half a surrogate pair.
QString limitedURLText(const QString &text);
// Not empty after trimming, at most 2000 characters, and an address.
bool isValidURL(const QString &text);
// On the discussion site or one of its subdomains.
bool isDiscussionSiteURL(const QString &text);
// The stored wait setting as seconds: 0 gives 8, below 4 gives 3, above 120 gives 120.
qint64 waitTime(int setting);
// The tags typed, as the Edit Tags sheet takes them (TagList::added): in order, each once.
QStringList tags(const QString &text);

struct Input {
    QString urlInput;
    QString titleInput;
    bool titleEdited = false;
    bool useSavedCookies = false;
    bool saveJavaScript = false;
    bool removeImages = false;
    double removeImagesMinSizeKB = 0;
    bool markdownOnly = false;
    bool expandRedditComments = true;
    QString tagsText;
    QString selectedFolder = QStringLiteral("Inbox");
    std::optional<QString> selectedCollection;
    int waitTimeSetting = 0;
    bool allowDuplicate = false;
};
// The collection's folder for its relative path, nothing without a library.
using CollectionFolder = std::function<std::optional<QString>(const QString &)>;

// Nothing when the address does not read.
std::optional<CaptureRequest> build(const Input &input, const CollectionFolder &collectionFolder);

} // namespace QuickCaptureRequestBuilder
