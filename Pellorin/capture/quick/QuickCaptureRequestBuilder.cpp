// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/quick/QuickCaptureRequestBuilder.h"

#include "Pellorin/capture/pagesteps/RedditExpandScripts.h"
#include "Pellorin/library/model/TagList.h"

namespace QuickCaptureRequestBuilder {

std::optional<QUrl> normalizedURL(const QString &trimmedText)
{
    const QUrl direct(trimmedText, QUrl::StrictMode);
    // Validity alone is not enough: strict parsing also accepts relative references, which have no
    // scheme to fetch with.
    if (direct.isValid() && !direct.scheme().isEmpty())
        return direct;
    const QUrl prefixed(QStringLiteral("https://") + trimmedText, QUrl::StrictMode);
    if (!prefixed.isValid())
        return std::nullopt;
    return prefixed;
}

// Counts a high surrogate and the low one after it as a single step, so "a", one pair and "b" have
// size 4 but count 3. A surrogate without its partner counts as one.
int characterCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString limitedURLText(const QString &text)
{
    int count = 0;
    qsizetype i = 0;
    while (i < text.size() && count < maximumURLLength) {
        // The step test must stay the same as in characterCount(), or text cut here could still
        // fail the length test of isValidURL(). A text of 2000 pairs is kept whole, with i ending
        // at 4000.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        i += pair ? 2 : 1;
        ++count;
    }
    return text.left(i);
}

bool isValidURL(const QString &text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && characterCount(trimmed) <= maximumURLLength && normalizedURL(trimmed).has_value();
}

bool isDiscussionSiteURL(const QString &text)
{
    const std::optional<QUrl> url = normalizedURL(text.trimmed());
    if (!url || url->host().isEmpty())
        return false;
    return RedditExpandScripts::isDiscussionHost(url->host().toLower());
}

qint64 waitTime(int setting)
{
    // Zero is tested before the range below it, which would otherwise turn 8 into 3. Negative
    // settings fall into that range too; 4 to 120 pass unchanged.
    if (setting == 0)
        return 8;
    if (setting < 4)
        return 3;
    return std::min(setting, 120);
}

QStringList tags(const QString &text)
{
    return TagList::added({}, text);
}

// Fails only when normalizedURL() finds no address. The length limit is not tested here;
// isValidURL() is where it applies.
std::optional<CaptureRequest> build(const Input &input, const CollectionFolder &collectionFolder)
{
    const std::optional<QUrl> url = normalizedURL(input.urlInput.trimmed());
    if (!url)
        return std::nullopt;
    CaptureOptions options;
    options.extractArticle = false;
    options.captureFullHTML = true;
    options.captureScreenshot = false;
    options.timeout = 20;
    options.singleFileCapture = true;
    options.userAgent = std::nullopt;
    options.handleCookieConsent = false;
    options.minifyHTML = true;
    options.useBrowserCookies = input.useSavedCookies;
    options.dynamicContentWaitTime = waitTime(input.waitTimeSetting);
    options.preserveScripts = input.saveJavaScript;
    options.removeImages = input.removeImages;
    // The cast drops the fraction: 12.9 becomes 12.
    options.removeImagesMinSizeKB = static_cast<qint64>(input.removeImagesMinSizeKB);
    options.markdownOnly = input.markdownOnly;
    // The input is on by default, so the host test keeps the option off for every other site.
    options.expandRedditComments = isDiscussionSiteURL(input.urlInput) && input.expandRedditComments;

    CaptureRequest request;
    request.url = *url;
    request.options = options;
    // The callback may be unset or may find no folder. Either way the request is still built, just
    // without a collection.
    if (input.selectedCollection && collectionFolder) {
        if (const std::optional<QString> folder = collectionFolder(*input.selectedCollection))
            request.collections = {*folder};
    }
    request.tags = tags(input.tagsText);
    request.allowDuplicate = input.allowDuplicate;
    const QString title = input.titleInput.trimmed();
    if (!title.isEmpty()) {
        // Any non-blank title is shown, but it becomes the custom title only if the user edited
        // it.
        request.displayTitle = title;
        if (input.titleEdited)
            request.customTitle = title;
    }
    request.physicalFolderOverride = input.selectedFolder;
    return request;
}

} // namespace QuickCaptureRequestBuilder
