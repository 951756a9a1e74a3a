// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Image statistics of one capture, stored with the item: what the live page
// showed and what the saved page kept.
struct CaptureImageStats {
    int pageImages = 0;
    int visibleImages = 0;
    bool hiddenElementsRemoved = false;
    int imageTags = 0;
    int emptyImages = 0;
    int inlinedImages = 0;
    int extractedImages = 0;
    QString strategy;
    QString engine;
    QString imageMode;
    bool compressed = false;
    bool imagesRemoved = false;
    qint64 engineOutputBytes = 0;
    qint64 archiveBytes = 0;
    QDateTime capturedAt = QDateTime::currentDateTimeUtc();

    // Counts the image tags, empty and inlined images of a saved page text
    // (case-insensitive, without overlap); every other count is 0 and
    // `capturedAt` is now.
    static CaptureImageStats fromHTML(const QString &html, int pageImages);

    // Whether the saved page probably lost the images the live page showed.
    bool suggestsImageLoss() const;

    // The visible images when hidden ones were removed, else all of the page's.
    int expectedImages() const;
    // Inlined or extracted, whichever is larger (never their sum).
    int savedImages() const;
    // Empty placeholders, less those standing for removed hidden images.
    int effectiveEmptyImages() const;

    // capture.json in an item folder: all fifteen keys, sorted, "capturedAt"
    // in whole seconds UTC. Written atomically; reading gives nothing for any
    // problem (missing key, wrong type, a fractional date).
    static const QString fileName;
    Expected<bool, QString> write(const QString &itemFolder) const;
    static std::optional<CaptureImageStats> read(const QString &itemFolder);
    bool operator==(const CaptureImageStats &) const = default;
};
