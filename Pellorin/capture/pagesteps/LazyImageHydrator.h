// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CaptureResourceFetch.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class OffscreenPage;
class UnreachableHosts;
class QNetworkAccessManager;

// Limits of the native image downloads.
struct ImageDownloadOptions {
    int maxConcurrent = 8;
    int timeoutMs = 30000;
    qint64 maxBytes = CaptureResourceFetch::maximumBodyBytes;
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    // The capture's failed hosts: not asked again, and joined by those that fail here.
    std::shared_ptr<UnreachableHosts> unreachableHosts;
};

// Gives the saved page the images that would not show offline: placeholder
// img/source tags whose markup names the real image, and images the
// serialiser left on the network. Each distinct address is downloaded once,
// a few at a time, with the page's cookies, and written into its tags as a
// data: URI; placeholder sources of a picture take their img's inline image.
class LazyImageHydrator
{
public:
    struct DownloadResult {
        QHash<QString, QString> dataURIs; // address text as collected -> data: URI
        int jobs = 0;                      // distinct addresses queued
    };
    using Options = ImageDownloadOptions;

    static QString acceptHeader() { return QStringLiteral("image/avif,image/webp,image/apng,image/*,*/*;q=0.8"); }

    // The post-processing step. Never fails: what cannot be downloaded stays as it was.
    static QCoro::Task<QString> hydrateLazyImages(QString html, QString pageURL, OffscreenPage *webView,
                                                  std::function<void(const QString &)> progress, Options options = {});
    static QCoro::Task<QList<QNetworkCookie>> snapshotCookies(OffscreenPage *webView);
    static QCoro::Task<DownloadResult> downloadImagesNatively(QNetworkAccessManager *network, QStringList urls, QUrl referer,
                                                              QList<QNetworkCookie> cookies, Options options);
    // The response's type when it is an image type (letter case kept), else by
    // the address's extension, else "image/jpeg". The bytes are not examined.
    static QString imageMIMEType(const QString &responseMIMEType, const QUrl &url);
};
