// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ArchiveTask.h"

// Describes the stored form of a task row once, on first use, and hands the same description to
// every ArchiveTask. The attributes stand in the order of ArchiveTask::Attribute, whose values the
// accessors pass, so both lists have to change together.
const EntityDescription &ArchiveTask::entityDescription()
{
    using T = AttributeType;
    static const EntityDescription description {
        QStringLiteral("ArchiveTask"),
        {
            { QStringLiteral("id"), T::text },
            { QStringLiteral("kind"), T::text },
            { QStringLiteral("state"), T::text },
            { QStringLiteral("retries"), T::integer },
            { QStringLiteral("payload"), T::bytes },
            { QStringLiteral("createdAt"), T::timestamp },
            { QStringLiteral("updatedAt"), T::timestamp },
            { QStringLiteral("errorMessage"), T::text, true },
        },
        {},
        QStringLiteral("id"),
        [] { return std::make_shared<ArchiveTask>(); },
    };
    return description;
}

ArchiveTask::ArchiveTask()
    : ModelObject(entityDescription())
{
}
