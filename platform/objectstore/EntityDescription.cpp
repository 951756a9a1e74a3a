// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EntityDescription.h"

#include <QDateTime>
#include <QStringList>

// Finds properties by exact name, giving the first match or -1, which callers must check before
// indexing, and supplies the value for a row that holds none.
int EntityDescription::attributeIndex(QStringView attribute) const
{
    for (int i = 0; i < attributes.size(); ++i)
        if (attributes[i].name == attribute)
            return i;
    return -1;
}

int EntityDescription::relationshipIndex(QStringView relationship) const
{
    for (int i = 0; i < relationships.size(); ++i)
        if (relationships[i].name == relationship)
            return i;
    return -1;
}

// A declared default wins, then null for an optional attribute, then a zero value of the type:
// without a default, an optional integer gives an invalid QVariant and a required one gives qint64
// 0.
QVariant emptyValue(const AttributeDescription &attribute)
{
    if (attribute.defaultValue.isValid())
        return attribute.defaultValue;
    if (attribute.optional)
        return {};
    switch (attribute.type) {
    case AttributeType::text:
        return QString();
    case AttributeType::integer:
        return qint64(0);
    case AttributeType::boolean:
        return false;
    case AttributeType::real:
        return 0.0;
    case AttributeType::timestamp:
        return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    case AttributeType::bytes:
        return QByteArray();
    case AttributeType::textList:
        return QStringList();
    }
    return {};
}
