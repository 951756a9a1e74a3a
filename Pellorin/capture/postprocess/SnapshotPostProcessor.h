// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureImageMode.h"
#include "Pellorin/capture/pipeline/CaptureImageStats.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

// One resource file of a capture, written into the page's resource folder.
struct SnapshotResourceFile {
    QString filename;
    QByteArray data;
};

// The fixed chain that turns the serialiser's HTML into the saved page: shared
// style sheets, image removal and extraction, text repairs, lazy-image
// promotion and hydration, the file list, image statistics and the indexable
// text. It cannot fail. Whole-page transforms that other parts of the capture
// provide come in as `Steps`; a step left empty is skipped.
class SnapshotPostProcessor
{
public:
    struct ImageExtraction {
        QString html;
        QList<SnapshotResourceFile> images;
    };

    struct Steps {
        // Run off the main thread, one at a time.
        std::function<QString(const QString &html, int minimumSizeKB)> removeImages;
        std::function<ImageExtraction(const QString &html, const QString &folderName, int minimumSizeKB, int firstFileNumber)>
            extractImages;
        // Run on the calling thread.
        std::function<QString(const QString &html)> removeConsentWallAndScrollLock;
        std::function<QCoro::Task<QString>(QString html, QString pageURL)> hydrateLazyImages;
        std::function<void(const QString &text)> progress;
        std::function<void()> postProcessingStarted;
        std::function<void(const QString &line)> trace;
        // Asked after every step that waits; true ends the chain early.
        std::function<bool()> cancelled;
    };

    struct Input {
        QString html;
        QString urlString;
        CaptureImageMode imageMode = CaptureImageMode::separate;
        bool removeImages = false;
        int removeImagesMinSizeKB = 0;
        bool compressArchive = false;
        QString strategy;
        QString engine;
        bool removeHiddenElements = false;
        bool collapseEmptyAdSlots = true;
        bool animationProbeFoundHiddenContent = false;
        int pageImages = 0;    // the initial image probe's total
        int visibleImages = 0; // the initial probe's visible images
    };

    struct Output {
        QString html;
        QList<SnapshotResourceFile> files; // images, then shared sheets
        std::optional<QString> folderName; // only when there are files
        QString indexableHTML;
        CaptureImageStats stats;
        QList<std::pair<QString, double>> phaseTimings; // (phase, seconds)
        bool cancelled = false; // the chain stopped early; nothing of it may be saved
    };

    static constexpr qsizetype indexableCharacterLimit = 2'000'000;

    static QCoro::Task<Output> run(Input input, Steps steps);

    // The synchronous text repairs (meta charset, "<script>undefined", the
    // consent wall, the three saved-page styles, CSP meta elements), in order.
    static QString repairText(const QString &html, const Input &input, const Steps &steps);

    // A file-system-safe name from the page's host and path, at most 80 characters.
    static QString separateFilesBaseName(const QString &urlString);
    static QString resourceFolderName(const QString &urlString);
    // The first `limit` user-perceived characters.
    static QString indexableCut(const QString &html, qsizetype limit = indexableCharacterLimit);
    static QString imageLossLine(const CaptureImageStats &stats, int savedImageTags);
    // The img elements of the saved page that show a saved picture: inline,
    // or a file beside the page. The same things the page's image count
    // counts, unlike inline images, which include styles and candidates.
    static int savedImageTags(const QString &html);
    static QString formatDuration(double seconds);
};
