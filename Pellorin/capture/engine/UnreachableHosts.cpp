// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/UnreachableHosts.h"

#include "Pellorin/capture/engine/CaptureResourceFetch.h"
#include "platform/web/cdp/OneShot.h"

UnreachableHosts::UnreachableHosts() = default;
UnreachableHosts::~UnreachableHosts() = default;

QString UnreachableHosts::key(const QString &host)
{
    QString name = host.toLower();
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

QString UnreachableHosts::originKey(const QUrl &url)
{
    const int port = url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    return key(url.host()) + QLatin1Char(':') + QString::number(port);
}

QString UnreachableHosts::failedKey(const QUrl &url) const
{
    const QString name = key(url.host());
    if (name.isEmpty())
        return {};
    if (m_failed.contains(name))
        return name;
    const QString origin = originKey(url);
    return m_failed.contains(origin) ? origin : QString();
}

void UnreachableHosts::addHost(const QString &host, const QString &reason)
{
    const QString name = key(host);
    if (!name.isEmpty() && !m_failed.contains(name))
        m_failed.insert(name, reason);
}

void UnreachableHosts::addOrigin(const QUrl &url, const QString &reason)
{
    if (url.host().isEmpty())
        return;
    const QString origin = originKey(url);
    if (!m_failed.contains(origin))
        m_failed.insert(origin, reason);
}

QCoro::Task<std::optional<QList<QHostAddress>>> UnreachableHosts::resolve(QString host, int timeoutMs)
{
    const QString name = key(host);
    if (m_failed.contains(name))
        co_return std::nullopt;
    if (const auto found = m_resolved.constFind(name); found != m_resolved.constEnd())
        co_return *found;
    if (const auto pending = m_pending.value(name)) {
        // Held by the waiter: the lookup's own entry goes once it has its answer.
        const std::shared_ptr<OneShot<Lookup>> shared = pending;
        co_return co_await *shared;
    }
    auto answer = std::make_shared<OneShot<Lookup>>();
    m_pending.insert(name, answer);
    const Lookup addresses = co_await CaptureResourceFetch::resolveHost(name, timeoutMs);
    m_pending.remove(name);
    if (addresses)
        m_resolved.insert(name, *addresses);
    else
        addHost(name, QStringLiteral("Host %1 not found").arg(name));
    answer->resolve(addresses);
    co_return addresses;
}
