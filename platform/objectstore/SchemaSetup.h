// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ObjectStoreError.h"
#include "Schema.h"
#include "platform/core/Expected.h"

class StoreConnection;

// Brings a store file to our schema, in one place: creates missing tables,
// adds columns that older files lack (rows take the declared default), makes
// the indexes and records the schema version. A file it cannot use (tables of
// some other program, a required column missing, duplicate unique keys) is
// reported as incompatibleSchema; a file of a newer major version as
// newerSchema, before anything in it is changed.
namespace SchemaSetup {

inline constexpr const char *rowIdColumn = "_pk";
inline constexpr const char *metadataTable = "_metadata";

// Returns the store's identifier (made once, kept in the file).
Expected<QString, ObjectStoreError> prepare(StoreConnection &connection, const Schema &schema);

// The table that keeps `entity`'s searched attributes folded, one row per
// row of the entity under the same row id (EntityDescription::searchedAttributes).
QString searchTableName(const EntityDescription &entity);

// The column list for SELECTs of `entity`: row id, attributes, relationships.
QString selectColumns(const EntityDescription &entity);

} // namespace SchemaSetup
