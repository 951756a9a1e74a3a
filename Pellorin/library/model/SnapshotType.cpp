// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/SnapshotType.h"

#include "Pellorin/library/model/RawValueEnum.h"

// Ties each snapshot type to the text it is stored and sent as, and builds the JSON and hash forms
// on that text. Reading goes through allSnapshotTypes(), so a new type needs both a case here and
// an entry in that list. Changing a text would cut off data already written with it.
QString rawValue(SnapshotType type)
{
    switch (type) {
    case SnapshotType::article:
        return QStringLiteral("article");
    case SnapshotType::html:
        return QStringLiteral("html");
    case SnapshotType::pdf:
        return QStringLiteral("pdf");
    case SnapshotType::screenshot:
        return QStringLiteral("screenshot");
    case SnapshotType::mhtml:
        return QStringLiteral("mhtml");
    case SnapshotType::webarchive:
        return QStringLiteral("webarchive");
    case SnapshotType::live:
        return QStringLiteral("live");
    case SnapshotType::info:
        return QStringLiteral("info");
    case SnapshotType::markdown:
        return QStringLiteral("markdown");
    }
    // Reached only by a value outside the declared cases; having no default lets compilers warn
    // about a forgotten one.
    return {};
}

const QList<SnapshotType> &allSnapshotTypes()
{
    static const QList<SnapshotType> all { SnapshotType::article, SnapshotType::html, SnapshotType::pdf,
        SnapshotType::screenshot, SnapshotType::mhtml, SnapshotType::webarchive, SnapshotType::live, SnapshotType::info,
        SnapshotType::markdown };
    return all;
}

std::optional<SnapshotType> snapshotTypeFromRawValue(QStringView raw)
{
    return enumFromRawValue(raw, allSnapshotTypes());
}

QJsonValue encodeSnapshotType(SnapshotType type)
{
    return rawValue(type);
}

std::optional<SnapshotType> decodeSnapshotType(const QJsonValue &value)
{
    return enumFromJson(value, allSnapshotTypes());
}

size_t qHash(SnapshotType type, size_t seed)
{
    // Hashing goes through the raw text, so equal types hash alike for the same seed.
    return hashOfRawValue(type, seed);
}
