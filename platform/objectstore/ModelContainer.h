// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ModelConfiguration.h"
#include "ModelContext.h"
#include "ObjectStoreError.h"
#include "SaveChanges.h"
#include "Schema.h"
#include "platform/core/Expected.h"

#include <QObject>

#include <memory>

struct StoreCore;

// An open store: a file brought to the schema (or a store in memory), the main
// context for the thread that opened it, and contexts for other threads. The
// container lives on the main thread and reports every context's saves there.
class ModelContainer : public QObject {
    Q_OBJECT
public:
    static Expected<std::shared_ptr<ModelContainer>, ObjectStoreError> open(
        const Schema &schema, const ModelConfiguration &configuration);
    ~ModelContainer() override;

    const Schema &schema() const;
    const ModelConfiguration &configuration() const;
    QString storeIdentifier() const;

    // The context of the thread that opened the container.
    ModelContext &mainContext() const { return *m_mainContext; }
    // A context for the calling thread, with a connection of its own (a store
    // in memory shares its one connection). Use and destroy it on that thread.
    Expected<std::unique_ptr<ModelContext>, ObjectStoreError> makeContext();

signals:
    // After any context of this container saved, on the container's thread.
    // The main context has merged the changes by the time this is emitted.
    void didSave(const SaveChanges &changes);

private:
    ModelContainer(std::shared_ptr<StoreCore> core, std::shared_ptr<StoreConnection> connection);
    std::shared_ptr<StoreCore> m_core;
    std::unique_ptr<ModelContext> m_mainContext;
};
