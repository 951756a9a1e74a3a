// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ViewerMode.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("ViewerMode", source);
}

ViewerMode saved() { return {SnapshotType::html, QStringLiteral("archivebox"), text("Saved"), false}; }
ViewerMode savedReader(bool disclosure)
{
    return {SnapshotType::markdown, QStringLiteral("doc.plaintext"), text("Saved Reader"), disclosure};
}
ViewerMode reader() { return {SnapshotType::article, QStringLiteral("doc.text"), text("Reader"), false}; }
ViewerMode live() { return {SnapshotType::live, QStringLiteral("wifi"), text("Live"), false}; }

} // namespace

size_t qHash(const ViewerMode &mode, size_t seed)
{
    return qHashMulti(seed, rawValue(mode.format), mode.icon, mode.title, mode.hasDisclosure);
}

QList<ViewerMode> viewerModes(bool hasHTML, bool hasMarkdown, bool includeReader)
{
    QList<ViewerMode> modes;
    if (hasHTML) {
        modes.append(saved());
        if (hasMarkdown) {
            modes.append(savedReader(true));
            if (includeReader)
                modes.append(reader());
        } else {
            modes.append(reader());
        }
    } else if (hasMarkdown) {
        modes.append(savedReader(false));
    } else {
        modes.append(reader());
    }
    modes.append(live());
    return modes;
}
