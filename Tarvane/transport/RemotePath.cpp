// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RemotePath.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Turns lists of strings into checked relative paths. make() passes each component through check()
// and then limits the joined length; appending() and the fixed journal paths go through it too.
// parent() skips the checks, since a valid path stays valid when its last component is dropped.
// safeComponent() takes the other way and rewrites arbitrary text until it fits the component
// rules.
constexpr qsizetype maxComponentLength = 128;
// Counts the separators too: three components of 126 characters join to 378 + 2 = 380 and fit, one
// character more does not.
constexpr qsizetype maxPathLength = 380;

// Returns nothing when the component fits. Emptiness is tested first because the pattern would
// otherwise report it as invalid characters.
std::optional<RemotePath::ValidationError> check(const QString &component)
{
    using Kind = RemotePath::ValidationError::Kind;
    // The pattern caps the length itself, so an over-long component of
    // allowed characters is reported as invalid characters.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9][a-z0-9._-]{0,127}$"));
    if (component.isEmpty())
        return RemotePath::ValidationError(Kind::emptyComponent);
    if (!pattern.match(component).hasMatch())
        return RemotePath::ValidationError(Kind::invalidCharacters, component);
    if (component.size() > maxComponentLength)
        return RemotePath::ValidationError(Kind::componentTooLong, component);
    return std::nullopt;
}

// Both parts must pass validation, as the result is unwrapped without looking at the error.
RemotePath fixed(const char *first, const char *second)
{
    return RemotePath::make({ QString::fromLatin1(first), QString::fromLatin1(second) }).value();
}

} // namespace

QString RemotePath::ValidationError::message() const
{
    switch (m_kind) {
    case Kind::invalidCharacters:
        return QStringLiteral("invalidCharacters(\"%1\")").arg(m_component);
    case Kind::componentTooLong:
        return QStringLiteral("componentTooLong(\"%1\")").arg(m_component);
    case Kind::emptyComponent:
        return QStringLiteral("emptyComponent");
    case Kind::pathTooLong:
        return QStringLiteral("pathTooLong");
    }
    return {};
}

// Stops at the first bad component. An empty list passes and gives the root.
Expected<RemotePath, RemotePath::ValidationError> RemotePath::make(const QStringList &components)
{
    for (const QString &component : components) {
        if (auto problem = check(component))
            return unexpected(*problem);
    }
    if (components.join(QLatin1Char('/')).size() > maxPathLength)
        return unexpected(ValidationError(ValidationError::Kind::pathTooLong));
    return RemotePath(components);
}

// Validates the whole new path again, since a valid component can still push the joined length
// over the limit.
Expected<RemotePath, RemotePath::ValidationError> RemotePath::appending(const QString &component) const
{
    return make(m_components + QStringList { component });
}

std::optional<RemotePath> RemotePath::parent() const
{
    if (m_components.size() < 2)
        return std::nullopt;
    return RemotePath(m_components.mid(0, m_components.size() - 1));
}

// Escapes first, then repairs the start, then cuts. "Ab c" becomes "_uab_x20c", and as "_" may not
// begin a component, the result is "e_uab_x20c".
QString RemotePath::safeComponent(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    QString result;
    // Works on UTF-8 bytes, so one character may give several escapes: "é" becomes "_xc3_xa9".
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_') {
            result += QLatin1Char(c);
        } else if (byte >= 'A' && byte <= 'Z') {
            result += QLatin1String("_u") + QLatin1Char(static_cast<char>(byte - 'A' + 'a'));
        } else {
            result += QLatin1String("_x") + QLatin1Char(hex[byte >> 4]) + QLatin1Char(hex[byte & 0xF]);
        }
    }
    if (result.isEmpty())
        result = QStringLiteral("empty");
    const QChar first = result.at(0);
    if (!((first >= QLatin1Char('a') && first <= QLatin1Char('z'))
            || (first >= QLatin1Char('0') && first <= QLatin1Char('9'))))
        result.prepend(QLatin1Char('e'));
    // Cutting last keeps the repaired first character. A cut inside an escape still leaves allowed
    // characters.
    return result.left(64);
}

size_t qHash(const RemotePath &path, size_t seed) noexcept
{
    return qHashMulti(seed, path.components().size(), qHashRange(path.components().begin(), path.components().end()));
}

namespace JournalPaths {
RemotePath ops()
{
    return fixed("syncv1", "ops");
}
RemotePath payloads()
{
    return fixed("syncv1", "payloads");
}
RemotePath acks()
{
    return fixed("syncv1", "acks");
}
RemotePath devices()
{
    return fixed("syncv1", "devices");
}
RemotePath epochFile()
{
    return fixed("syncv1", "epoch.json");
}
} // namespace JournalPaths
