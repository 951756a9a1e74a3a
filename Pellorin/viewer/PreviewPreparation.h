// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

// How the saved-page view shows a page after preparing it.
enum class PreviewPreparationOutcome {
    previewReady,         // the preview file holds the prepared page
    needsExpansion,       // a compressed page the native unpacker refused: expand it off screen
    loadOriginalDirectly, // show the page file itself
};

// Reads the page, expands a compressed page natively where it can, and writes
// the preview file (atomically). File work only: runs off the main thread.
// A compressed page that needs its own script to expand is left to the caller.
PreviewPreparationOutcome preparePreview(const QString &pageFile, const QString &itemFolder,
                                         const QString &previewFile, bool hasScripts, bool scriptsEnabled);

// Builds the preview of a page text and writes it to the preview file atomically.
Expected<bool, QString> writePreview(const QString &pageText, const QString &itemFolder, const QString &previewFile,
                                     bool hasScripts, bool scriptsEnabled);
