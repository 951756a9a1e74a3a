// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QStringView>

// Files that viewers of earlier versions generated inside an item folder
// (the reader document, the saved page's preview, the Markdown page). They
// are this device's caches, never content: a copy that came from elsewhere
// could say anything, so none travels in a sync payload or a backup, and one
// that arrives is dropped. The viewers now keep their caches in the
// program's cache folder.
namespace LocalCacheFiles {

inline bool isLocalCache(QStringView fileName)
{
    return fileName == QLatin1StringView(".reader_temp.html") || fileName == QLatin1StringView(".preview_temp.html")
        || fileName == QLatin1StringView(".markdown_reader_temp.html");
}

} // namespace LocalCacheFiles
