// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/UnreachableHosts.h"

#include "Pellorin/capture/engine/CaptureResourceFetch.h"
#include "platform/web/cdp/OneShot.h"

#include <QCoreApplication>

// Keeps what one capture learnt about its hosts and makes simultaneous requests wait for one
// another. A request calls admit() first; the one told firstTry records a failure with addHost()
// or addOrigin() and then calls settle(), which lets the waiting ones look again. resolve() shares
// a name lookup in the same way. The tables have no lock, so all calls belong on one thread.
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
    // The bare name comes first, as it stands for every port.
    if (m_failed.contains(name))
        return name;
    const QString origin = originKey(url);
    return m_failed.contains(origin) ? origin : QString();
}

void UnreachableHosts::addHost(const QString &host, const QString &reason)
{
    // The first reason is kept; later failures do not replace it.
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
    // A caller that joins a running lookup waits under the first caller's timeout, not its own.
    if (const auto pending = m_pending.value(name)) {
        // Held by the waiter: the lookup's own entry goes once it has its answer.
        const std::shared_ptr<OneShot<Lookup>> shared = pending;
        co_return co_await *shared;
    }
    auto answer = std::make_shared<OneShot<Lookup>>();
    m_pending.insert(name, answer);
    const Lookup addresses = co_await CaptureResourceFetch::resolveHost(name, timeoutMs);
    // The tables are updated before the waiters are released, so that whatever runs next finds the
    // name settled.
    m_pending.remove(name);
    if (addresses)
        m_resolved.insert(name, *addresses);
    else
        addHost(name, QStringLiteral("Host %1 not found").arg(name));
    answer->resolve(addresses);
    co_return addresses;
}

QCoro::Task<UnreachableHosts::Admission> UnreachableHosts::admit(QUrl url)
{
    const QString origin = originKey(url);
    // Each wake-up checks everything again. If the first try ended with neither an answer nor a
    // recorded failure, one waiter becomes the next first try and the others wait for it.
    for (;;) {
        if (!failedKey(url).isEmpty())
            co_return Admission::failed;
        if (m_answered.contains(origin))
            co_return Admission::go;
        const std::shared_ptr<OneShot<bool>> trying = m_trying.value(origin);
        if (!trying)
            break;
        co_await *trying;
    }
    // No wait lies between the check and this insert, so two requests cannot both become the
    // first.
    m_trying.insert(origin, std::make_shared<OneShot<bool>>());
    co_return Admission::firstTry;
}

void UnreachableHosts::settle(const QUrl &url, bool answered)
{
    const QString origin = originKey(url);
    if (answered)
        m_answered.insert(origin);
    // The waiters go on from the event loop: this may be called from a
    // reply's signal or while a request's frame is destroyed, where starting
    // other requests is not safe.
    if (const std::shared_ptr<OneShot<bool>> trying = m_trying.take(origin)) {
        // The entry has already left the table, so a second settle() releases nobody; the lambda's
        // copy keeps the object alive until then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [trying, answered] { trying->resolve(answered); }, Qt::QueuedConnection);
    }
}
