// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ViewerMode.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The modes' names, under one translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ViewerMode)
};

// Each call builds the segment anew, so its title is translated with the translators installed at
// that time.
ViewerMode saved() { return {SnapshotType::html, QStringLiteral("archivebox"), Texts::tr("Saved"), false}; }
ViewerMode savedReader(bool disclosure)
{
    return {SnapshotType::markdown, QStringLiteral("doc.plaintext"), Texts::tr("Saved Reader"), disclosure};
}
ViewerMode reader() { return {SnapshotType::article, QStringLiteral("doc.text"), Texts::tr("Reader"), false}; }
ViewerMode live() { return {SnapshotType::live, QStringLiteral("wifi"), Texts::tr("Live"), false}; }

} // namespace

size_t qHash(const ViewerMode &mode, size_t seed)
{
    // Covers the same four fields that the defaulted operator== compares, so equal modes have
    // equal hashes.
    return qHashMulti(seed, rawValue(mode.format), mode.icon, mode.title, mode.hasDisclosure);
}

// With both versions and includeReader false the list is Saved, Saved Reader, Live; with true,
// Reader comes in before Live. With neither version it is Reader, Live.
QList<ViewerMode> viewerModes(bool hasHTML, bool hasMarkdown, bool includeReader)
{
    QList<ViewerMode> modes;
    if (hasHTML) {
        modes.append(saved());
        if (hasMarkdown) {
            // Only this case sets the disclosure, since only here can Reader be hidden.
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
