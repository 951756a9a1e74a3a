// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

// The full-text index as the shell uses it: opened at a library's search database.
class SearchIndexService
{
public:
    virtual ~SearchIndexService() = default;

    virtual Expected<bool, QString> open(const QString &databasePath) = 0;
};
