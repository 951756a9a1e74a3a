// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ModelContainer.h"

#include "SchemaSetup.h"
#include "StoreConnection.h"

// Opens one connection, has SchemaSetup prepare the store on it, and hands that same connection to
// the main context. A failing step returns its error, so no container exists unless both steps
// succeeded.
Expected<std::shared_ptr<ModelContainer>, ObjectStoreError> ModelContainer::open(
    const Schema &schema, const ModelConfiguration &configuration)
{
    // didSave can cross threads as a queued call, and Qt copies queued arguments by their
    // registered type.
    qRegisterMetaType<SaveChanges>();
    qRegisterMetaType<PersistentIdentifier>();
    auto connection = StoreConnection::open(configuration);
    if (!connection)
        return unexpected(connection.error());
    auto identifier = SchemaSetup::prepare(**connection, schema);
    if (!identifier)
        return unexpected(identifier.error());
    // The connection goes into the core just for a store in memory. For a file sharedConnection
    // stays null, which is what tells makeContext to open another one.
    auto core = std::make_shared<StoreCore>(
        StoreCore { schema, configuration, *identifier, configuration.isStoredInMemoryOnly ? *connection : nullptr });
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<ModelContainer>(new ModelContainer(core, *connection));
}

ModelContainer::ModelContainer(std::shared_ptr<StoreCore> core, std::shared_ptr<StoreConnection> connection)
    : m_core(core)
    , m_mainContext(new ModelContext(core, std::move(connection), true))
{
    connect(m_mainContext.get(), &ModelContext::didSave, this, &ModelContainer::didSave);
}

ModelContainer::~ModelContainer() = default;

const Schema &ModelContainer::schema() const
{
    return m_core->schema;
}

const ModelConfiguration &ModelContainer::configuration() const
{
    return m_core->configuration;
}

QString ModelContainer::storeIdentifier() const
{
    return m_core->storeIdentifier;
}

Expected<std::unique_ptr<ModelContext>, ObjectStoreError> ModelContainer::makeContext()
{
    std::shared_ptr<StoreConnection> connection = m_core->sharedConnection;
    if (!connection) {
        auto opened = StoreConnection::open(m_core->configuration);
        if (!opened)
            return unexpected(opened.error());
        connection = *opened;
    }
    // Created on the calling thread, so as a QObject the context belongs to it, and onOwnThread
    // checks against exactly that.
    std::unique_ptr<ModelContext> context(new ModelContext(m_core, connection, false));
    // Queued onto the container's thread when the save happened elsewhere.
    connect(context.get(), &ModelContext::didSave, this, [this](const SaveChanges &changes) {
        m_mainContext->mergeChanges(changes);
        emit didSave(changes);
    });
    return context;
}
