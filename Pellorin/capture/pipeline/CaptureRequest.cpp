// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureRequest.h"

#include "Pellorin/library/model/ItemUuid.h"
#include "platform/core/LibraryJson.h"

#include <QJsonArray>

// Chooses the user agent for an address and turns capture options and orders into JSON and back.
// An order nests its options as an object of their own, so writing and reading an order each call
// the matching method of the options. The key texts are spelled out on both sides and must stay
// equal, or a written order fails to decode or loses a value. Decoding returns either a complete
// record or an error text, never a partly filled one.
const QString CaptureOptions::mobileSafariAgent
    = QStringLiteral("Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                     "Version/17.0 Mobile/15E148 Safari/604.1");
const QString CaptureOptions::desktopSafariAgent
    = QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                     "Version/17.0 Safari/605.1.15");
const QString CaptureOptions::desktopChromeAgent
    = QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
                     "Chrome/120.0.0.0 Safari/537.36");

// Works on a copy, so the options it is called on keep their own cookie setting.
CaptureOptions CaptureOptions::withBrowserCookies() const
{
    CaptureOptions copy = *this;
    copy.useBrowserCookies = true;
    return copy;
}

// An explicit agent wins before the host is looked at; after that the first matching site decides.
// For example, "old.reddit.com" gets the mobile agent, while a host that matches no test gets the
// desktop Safari one.
QString CaptureOptions::effectiveUserAgent(const QUrl &url) const
{
    if (userAgent)
        return *userAgent;
    const QString host = url.host().toLower();
    // Plain substring tests: any subdomain (or any host holding the text) matches.
    if (host.contains(QLatin1String("reddit.com")))
        return mobileSafariAgent;
    if (host.contains(QLatin1String("twitter.com")) || host.contains(QLatin1String("x.com")))
        return desktopSafariAgent;
    if (host.contains(QLatin1String("instagram.com")))
        return desktopChromeAgent;
    return desktopSafariAgent;
}

// Plain fields are written even when false or 0, because fromJson fails on a required key that is
// missing.
QJsonObject CaptureOptions::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("extractArticle"), extractArticle);
    o.insert(QStringLiteral("captureFullHTML"), captureFullHTML);
    o.insert(QStringLiteral("captureScreenshot"), captureScreenshot);
    o.insert(QStringLiteral("timeout"), timeout);
    o.insert(QStringLiteral("singleFileCapture"), singleFileCapture);
    // Tests whether an agent is set, not whether it has text: an empty agent is still written,
    // since effectiveUserAgent treats it differently from none.
    if (userAgent)
        o.insert(QStringLiteral("userAgent"), *userAgent);
    o.insert(QStringLiteral("handleCookieConsent"), handleCookieConsent);
    o.insert(QStringLiteral("minifyHTML"), minifyHTML);
    o.insert(QStringLiteral("useBrowserCookies"), useBrowserCookies);
    o.insert(QStringLiteral("dynamicContentWaitTime"), dynamicContentWaitTime);
    o.insert(QStringLiteral("preserveScripts"), preserveScripts);
    o.insert(QStringLiteral("removeImages"), removeImages);
    o.insert(QStringLiteral("removeImagesMinSizeKB"), removeImagesMinSizeKB);
    o.insert(QStringLiteral("markdownOnly"), markdownOnly);
    // Three states have to survive: true and false are both written, and only an unset value
    // leaves the key out.
    if (expandRedditComments)
        o.insert(QStringLiteral("expandRedditComments"), *expandRedditComments);
    return o;
}

// Reads every key through one reader and asks it for an error once at the end. A new required
// field makes JSON written without that key fail to decode; a field that may be absent has to be
// read with an optional call.
Expected<CaptureOptions, QString> CaptureOptions::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader r(object, QStringLiteral("options"));
    CaptureOptions o;
    o.extractArticle = r.boolean(QStringLiteral("extractArticle"));
    o.captureFullHTML = r.boolean(QStringLiteral("captureFullHTML"));
    o.captureScreenshot = r.boolean(QStringLiteral("captureScreenshot"));
    o.timeout = r.integer(QStringLiteral("timeout"));
    o.singleFileCapture = r.boolean(QStringLiteral("singleFileCapture"));
    o.userAgent = r.optionalString(QStringLiteral("userAgent"));
    o.handleCookieConsent = r.boolean(QStringLiteral("handleCookieConsent"));
    o.minifyHTML = r.boolean(QStringLiteral("minifyHTML"));
    o.useBrowserCookies = r.boolean(QStringLiteral("useBrowserCookies"));
    o.dynamicContentWaitTime = r.integer(QStringLiteral("dynamicContentWaitTime"));
    o.preserveScripts = r.boolean(QStringLiteral("preserveScripts"));
    o.removeImages = r.boolean(QStringLiteral("removeImages"));
    o.removeImagesMinSizeKB = r.integer(QStringLiteral("removeImagesMinSizeKB"));
    o.markdownOnly = r.boolean(QStringLiteral("markdownOnly"));
    o.expandRedditComments = r.optionalBoolean(QStringLiteral("expandRedditComments"));
    // Has to come after the last read, as it covers all of them; until then the values in o may
    // stem from a failed read.
    if (!r.ok())
        return unexpected(r.error());
    return o;
}

QJsonObject CaptureRequest::toJson() const
{
    QJsonObject o;
    // The fully encoded form keeps escapes such as %20 in place, which suits the strict parse in
    // fromJson.
    o.insert(QStringLiteral("url"), url.toString(QUrl::FullyEncoded));
    o.insert(QStringLiteral("options"), options.toJson());
    o.insert(QStringLiteral("collections"), QJsonArray::fromStringList(collections));
    o.insert(QStringLiteral("tags"), QJsonArray::fromStringList(tags));
    o.insert(QStringLiteral("allowDuplicate"), allowDuplicate);
    o.insert(QStringLiteral("smartCollectionIDs"), QJsonArray::fromStringList(smartCollectionIDs));
    // Unset values leave no key behind, whereas a set but empty string is written as "".
    const auto optional = [&o](const char *key, const std::optional<QString> &value) {
        if (value)
            o.insert(QString::fromLatin1(key), *value);
    };
    optional("displayTitle", displayTitle);
    optional("customTitle", customTitle);
    optional("physicalFolderOverride", physicalFolderOverride);
    optional("crawlSessionID", crawlSessionID);
    optional("replaceItemUUID", replaceItemUUID);
    optional("itemUUID", itemUUID);
    return o;
}

// Checks in stages: the presence and type of the order's own keys, then the address, then the item
// id, and the nested options last. The first stage that fails supplies the error text.
Expected<CaptureRequest, QString> CaptureRequest::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader r(object, QStringLiteral("request"));
    CaptureRequest request;
    const QString urlText = r.string(QStringLiteral("url"));
    // Only fetched as a raw object here; its keys are checked further down by
    // CaptureOptions::fromJson.
    const QJsonObject options = r.object(QStringLiteral("options"));
    request.collections = r.stringList(QStringLiteral("collections"));
    request.tags = r.stringList(QStringLiteral("tags"));
    request.allowDuplicate = r.boolean(QStringLiteral("allowDuplicate"));
    request.displayTitle = r.optionalString(QStringLiteral("displayTitle"));
    request.customTitle = r.optionalString(QStringLiteral("customTitle"));
    request.smartCollectionIDs = r.stringList(QStringLiteral("smartCollectionIDs"));
    request.physicalFolderOverride = r.optionalString(QStringLiteral("physicalFolderOverride"));
    request.crawlSessionID = r.optionalString(QStringLiteral("crawlSessionID"));
    request.replaceItemUUID = r.optionalString(QStringLiteral("replaceItemUUID"));
    request.itemUUID = r.optionalString(QStringLiteral("itemUUID"));
    if (!r.ok())
        return unexpected(r.error());
    // Strict mode rejects malformed text instead of repairing it as QUrl's default tolerant mode
    // would, so a damaged address is not turned into a different one.
    request.url = QUrl(urlText, QUrl::StrictMode);
    if (!request.url.isValid() || urlText.isEmpty())
        return unexpected(QStringLiteral("request: \"url\": not a URL"));
    // It names a folder: only the canonical form is ever taken.
    if (request.itemUUID && !ItemUuid::isCanonical(*request.itemUUID))
        return unexpected(QStringLiteral("request: \"itemUUID\": not an item id"));
    // The options have a reader of their own, so their errors do not show up in r and need this
    // second check.
    auto decodedOptions = CaptureOptions::fromJson(options);
    if (!decodedOptions)
        return unexpected(decodedOptions.error());
    request.options = *decodedOptions;
    return request;
}
