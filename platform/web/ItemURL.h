// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The addresses of saved content: pellorin-item://<item uuid>/<path below the
// item's root folder>. Every item is an origin of its own, so a saved page can
// neither read another item nor be read by it, and no viewer needs file:
// access. The scheme itself is registered with the on-screen engine
// (platform/web/view/ItemScheme.h).
namespace ItemURL {

inline QString scheme()
{
    return QStringLiteral("pellorin-item");
}

// The origin's host for an item: its uuid in lower case, as the engine writes hosts.
inline QString host(const QString &itemID)
{
    return itemID.toLower();
}

// The address of a file below the item's root folder; `relativePath` uses "/".
inline QUrl make(const QString &itemID, const QString &relativePath)
{
    QUrl url;
    url.setScheme(scheme());
    url.setHost(host(itemID));
    url.setPath(QLatin1Char('/') + relativePath, QUrl::DecodedMode);
    return url;
}

inline bool isItemURL(const QUrl &url)
{
    return url.scheme().compare(scheme(), Qt::CaseInsensitive) == 0;
}

// An address that shows saved content, not the web: a file or an item's address.
inline bool isSavedContent(const QUrl &url)
{
    return url.isLocalFile() || isItemURL(url);
}

} // namespace ItemURL
