// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/CompressedArchiveHTMLExtractor.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

// What the extraction entry is asked to do. Both callers pass these values.
struct ReaderExtractionOptions {
    QString extractor = QStringLiteral("readability");
    int charThreshold = 250;
    int nbTopCandidates = 5;
    double linkDensityModifier = 0;
    int minContentImageSide = 60;
    bool detectIndexPage = true;

    // JSON text with sorted keys and "/" left as it is.
    QString toJSON() const;
};

// The article of a saved page as the extraction entry reports it. Every key
// may be missing from the entry's answer and then keeps the value below.
struct ReaderExtraction {
    struct Stats {
        qint64 imgIn = 0;
        qint64 imgOut = 0;
        double ms = 0;
        QString leadSource = QStringLiteral("none");
        QString baseURI = QStringLiteral("about:blank");
    };

    bool ok = false;
    std::optional<QString> error;
    QString title;
    std::optional<QString> byline;
    QString content;
    QString textContent;
    qint64 length = 0;
    QString excerpt;
    std::optional<QString> siteName;
    std::optional<QString> lang;
    std::optional<QString> dir;
    std::optional<QString> publishedTime;
    std::optional<QString> leadImageSrc;
    bool isIndexPage = false;
    Stats stats;

    // Nothing when the text is not a JSON object or a present key has the
    // wrong type.
    static std::optional<ReaderExtraction> decode(const QByteArray &json);
};

struct ReaderExtractionError {
    enum Kind { scriptMissing, navigationFailed, decodeFailed, scriptFailed, noArticle, timedOut, cancelled };
    Kind kind = scriptFailed;
    QString detail; // the resource name or the message, by kind

    QString message() const;
    friend bool operator==(const ReaderExtractionError &, const ReaderExtractionError &) = default;
};

// The extraction policy, inserted into every page before extraction: the
// page may run, show or fetch nothing.
inline constexpr const char *readerExtractionCSP =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; img-src 'none'; "
    "media-src 'none'; connect-src 'none'; frame-src 'none'\">";

// The page with its policy tags and every script removed (unterminated
// script tags included) and the extraction policy inserted after the head
// start tag, else after the html start tag, else in front.
QString sanitizeHTMLForExtraction(const QString &html);

// A saved page's text ready for extraction: its policy tags removed and, for
// a self-extracting compressed page, the page it carries. Runs the text work
// on a pool thread and only the fallback expansion on the main thread; call
// from the main thread. Fails only when a compressed page cannot be expanded.
// `pageScripts`: whether this device allowed the item's scripts, the only
// case in which the expansion may run the loader's own script.
QCoro::Task<Expected<QString, ReaderDecompressionError>> loadSavedHTMLForReader(QString html, QUrl fileURL, bool pageScripts);
// The part of the above that needs no browser: the prepared text, or nothing
// when the page is compressed and the native unpacker refused it (the
// returned text is then the one to hand to the off-screen expansion).
struct ReaderPreparedText {
    QString html;
    bool needsExpansion = false;
};
ReaderPreparedText prepareSavedHTMLForReader(const QString &html);
