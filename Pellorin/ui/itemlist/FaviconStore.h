// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// The websites' icons the item list shows beside a domain: fetched on demand
// from a favicon service, one request per domain at a time, and kept in
// memory for the run. A failed or non-image answer is not remembered, so the
// next showing asks again.
class FaviconStore : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 replyByteLimit = 512 * 1024;
    static constexpr int iconPixels = 64;

    explicit FaviconStore(QObject *parent = nullptr);
    static FaviconStore &shared();

    // The icon of `domain`, or a null pixmap; a miss starts a load.
    QPixmap icon(const QString &domain);
    void load(const QString &domain);
    // The request for `domain` at the service of the setting "faviconServiceURL".
    static QUrl requestURL(const QString &domain);

    int version() const { return m_version; }
    bool isInflight(const QString &domain) const { return m_inflight.contains(domain); }
    // Once sync exists it says here whether it is catching up; no requests meanwhile.
    void setCatchingUpProvider(std::function<bool()> provider) { m_isCatchingUp = std::move(provider); }

signals:
    void versionChanged(int version);

private:
    QNetworkAccessManager *m_network;
    QHash<QString, QPixmap> m_cache;
    QSet<QString> m_inflight;
    int m_version = 0;
    std::function<bool()> m_isCatchingUp = [] { return false; };
};
