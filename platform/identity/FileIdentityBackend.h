// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "IdentityBackend.h"

// The identifier in a private file, for machines without a secret service.
// Line one holds the identifier, line two (optional) its machine binding. The
// file is created whole in one step, so a second creator finds it complete
// and adopts it; a file that cannot be read is a failure, never a reason to
// make a new identifier. Failure statuses are the system's errno values.
class FileIdentityBackend : public IdentityBackend {
public:
    explicit FileIdentityBackend(QString filePath);

    // $XDG_DATA_HOME/Pellorin/device-id.
    static QString defaultPath();

    const QString &filePath() const { return m_path; }

    KeychainReadResult read() override;
    int addExclusive(const QString &identifier, const QString &machineBinding) override;
    int remove() override;

private:
    QString m_path;
};
