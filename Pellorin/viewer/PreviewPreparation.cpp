// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/PreviewPreparation.h"

#include <QCoreApplication>

#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/viewer/HeadPatches.h"
#include "Pellorin/viewer/SavedPagePreview.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QStringDecoder>

#include <optional>

namespace {

// Larger page files are shown as they are rather than read whole into memory.
constexpr qint64 maxPageBytes = 512LL * 1024 * 1024;

// Returns the whole file as text, or nothing with the reason in `error`. The stateless decoder
// also treats a character cut off at the end of the file as an error instead of waiting for more
// bytes.
std::optional<QString> readUtf8(const QString &path, QString &error)
{
    const auto bytes = readWholeFile(path, maxPageBytes);
    if (!bytes) {
        error = bytes.error();
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    // decode() works lazily: the bytes are converted when the QString is made, so hasError() means
    // something only after that line.
    if (decoder.hasError()) {
        error = QCoreApplication::translate("PreviewPreparation", "The page file is not UTF-8 text: %1").arg(path);
        return std::nullopt;
    }
    return text;
}

} // namespace

// Tries the cheapest complete answer first: native unpacking, then the page's own expansion, then
// the text as a plain page. Whatever cannot be read or written ends in the original file being
// shown, with the reason logged.
PreviewPreparationOutcome preparePreview(const QString &pageFile, const QString &itemFolder,
                                         const QString &previewFile, bool hasScripts, bool scriptsEnabled)
{
    QString error;
    const std::optional<QString> text = readUtf8(pageFile, error);
    if (text) {
        // If writing the expanded text fails, control falls through to the marker test below,
        // which looks at the original text again and not at the expanded one.
        if (const std::optional<QString> expanded = unpackCompressedSnapshot(*text)) {
            const auto written = writePreview(*expanded, itemFolder, previewFile, hasScripts, scriptsEnabled);
            if (written)
                return PreviewPreparationOutcome::previewReady;
            Log::warning(QStringLiteral("SavedWebView: Failed to write native preview, falling back to bridge: ")
                         + written.error());
        }
        // This has to follow the native attempt; tested earlier, it would send pages the unpacker
        // can handle to the slower route as well.
        if (text->contains(QLatin1String("fflate.gunzipSync"))) {
            // The page expands itself, off screen; the caller builds the preview from what it gives.
            return PreviewPreparationOutcome::needsExpansion;
        }
        const auto written = writePreview(*text, itemFolder, previewFile, hasScripts, scriptsEnabled);
        if (written)
            return PreviewPreparationOutcome::previewReady;
        // `error` now holds the write failure; had reading failed it would hold that reason, so
        // the one warning below serves both.
        error = written.error();
    }
    Log::warning(QStringLiteral("SavedWebView: Failed to prepare HTML, falling back to loadFileURL: ") + error);
    return PreviewPreparationOutcome::loadOriginalDirectly;
}

Expected<bool, QString> writePreview(const QString &pageText, const QString &itemFolder, const QString &previewFile,
                                     bool hasScripts, bool scriptsEnabled)
{
    const QString preview =
        SavedPagePreview::buildPreviewHTML(pageText, itemFolder, hasScripts, previewFile, scriptsEnabled);
    return writeFileAtomically(previewFile, preview.toUtf8());
}
