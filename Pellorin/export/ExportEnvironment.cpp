// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/ExportEnvironment.h"

// Hands out one process-wide environment, created with default values on the first call.
std::shared_ptr<ExportEnvironment> ExportEnvironment::shared()
{
    static const auto environment = std::make_shared<ExportEnvironment>();
    return environment;
}
