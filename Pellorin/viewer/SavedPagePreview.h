// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The preview of a saved page, shown at ".preview_temp.html" beside it (the
// file itself is kept in this device's cache, never in the item folder): the
// page prepared for the offline view (translation turned off, its own security policy gone,
// its scripts gone unless they may run, a charset and a base address naming
// the preview itself), led by one signature line that lets a later load reuse it.
// Every function here is pure file and text work, callable from any thread.
namespace SavedPagePreview {

inline constexpr const char *fileName = ".preview_temp.html";

// "<!--pel-preview:v3:scripts=on|off:dir=<fnv1a32 of the folder's path>-->\n".
// The folder is part of it so that a copy moved elsewhere is rebuilt. v3
// previews keep relative asset paths (shown at the item's address); a v2
// preview named files by absolute path and is never reused.
QByteArray previewSignature(bool scriptsEnabled, const QString &folder);

// True only when the preview is strictly newer than the page and begins with
// the signature for the same script setting and the preview's own folder.
// Reads two sets of attributes and at most 64 bytes; any failure means false.
bool isPreviewCacheValid(const QString &previewFile, const QString &pageFile, bool scriptsEnabled);

// The whole preview text, signature first. Scripts are stripped (and a
// blocking policy added) only when the page has scripts and they may not run.
QString buildPreviewHTML(const QString &pageText, const QString &itemFolder, bool hasScripts,
                         const QString &previewFile, bool scriptsEnabled);

} // namespace SavedPagePreview
