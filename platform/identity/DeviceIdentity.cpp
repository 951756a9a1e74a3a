// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DeviceIdentity.h"

#include "FileIdentityBackend.h"
#include "SecretServiceIdentityBackend.h"

#include "platform/core/Log.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUuid>

namespace {

// Hands out one identifier for the installation, trying the cache, then the primary store, then
// the legacy one. identity() holds m_identityLock across the whole exchange, so loadOrCreate() and
// the helpers below it use m_binding and m_useLegacyKeychain one thread at a time. Reads pass
// through readItem(), which discards an identifier bound to another machine; writes pass through
// storeItem(), which adopts the identifier of a creator that came first. A new identifier is made
// when readItem() reports nothing found, not when it reports a failure. A failure leaves the cache
// empty, so the next call asks the stores again.
QString newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString pausedLine(int status)
{
    return QStringLiteral("DeviceIdentity: secret service unavailable (%1) — sync stays paused").arg(status);
}

} // namespace

// Takes ownership of both backends. backend() dereferences them unchecked, so neither may be null;
// an empty machineBinding function is allowed and means no binding.
DeviceIdentity::DeviceIdentity(std::unique_ptr<IdentityBackend> primary, std::unique_ptr<IdentityBackend> legacy,
    std::function<QString()> machineBinding)
    : m_primary(std::move(primary))
    , m_legacy(std::move(legacy))
    , m_bindingSource(std::move(machineBinding))
{
}

DeviceIdentity &DeviceIdentity::shared()
{
    // Built once, even with concurrent first callers, and not deleted, so no destructor runs at
    // exit while another thread is still inside identity(). Building it touches neither store.
    static DeviceIdentity *const instance = new DeviceIdentity(std::make_unique<SecretServiceIdentityBackend>(),
        std::make_unique<FileIdentityBackend>(FileIdentityBackend::defaultPath()),
        [] { return machineBindingOf(QStringLiteral("/etc/machine-id")); });
    return *instance;
}

std::optional<QString> DeviceIdentity::current()
{
    return shared().identity();
}

QString DeviceIdentity::machineBindingOf(const QString &machineIdPath)
{
    QFile file(machineIdPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Trimming makes "abc\n" and "abc" give the same hash.
    const QByteArray id = file.read(1024).trimmed();
    // Hashing empty input would still give a normal-looking binding, the same on each machine with
    // an empty file.
    if (id.isEmpty())
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha256).toHex());
}

std::optional<QString> DeviceIdentity::identity()
{
    // Two first callers: one talks to the store while the other waits here, then finds the result
    // in the cache on the next line.
    std::lock_guard held(m_identityLock);
    if (auto cached = cachedIdentity())
        return cached;
    std::optional<QString> loaded = loadOrCreate();
    if (loaded && !loaded->isEmpty()) {
        // Taken after the store has answered, so cachedIdentity() waits for no more than this
        // assignment.
        std::lock_guard cache(m_cacheLock);
        m_cached = loaded;
        return loaded;
    }
    return std::nullopt;
}

std::optional<QString> DeviceIdentity::cachedIdentity() const
{
    std::lock_guard cache(m_cacheLock);
    return m_cached;
}

bool DeviceIdentity::usesLegacyKeychain() const
{
    // Written only under the identity lock, read by tests afterwards.
    return m_useLegacyKeychain;
}

// Asks the source once and keeps the answer, even an empty one. m_binding has no lock of its own,
// so callers must hold m_identityLock.
const QString &DeviceIdentity::binding()
{
    if (!m_binding)
        m_binding = m_bindingSource ? m_bindingSource() : QString();
    return *m_binding;
}

KeychainReadResult DeviceIdentity::readItem(bool legacy)
{
    KeychainReadResult result = backend(legacy).read();
    // An empty identifier becomes a failure, so it is neither handed out nor taken as a reason to
    // make a new one.
    if (result.kind == KeychainReadResult::Kind::found && result.identifier.isEmpty())
        return KeychainReadResult::failed(KeychainStatus::decodeFailure);
    // A mismatch needs a binding on both sides: an item stored without one, or a machine whose
    // binding is empty, is accepted as it stands.
    if (result.kind != KeychainReadResult::Kind::found || result.machineBinding.isEmpty() || binding().isEmpty()
        || result.machineBinding == binding())
        return result;

    // Made on another machine: this one needs an identifier of its own.
    Log::warning(QStringLiteral("DeviceIdentity: stored identity was made on another machine (machine-id differs) — "
                                "making a new one"));
    // The old item must be gone before notFound is reported, because the caller then uses
    // addExclusive(), which refuses while an item exists. If removal fails, the read fails too and
    // nothing new is made.
    const int removed = backend(legacy).remove();
    if (removed != KeychainStatus::success)
        return KeychainReadResult::failed(removed);
    return KeychainReadResult::notFound();
}

KeychainStoreResult DeviceIdentity::storeItem(const QString &identifier, bool legacy)
{
    const int status = backend(legacy).addExclusive(identifier, binding());
    if (status == KeychainStatus::success)
        return { KeychainStoreResult::Kind::stored, identifier };
    // Passed up without a log line, since the caller decides whether another store can take over.
    if (status == KeychainStatus::missingEntitlement)
        return { KeychainStoreResult::Kind::missingEntitlement, {} };
    if (status == KeychainStatus::duplicateItem) {
        // Another creator came first: its identifier wins.
        const KeychainReadResult reread = readItem(legacy);
        // The re-read can also find nothing, for instance when the winner's item was bound to
        // another machine and has just been removed. That counts as failed; there is no second
        // attempt within this call.
        if (reread.kind == KeychainReadResult::Kind::found)
            return { KeychainStoreResult::Kind::stored, reread.identifier };
        Log::warning(QStringLiteral("DeviceIdentity: storing the identity raced and re-reading it failed — sync stays paused"));
        return { KeychainStoreResult::Kind::failed, {} };
    }
    Log::warning(QStringLiteral("DeviceIdentity: storing the identity failed (%1) — sync stays paused").arg(status));
    return { KeychainStoreResult::Kind::failed, {} };
}

std::optional<QString> DeviceIdentity::loadOrCreate()
{
    if (m_useLegacyKeychain)
        return loadOrCreateLegacy();

    // Separates a primary store that is absent from one that works but is empty. Only the empty
    // one goes on to the move or creation below.
    bool noPrimaryStore = false;
    const KeychainReadResult primary = readItem(false);
    switch (primary.kind) {
    case KeychainReadResult::Kind::found:
        return primary.identifier;
    case KeychainReadResult::Kind::failed:
        // The identifier may exist behind this failure, so the file is not consulted and no second
        // identifier is made.
        Log::warning(pausedLine(primary.status));
        return std::nullopt;
    case KeychainReadResult::Kind::missingEntitlement:
        noPrimaryStore = true;
        break;
    case KeychainReadResult::Kind::notFound:
        break;
    }

    if (!noPrimaryStore) {
        const KeychainReadResult legacy = readItem(true);
        switch (legacy.kind) {
        case KeychainReadResult::Kind::failed:
            Log::warning(QStringLiteral("DeviceIdentity: identity file present but not readable (%1) — sync stays "
                                        "paused until access is granted")
                             .arg(legacy.status));
            return std::nullopt;
        case KeychainReadResult::Kind::missingEntitlement:
            Log::warning(QStringLiteral("DeviceIdentity: identity file refused (%1) — sync stays paused")
                             .arg(KeychainStatus::missingEntitlement));
            return std::nullopt;
        case KeychainReadResult::Kind::notFound: {
            const KeychainStoreResult stored = storeItem(newIdentifier(), false);
            if (stored.kind == KeychainStoreResult::Kind::stored)
                return stored.identifier;
            if (stored.kind == KeychainStoreResult::Kind::failed)
                return std::nullopt;
            // The service answered the read but cannot store. The identifier just made was kept
            // nowhere, so the fallback below starts afresh with the file.
            noPrimaryStore = true;
            break;
        }
        case KeychainReadResult::Kind::found: {
            // Stored before the file is deleted: a stop between the two steps leaves two copies of
            // one identifier, and the next launch finds the primary one first. The move also adds
            // this machine's binding to an identifier that had none.
            const KeychainStoreResult stored = storeItem(legacy.identifier, false);
            switch (stored.kind) {
            case KeychainStoreResult::Kind::stored:
                // Another creator filled the service first. Its identifier is returned and the
                // file is left alone.
                if (stored.identifier != legacy.identifier)
                    return stored.identifier;
                // A failed deletion is only logged, as the identifier is already in the primary
                // store.
                if (const int removed = m_legacy->remove(); removed != KeychainStatus::success)
                    Log::warning(
                        QStringLiteral("DeviceIdentity: identity moved into the secret service but its file not deleted (%1)").arg(removed));
                Log::info(QStringLiteral("DeviceIdentity: moved the identity from its file into the secret service"));
                return legacy.identifier;
            case KeychainStoreResult::Kind::failed:
                return std::nullopt;
            case KeychainStoreResult::Kind::missingEntitlement:
                m_useLegacyKeychain = true;
                Log::warning(QStringLiteral("DeviceIdentity: the secret service cannot store the identity — keeping "
                                            "it in its file"));
                return legacy.identifier;
            }
            break;
        }
        }
    }

    // Stays set for the life of this object, so later calls go straight to the file even if a
    // secret service appears meanwhile.
    m_useLegacyKeychain = true;
    Log::warning(QStringLiteral("DeviceIdentity: the secret service cannot store the identity — using the "
                                "identity file"));
    return loadOrCreateLegacy();
}

// Works on the file alone and has no further fallback, so missingEntitlement ends here as
// unavailable, just like a failure.
std::optional<QString> DeviceIdentity::loadOrCreateLegacy()
{
    const KeychainReadResult read = readItem(true);
    switch (read.kind) {
    case KeychainReadResult::Kind::found:
        return read.identifier;
    case KeychainReadResult::Kind::failed:
        Log::warning(pausedLine(read.status));
        return std::nullopt;
    case KeychainReadResult::Kind::missingEntitlement:
        Log::warning(pausedLine(KeychainStatus::missingEntitlement));
        return std::nullopt;
    case KeychainReadResult::Kind::notFound:
        break;
    }
    const KeychainStoreResult stored = storeItem(newIdentifier(), true);
    switch (stored.kind) {
    case KeychainStoreResult::Kind::stored:
        // May differ from the identifier made above, when another process created the file after
        // the read.
        return stored.identifier;
    case KeychainStoreResult::Kind::failed:
        return std::nullopt;
    case KeychainStoreResult::Kind::missingEntitlement:
        Log::warning(QStringLiteral("DeviceIdentity: storing the identity failed (%1) — sync stays paused")
                         .arg(KeychainStatus::missingEntitlement));
        return std::nullopt;
    }
    return std::nullopt;
}
