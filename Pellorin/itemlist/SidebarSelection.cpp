// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/SidebarSelection.h"

#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Converts a sidebar selection to JSON and back, keeps it in the settings, and checks folder paths
// against the library on disk. encode and decode share the case keys returned here, and a filter
// travels as its raw value while the other kinds carry their payload text. decode judges only the
// form of the data, so a folder that no longer exists still decodes. Whether a stored folder is
// still there is a separate question, which removePersistedIfStale puts to
// isDirectoryInsideLibrary.
const char *caseKey(SidebarSelection::Kind kind)
{
    switch (kind) {
    case SidebarSelection::Kind::filter:
        return "filter";
    case SidebarSelection::Kind::collection:
        return "collection";
    case SidebarSelection::Kind::smartCollection:
        return "smartCollection";
    case SidebarSelection::Kind::archivFolder:
        return "archivFolder";
    }
    return "";
}

// decode looks for these kinds only, so one left out here could be written but not read back.
constexpr SidebarSelection::Kind allKinds[] = {SidebarSelection::Kind::filter, SidebarSelection::Kind::collection,
                                               SidebarSelection::Kind::smartCollection,
                                               SidebarSelection::Kind::archivFolder};

} // namespace

QString SidebarSelection::displayTitle() const
{
    switch (m_kind) {
    case Kind::filter:
        return title(m_filter);
    case Kind::collection:
    case Kind::archivFolder: {
        QString path = m_payload;
        // A trailing slash would make the last section empty: "/lib/Art/" is first cut to
        // "/lib/Art" and then gives "Art". The size check keeps a lone "/" from being cut to
        // nothing.
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path.section(QLatin1Char('/'), -1);
    }
    case Kind::smartCollection:
        return QCoreApplication::translate("SidebarSelection", "Collection: %1").arg(m_payload);
    }
    return {};
}

QByteArray SidebarSelection::encode() const
{
    // A filter selection has an empty payload, so its text has to come from the filter itself.
    const QString value = m_kind == Kind::filter ? rawValue(m_filter) : m_payload;
    // The unread filter becomes {"filter":{"_0":"Unread"}}.
    const QJsonObject inner{{QStringLiteral("_0"), value}};
    const QJsonObject outer{{QString::fromLatin1(caseKey(m_kind)), inner}};
    // The stored form escapes "/" as the earlier writer did; "/" only ever
    // occurs inside strings here, so the replacement cannot touch the structure.
    return QJsonDocument(outer).toJson(QJsonDocument::Compact).replace("/", "\\/");
}

std::optional<SidebarSelection> SidebarSelection::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    std::optional<Kind> found;
    // The scan goes on after the first hit, because a second known key makes the whole value
    // invalid.
    for (Kind kind : allKinds) {
        if (!object.contains(QString::fromLatin1(caseKey(kind))))
            continue;
        if (found) // "Invalid number of keys found, expected one."
            return std::nullopt;
        found = kind;
    }
    if (!found)
        return std::nullopt;
    const QJsonValue inner = object.value(QString::fromLatin1(caseKey(*found)));
    if (!inner.isObject())
        return std::nullopt;
    // A missing "_0" yields an undefined value, which the string check below rejects along with
    // numbers and objects.
    const QJsonValue value = inner.toObject().value(QStringLiteral("_0"));
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // Only the filter text can still fail here; the other kinds take any string, even an empty
    // one.
    switch (*found) {
    case Kind::filter:
        if (const auto filter = sidebarFilterFromRawValue(text))
            return SidebarSelection::filter(*filter);
        return std::nullopt;
    case Kind::collection:
        return collection(text);
    case Kind::smartCollection:
        return smartCollection(text);
    case Kind::archivFolder:
        return archivFolder(text);
    }
    return std::nullopt;
}

std::optional<SidebarSelection> SidebarSelection::loadPersisted(Settings &settings)
{
    const QVariant stored = settings.value(QString::fromLatin1(settingsKey));
    if (!stored.isValid() || stored.isNull())
        return std::nullopt;
    return decode(stored.toByteArray());
}

std::optional<SidebarSelection> SidebarSelection::loadPersisted()
{
    return loadPersisted(Settings::shared());
}

// With no selection the entry stored earlier stays in place, so the last choice survives a
// deselection.
void SidebarSelection::persist(const std::optional<SidebarSelection> &selection, Settings &settings)
{
    if (selection)
        settings.setValue(QString::fromLatin1(settingsKey), selection->encode());
}

void SidebarSelection::removePersistedIfStale(const std::optional<QString> &libraryRoot, Settings &settings)
{
    const auto stored = loadPersisted(settings);
    // Stored filters and smart collections are kept, as is an entry that cannot be decoded, since
    // it loads as none.
    if (!stored || (stored->kind() != Kind::collection && stored->kind() != Kind::archivFolder))
        return;
    if (!isDirectoryInsideLibrary(stored->payload(), libraryRoot))
        settings.remove(QString::fromLatin1(settingsKey));
}

size_t qHash(const SidebarSelection &selection, size_t seed)
{
    // Covers the same three fields as operator==, so equal selections hash alike.
    return qHashMulti(seed, int(selection.kind()), int(selection.filterValue()), selection.payload());
}

bool isDirectoryInsideLibrary(const QString &path, const std::optional<QString> &libraryRoot)
{
    if (!libraryRoot || libraryRoot->isEmpty() || path.isEmpty())
        return false;
    QString root = QDir::cleanPath(*libraryRoot);
    // The closing slash makes the prefix test stop at a folder boundary: "/lib/" matches
    // "/lib/Art" but not "/library2".
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString candidate = QDir::cleanPath(path);
    // Cleaning drops a trailing slash, so the library folder itself already fails the prefix test;
    // the size check matters when the root is "/" and the path is "/" too.
    if (!candidate.startsWith(root) || candidate.size() == root.size())
        return false;
    return QFileInfo(candidate).isDir();
}

bool hasArchivFolder(const std::optional<QString> &libraryRoot)
{
    if (!libraryRoot || libraryRoot->isEmpty())
        return false;
    return QFileInfo(QDir::cleanPath(*libraryRoot) + QStringLiteral("/Archiv")).isDir();
}
