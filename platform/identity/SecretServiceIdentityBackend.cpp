// SPDX-License-Identifier: AGPL-3.0-or-later
// glib's headers use "signals" as a name; they come before any Qt header.
#undef signals
#include <libsecret/secret.h>

#include "SecretServiceIdentityBackend.h"

#include <QFileInfo>
#include <QtGlobal>

#include <memory>

namespace {

// Keeps the identifier as one secret service item through libsecret's blocking calls. Each
// operation opens its connection with connect(), addresses the item by the service and account
// attributes from lookupAttributes(), and turns a GError into a status. That status steers the
// identity: missingEntitlement lets it fall back to its file, while locked keeps it unavailable
// until a later call. The machine attribute belongs to the schema but not to the lookup, so an
// item is found whichever machine made it and read() can hand its binding back for comparison.
const SecretSchema identitySchema = {
    "org.vell.Pellorin.sync",
    SECRET_SCHEMA_NONE,
    {
        { "service", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { "account", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { "machine", SECRET_SCHEMA_ATTRIBUTE_STRING },
        { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
    },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Also the label of the stored item. Items are found by this text and the account name, so
// changing either leaves existing identifiers unfound.
constexpr const char *serviceName = "org.vell.Pellorin.sync";
constexpr const char *accountName = "device-id";

// unique_ptr skips its deleter for a null pointer, so wrapping an error that was not set is fine.
struct GErrorFree {
    void operator()(GError *e) const { g_error_free(e); }
};
struct GObjectUnref {
    void operator()(gpointer o) const { g_object_unref(o); }
};
struct HashTableUnref {
    void operator()(GHashTable *t) const { g_hash_table_unref(t); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;
using ServicePtr = std::unique_ptr<SecretService, GObjectUnref>;
using TablePtr = std::unique_ptr<GHashTable, HashTableUnref>;

TablePtr lookupAttributes()
{
    // Keys are literals and are not freed; values are freed with g_free, so each inserted value
    // must be a GLib copy such as g_strdup() makes.
    GHashTable *table = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free);
    g_hash_table_insert(table, const_cast<char *>("service"), g_strdup(serviceName));
    g_hash_table_insert(table, const_cast<char *>("account"), g_strdup(accountName));
    return TablePtr(table);
}

// True when the error says nobody is there: the name has no owner or cannot be started, or the bus
// socket is missing or refuses. A null error matches nothing and gives false.
bool meansNoService(const GError *error)
{
    return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN)
        || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER)
        || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND)
        || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND)
        || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED)
        || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_SERVER)
        || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_FILE_NOT_FOUND);
}

// The service, or the status that stands for not reaching it.
ServicePtr connect(int &status)
{
    // Each path sets status, and an empty pointer comes with a status other than success, so
    // callers can test the pointer alone.
    if (!SecretServiceIdentityBackend::sessionBusAddressKnown()) {
        status = KeychainStatus::missingEntitlement;
        return {};
    }
    GError *raw = nullptr;
    SecretService *service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw);
    ErrorPtr error(raw);
    if (!service) {
        // No service and no error also counts as an absent store.
        status = !error || meansNoService(error.get()) ? KeychainStatus::missingEntitlement : KeychainStatus::locked;
        return {};
    }
    status = KeychainStatus::success;
    return ServicePtr(service);
}

// Whatever does not prove the service absent, such as a timeout, becomes locked. Treating it as
// absent would send the identity to the file while the service may still hold an identifier.
int failureStatus(const GError *error)
{
    return meansNoService(error) ? KeychainStatus::missingEntitlement : KeychainStatus::locked;
}

} // namespace

bool SecretServiceIdentityBackend::sessionBusAddressKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // Without the variable, a socket in the runtime folder will do: /run/user/1000 gives
    // /run/user/1000/bus. This checks existence only; if nothing listens there, connecting is
    // refused and connect() reports missingEntitlement.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

KeychainReadResult SecretServiceIdentityBackend::read()
{
    int status = KeychainStatus::success;
    const ServicePtr service = connect(status);
    if (!service)
        return status == KeychainStatus::missingEntitlement ? KeychainReadResult::missingEntitlement()
                                                            : KeychainReadResult::failed(status);
    const TablePtr attributes = lookupAttributes();
    GError *raw = nullptr;
    // May prompt the user to unlock the collection, and loads the secret in the same call. Without
    // SECRET_SEARCH_ALL at most one match comes back, so the first list entry is enough.
    GList *items = secret_service_search_sync(service.get(), &identitySchema, attributes.get(),
        SecretSearchFlags(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr, &raw);
    ErrorPtr error(raw);
    if (error) {
        const int failure = failureStatus(error.get());
        return failure == KeychainStatus::missingEntitlement ? KeychainReadResult::missingEntitlement()
                                                             : KeychainReadResult::failed(failure);
    }
    if (!items)
        return KeychainReadResult::notFound();

    auto *item = SECRET_ITEM(items->data);
    // The answer if the item is still locked after the search or carries no secret. It must not be
    // notFound, which would lead the caller to make a new identifier.
    KeychainReadResult result = KeychainReadResult::failed(KeychainStatus::locked);
    if (!secret_item_get_locked(item)) {
        if (SecretValue *value = secret_item_get_secret(item)) {
            const gchar *text = secret_value_get_text(value); // null unless valid UTF-8
            const QString identifier = text ? QString::fromUtf8(text) : QString();
            if (identifier.isEmpty()) {
                result = KeychainReadResult::failed(KeychainStatus::decodeFailure);
            } else {
                QString machine;
                if (GHashTable *stored = secret_item_get_attributes(item)) {
                    // An item stored without this attribute leaves machine empty, which readItem()
                    // accepts on any machine.
                    if (const auto *binding = static_cast<const char *>(g_hash_table_lookup(stored, "machine")))
                        machine = QString::fromUtf8(binding);
                    g_hash_table_unref(stored);
                }
                result = KeychainReadResult::found(identifier, machine);
            }
            secret_value_unref(value);
        }
    }
    // Frees the list and its items; result holds its own copies of the texts.
    g_list_free_full(items, g_object_unref);
    return result;
}

int SecretServiceIdentityBackend::addExclusive(const QString &identifier, const QString &machineBinding)
{
    int status = KeychainStatus::success;
    const ServicePtr service = connect(status);
    if (!service)
        return status;

    // The secret service replaces an item with equal attributes on store;
    // looking first keeps an identifier that is already there.
    const TablePtr lookup = lookupAttributes();
    GError *raw = nullptr;
    // Searches without the unlock flag, so this step asks for no unlocking. The secret is not
    // needed, as any match means duplicateItem.
    GList *items = secret_service_search_sync(
        service.get(), &identitySchema, lookup.get(), SECRET_SEARCH_ALL, nullptr, &raw);
    ErrorPtr searchError(raw);
    if (searchError)
        return failureStatus(searchError.get());
    if (items) {
        g_list_free_full(items, g_object_unref);
        return KeychainStatus::duplicateItem;
    }

    const TablePtr attributes = lookupAttributes();
    // Added to this table alone, after the search, so the binding is stored with the item but
    // plays no part in finding it. An unknown binding is left out instead of stored as empty text.
    if (!machineBinding.isEmpty())
        g_hash_table_insert(attributes.get(), const_cast<char *>("machine"), g_strdup(machineBinding.toUtf8().constData()));
    const QByteArray text = identifier.toUtf8();
    // Copies the bytes, and the store call takes no ownership of value, so it is released right
    // after that call.
    SecretValue *value = secret_value_new(text.constData(), text.size(), "text/plain");
    // GLib expects the error pointer to be null on entry.
    raw = nullptr;
    const gboolean stored = secret_service_store_sync(service.get(), &identitySchema, attributes.get(),
        SECRET_COLLECTION_DEFAULT, serviceName, value, nullptr, &raw);
    ErrorPtr storeError(raw);
    secret_value_unref(value);
    // A refusal without an error is reported as locked, so it is not mistaken for success.
    if (!stored)
        return storeError ? failureStatus(storeError.get()) : KeychainStatus::locked;
    return KeychainStatus::success;
}

int SecretServiceIdentityBackend::remove()
{
    int status = KeychainStatus::success;
    const ServicePtr service = connect(status);
    if (!service)
        return status;
    const TablePtr attributes = lookupAttributes();
    GError *raw = nullptr;
    // The returned flag is false both on error and when nothing matched, so the error alone
    // decides and an absent item counts as removed.
    secret_service_clear_sync(service.get(), &identitySchema, attributes.get(), nullptr, &raw);
    ErrorPtr error(raw);
    return error ? failureStatus(error.get()) : KeychainStatus::success;
}
