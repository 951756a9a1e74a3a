// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

#include <memory>

// The full-text index as the shell uses it: opened at a library's search database.
class SearchIndexService
{
public:
    // Corlith's index of the process.
    static std::shared_ptr<SearchIndexService> corlith();

    virtual ~SearchIndexService() = default;

    virtual Expected<bool, QString> open(const QString &databasePath) = 0;
};
