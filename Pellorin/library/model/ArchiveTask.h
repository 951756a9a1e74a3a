// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/TaskKind.h"
#include "Pellorin/library/model/TaskState.h"
#include "platform/objectstore/ModelObject.h"
#include "platform/objectstore/Predicate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// A background-task row the schema keeps; nothing makes, runs or changes
// these, but a store holding them opens and keeps them.
class ArchiveTask : public ModelObject {
public:
    // These are positions in the attribute list of entityDescription(), counted from 0:
    // retriesAttribute is 3 and "retries" is the fourth entry there. Adding or moving a name in
    // only one of the two places makes the accessors reach the wrong attribute.
    enum Attribute {
        idAttribute,
        kindAttribute,
        stateAttribute,
        retriesAttribute,
        payloadAttribute,
        createdAtAttribute,
        updatedAtAttribute,
        errorMessageAttribute,
    };
    // The same attributes by stored name, each with its value type. Name and type have to agree
    // with entityDescription(), as qint64 does with the integer attribute "retries".
    struct Key {
        static constexpr AttributeKey<QString> id { "id" };
        static constexpr AttributeKey<QString> kind { "kind" };
        static constexpr AttributeKey<QString> state { "state" };
        static constexpr AttributeKey<qint64> retries { "retries" };
        static constexpr AttributeKey<QByteArray> payload { "payload" };
        static constexpr AttributeKey<QDateTime> createdAt { "createdAt" };
        static constexpr AttributeKey<QDateTime> updatedAt { "updatedAt" };
        static constexpr AttributeKey<QString> errorMessage { "errorMessage" };
    };

    static const EntityDescription &entityDescription();

    ArchiveTask(); // materialising: no error message

    QString id() const { return textValue(idAttribute); }
    void setId(const QString &v) { setValue(idAttribute, v); }
    // Absent when the stored raw value names no case.
    std::optional<TaskKind> kind() const { return taskKindFromRawValue(textValue(kindAttribute)); }
    // The case is stored as its raw value, the text that kind() turns back into a case, so
    // changing a raw value makes rows already stored unreadable as that case.
    void setKind(TaskKind v) { setValue(kindAttribute, rawValue(v)); }
    // Works like kind(): a stored text that names no TaskState gives nothing, so check the result
    // before using it.
    std::optional<TaskState> state() const { return taskStateFromRawValue(textValue(stateAttribute)); }
    void setState(TaskState v) { setValue(stateAttribute, rawValue(v)); }
    qint64 retries() const { return integerValue(retriesAttribute); }
    void setRetries(qint64 v) { setValue(retriesAttribute, v); }
    QByteArray payload() const { return bytesValue(payloadAttribute); }
    void setPayload(const QByteArray &v) { setValue(payloadAttribute, v); }
    QDateTime createdAt() const { return timestampValue(createdAtAttribute); }
    void setCreatedAt(const QDateTime &v) { setValue(createdAtAttribute, v); }
    QDateTime updatedAt() const { return timestampValue(updatedAtAttribute); }
    void setUpdatedAt(const QDateTime &v) { setValue(updatedAtAttribute, v); }
    // The one attribute the description marks with a trailing `true`, and the one whose accessors
    // take and give an optional: nothing stands for no message.
    std::optional<QString> errorMessage() const { return optionalTextValue(errorMessageAttribute); }
    void setErrorMessage(const std::optional<QString> &v) { setOptionalTextValue(errorMessageAttribute, v); }
};
