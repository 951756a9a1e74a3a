// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Where a container keeps its rows: an SQLite file, or memory only.
struct ModelConfiguration {
    QString path; // the store file; empty when in memory
    bool isStoredInMemoryOnly = false;
    bool allowsSave = true;

    static ModelConfiguration file(const QString &path) { return { path, false, true }; }
    static ModelConfiguration inMemory() { return { QString(), true, true }; }
};
