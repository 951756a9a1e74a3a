// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/InterruptedCapture.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>

// Finds what an earlier run of the same order left behind, using the order's uuid as the only key.
// The store is asked first, then the folders on disk; an empty Left means there is nothing to
// resume. A folder that cannot be matched to its meta.json is moved to the trash on the way.
InterruptedCapture::InterruptedCapture(FileStructureManager &layout)
    : m_layout(layout)
{
}

InterruptedCapture::Left InterruptedCapture::find(
    const CaptureRequest &request, const QString &destination, ModelContext &context)
{
    if (!request.itemUUID)
        return {};
    const QString uuid = *request.itemUUID;
    // A failed fetch counts like an empty one, so the folder search below still gets its turn.
    if (auto stored = context.fetch(FetchDescriptor<Item> { Item::Key::uuid == uuid }); stored && !stored->empty())
        return { stored->front(), std::nullopt, {} };

    const auto root = m_layout.libraryRootURL();
    if (!root)
        return {};
    const auto parent = SafePath::confine(*root, QStringLiteral("Archiv/") + destination);
    if (!parent)
        return {};
    // Item folders end in "__<uuid>"; the run cannot have put this one anywhere else.
    const QString ending = QStringLiteral("__") + uuid;
    QString folder;
    for (const QFileInfo &entry :
        QDir(*parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden)) {
        // The uuid is compared without regard to case here and in meta.json below; the first match
        // ends the search.
        if (entry.fileName().endsWith(ending, Qt::CaseInsensitive)) {
            folder = entry.absoluteFilePath();
            break;
        }
    }
    if (folder.isEmpty())
        return {};

    // meta.json is the last file the run writes: with it, the folder is whole.
    const auto bytes = readWholeFile(QDir(folder).filePath(QStringLiteral("meta.json")));
    const auto meta = bytes ? ItemMeta::decode(*bytes) : unexpected(bytes.error());
    // A null storedItem beside a filled writtenMeta tells the caller that the files exist but the
    // store found no item.
    if (meta && meta->uuid.compare(uuid, Qt::CaseInsensitive) == 0)
        return { nullptr, *meta, folder };

    const QString reason = meta ? QStringLiteral("its meta.json names another item") : meta.error();
    if (auto trashed = m_layout.moveToTrash(folder, uuid); trashed)
        Log::cleanup(QStringLiteral("Moved the half-written folder of an interrupted capture of %1 to the trash (%2)")
                         .arg(Log::redactedURL(request.url), reason));
    else
        Log::warning(QStringLiteral("Could not move the half-written folder %1 to the trash: %2")
                         .arg(folder, trashed.error().message()));
    // Reached whether or not the move worked, so a failed move is logged but does not stop the
    // order.
    return {};
}
