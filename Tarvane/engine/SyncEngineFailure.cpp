// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncEngineFailure.h"

#include <algorithm>

// Carries any failure of the engine as one value: a variant holding one alternative at a time. The
// constructors wrap error types of other parts, while the named factories make the cases that have
// no such type. Callers ask by kind or take out the typed error, and get false, 0 or nullopt when
// another alternative is held; message() gives a text for each.
SyncEngineFailure::SyncEngineFailure(SyncEngineError error)
    : m_detail(std::move(error))
{
}

SyncEngineFailure::SyncEngineFailure(TransportError error)
    : m_detail(std::move(error))
{
}

SyncEngineFailure::SyncEngineFailure(RemotePath::ValidationError error)
    : m_detail(std::move(error))
{
}

SyncEngineFailure::SyncEngineFailure(ItemPackagerError error)
    : m_detail(std::move(error))
{
}

SyncEngineFailure SyncEngineFailure::file(QString message)
{
    return SyncEngineFailure(Detail(FileFailure { std::move(message) }));
}

SyncEngineFailure SyncEngineFailure::cancelled()
{
    return SyncEngineFailure(Detail(Cancelled {}));
}

SyncEngineFailure SyncEngineFailure::invalidArgument(QString message)
{
    return SyncEngineFailure(Detail(InvalidArgument { std::move(message) }));
}

SyncEngineFailure SyncEngineFailure::noSpace(QString detail, qint64 neededBytes)
{
    // A negative size is stored as 0: -1 becomes 0, 4096 stays 4096.
    return SyncEngineFailure(Detail(NoSpace { std::move(detail), std::max<qint64>(0, neededBytes) }));
}

SyncEngineFailure::Source SyncEngineFailure::source() const
{
    // The variant's index is used as the enum value, so Source must list its values in the order
    // of Detail's alternatives. A type inserted in one has to go to the same place in the other.
    return static_cast<Source>(m_detail.index());
}

bool SyncEngineFailure::isJournalEpochChanged() const
{
    const auto *error = std::get_if<SyncEngineError>(&m_detail);
    return error && error->kind() == SyncEngineError::Kind::journalEpochChanged;
}

bool SyncEngineFailure::isCancelled() const
{
    // A cancellation comes either as the engine's own or as a transport error of that kind;
    // source() still tells the two apart.
    if (std::holds_alternative<Cancelled>(m_detail))
        return true;
    const auto *error = std::get_if<TransportError>(&m_detail);
    return error && error->kind() == TransportError::Kind::cancelled;
}

bool SyncEngineFailure::isNoSpace() const
{
    if (std::holds_alternative<NoSpace>(m_detail))
        return true;
    const auto *error = std::get_if<TransportError>(&m_detail);
    return error && error->kind() == TransportError::Kind::noSpace;
}

qint64 SyncEngineFailure::neededBytes() const
{
    // A transport error can make isNoSpace() true and still give 0 here, as it is not a NoSpace.
    // So 0 means no known amount, not that nothing is needed.
    const auto *failure = std::get_if<NoSpace>(&m_detail);
    return failure ? failure->neededBytes : 0;
}

std::optional<SyncEngineError> SyncEngineFailure::engineError() const
{
    if (const auto *error = std::get_if<SyncEngineError>(&m_detail))
        return *error;
    return std::nullopt;
}

std::optional<TransportError> SyncEngineFailure::transportError() const
{
    if (const auto *error = std::get_if<TransportError>(&m_detail))
        return *error;
    return std::nullopt;
}

std::optional<RemotePath::ValidationError> SyncEngineFailure::pathError() const
{
    if (const auto *error = std::get_if<RemotePath::ValidationError>(&m_detail))
        return *error;
    return std::nullopt;
}

std::optional<ItemPackagerError> SyncEngineFailure::packerError() const
{
    if (const auto *error = std::get_if<ItemPackagerError>(&m_detail))
        return *error;
    return std::nullopt;
}

QString SyncEngineFailure::message() const
{
    // std::visit needs a matching overload for each alternative, so a new one without its text
    // here does not compile.
    struct Describe {
        QString operator()(const SyncEngineError &error) const { return error.message(); }
        QString operator()(const TransportError &error) const { return error.message(); }
        QString operator()(const RemotePath::ValidationError &error) const
        {
            return QStringLiteral("invalid remote path: ") + error.message();
        }
        QString operator()(const ItemPackagerError &error) const { return error.message(); }
        QString operator()(const FileFailure &failure) const { return failure.message; }
        QString operator()(const Cancelled &) const { return QStringLiteral("cancelled"); }
        QString operator()(const InvalidArgument &failure) const { return failure.message; }
        QString operator()(const NoSpace &failure) const { return QStringLiteral("no space: ") + failure.detail; }
    };
    return std::visit(Describe {}, m_detail);
}
