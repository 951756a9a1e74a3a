// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

// A validated relative location under a transport's root. Components are
// lower-case ASCII letters, digits, ".", "_" and "-", begin with a letter or
// digit and have at most 128 characters; the joined path is under 381.
// Nothing else can be built, so a path from outside can never climb out of the
// root or hide a file.
class RemotePath {
public:
    class ValidationError {
    public:
        enum class Kind { invalidCharacters, componentTooLong, emptyComponent, pathTooLong };

        ValidationError(Kind kind, QString component = {})
            : m_kind(kind)
            , m_component(std::move(component))
        {
        }
        Kind kind() const { return m_kind; }
        const QString &component() const { return m_component; }
        // "invalidCharacters(\"Ops\")", "pathTooLong".
        QString message() const;
        friend bool operator==(const ValidationError &, const ValidationError &) = default;

    private:
        Kind m_kind;
        QString m_component;
    };

    // The root itself.
    RemotePath() = default;

    static Expected<RemotePath, ValidationError> make(const QStringList &components);
    Expected<RemotePath, ValidationError> appending(const QString &component) const;
    // None for the root and for one-component paths.
    std::optional<RemotePath> parent() const;

    const QStringList &components() const { return m_components; }
    bool isRoot() const { return m_components.isEmpty(); }
    QString lastComponent() const { return m_components.isEmpty() ? QString() : m_components.last(); }
    // The components joined with "/"; empty for the root.
    QString description() const { return m_components.join(QLatin1Char('/')); }

    // Any text turned into a valid component (escaped, at most 64 characters).
    static QString safeComponent(const QString &text);

    friend bool operator==(const RemotePath &, const RemotePath &) = default;

private:
    explicit RemotePath(QStringList components)
        : m_components(std::move(components))
    {
    }
    QStringList m_components;
};

size_t qHash(const RemotePath &path, size_t seed = 0) noexcept;

// The journal's layout under a transport root.
namespace JournalPaths {
RemotePath ops(); // "syncv1/ops"
RemotePath payloads(); // "syncv1/payloads"
RemotePath acks(); // "syncv1/acks"
RemotePath devices(); // "syncv1/devices"
RemotePath epochFile(); // "syncv1/epoch.json"
} // namespace JournalPaths
