// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The switches of one capture. Every field is given by whoever builds the
// record: there are no defaults, and decoding supplies none either.
struct CaptureOptions {
    bool extractArticle = false;
    bool captureFullHTML = false;
    bool captureScreenshot = false;
    qint64 timeout = 0;
    bool singleFileCapture = false;
    std::optional<QString> userAgent;
    bool handleCookieConsent = false;
    bool minifyHTML = false;
    bool useBrowserCookies = false;
    qint64 dynamicContentWaitTime = 0;
    bool preserveScripts = false;
    bool removeImages = false;
    qint64 removeImagesMinSizeKB = 0;
    bool markdownOnly = false;
    std::optional<bool> expandRedditComments;

    bool operator==(const CaptureOptions &) const = default;

    CaptureOptions withBrowserCookies() const;
    // The agent our own requests send for `url`: the options' own agent when
    // given (even empty), else one chosen by the site.
    QString effectiveUserAgent(const QUrl &url) const;

    QJsonObject toJson() const;
    // Missing, null or mistyped required keys fail; unknown keys are ignored.
    static Expected<CaptureOptions, QString> fromJson(const QJsonObject &object);

    static const QString mobileSafariAgent;
    static const QString desktopSafariAgent;
    static const QString desktopChromeAgent;
};

// One capture order: what to capture and where the new item goes.
struct CaptureRequest {
    QUrl url;
    CaptureOptions options;
    // Collection folder paths (they contain "/Collections/") and at most one
    // folder of the library's Archiv folder.
    QStringList collections;
    QStringList tags;
    bool allowDuplicate = false;
    std::optional<QString> displayTitle;
    std::optional<QString> customTitle;
    QStringList smartCollectionIDs;
    std::optional<QString> physicalFolderOverride;
    std::optional<QString> crawlSessionID;
    std::optional<QString> replaceItemUUID;
    // The uuid the new item takes, fixed when the queue accepts the order and
    // kept in the queue file: a run cut short after writing the item's folder
    // is recognised by it at the next launch and finished instead of run again.
    std::optional<QString> itemUUID;

    bool operator==(const CaptureRequest &) const = default;

    QJsonObject toJson() const;
    static Expected<CaptureRequest, QString> fromJson(const QJsonObject &object);
};
