// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/reader/ReaderExtraction.h"

#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/viewer/CompressedArchiveHTMLExtractor.h"
#include "Pellorin/viewer/HeadPatches.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <cmath>

namespace {

// Turns saved pages into text fit for article extraction and converts the extraction's options and
// answer to and from JSON. loadSavedHTMLForReader runs prepareSavedHTMLForReader on a pool thread
// and falls back to an off-screen expansion when a compressed page could not be unpacked there.
// sanitizeHTMLForExtraction then strips scripts and puts in the extraction policy, toJSON writes
// the options, and ReaderExtraction::decode reads the answer strictly through the readInto and
// convertValue helpers. The patterns are function-local statics, built once even when pool threads
// reach them together.
const QRegularExpression &cspMetaPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<meta[^>]*http-equiv\\s*=\\s*[\"']?content-security-policy[\"']?[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString removeCSPMetas(QString html)
{
    return html.remove(cspMetaPattern());
}

// Numbers are written the way a script's JSON.stringify would, so the
// entry reads exactly the values given.
QString jsonNumber(double value)
{
    // Whole values lose their fraction, so 2.0 becomes "2". The bound keeps the cast well inside
    // the range of qint64. Infinity and NaN have no JSON form; toJSON replaces them with 0 before
    // calling.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // Seventeen significant digits are enough for any double to read back unchanged: 0.5 stays
    // "0.5", while 0.1 becomes "0.10000000000000001".
    return QString::number(value, 'g', 17);
}

QString jsonString(const QString &text)
{
    // QJsonDocument escapes "/" nowhere, which is what the entry is promised.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The text was wrapped in an array to get it quoted and escaped; cutting the first and last
    // byte turns ["readability"] into "readability" with its quotes.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Each JSON type the entry reports, or nothing when the value has another type.
template<typename T>
std::optional<T> convertValue(const QJsonValue &value);

template<>
std::optional<QString> convertValue(const QJsonValue &value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

template<>
std::optional<bool> convertValue(const QJsonValue &value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

template<>
std::optional<qint64> convertValue(const QJsonValue &value)
{
    // JSON has one number type, so a whole number is recognised by its value: 3.0 is accepted as
    // 3, while 3.5 fails the field instead of being rounded.
    if (!value.isDouble() || value.toDouble() != std::floor(value.toDouble()))
        return std::nullopt;
    return static_cast<qint64>(value.toDouble());
}

template<>
std::optional<double> convertValue(const QJsonValue &value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

// The JSON value type behind a field; an optional field reads as its value.
template<typename T>
struct FieldValue { using type = T; };
// Without this, an optional field would ask for convertValue<std::optional<T>>, which has no
// definition. With it, std::optional<QString> is read as QString.
template<typename T>
struct FieldValue<std::optional<T>> { using type = T; };

// An absent or null key keeps the default; a value of the wrong type fails the
// whole decode, so a half-read entry is never shown.
template<typename T>
bool readInto(const QJsonObject &object, const char *key, T &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // For an optional field such as byline, null and a missing key both leave it empty.
    if (value.isUndefined() || value.isNull())
        return true;
    const auto converted = convertValue<typename FieldValue<T>::type>(value);
    if (!converted)
        return false;
    out = *converted;
    return true;
}

} // namespace

// The multi-argument arg() fills all places in one pass, so a "%1" inside the extractor name would
// not be replaced in turn. The defaults give
// {"charThreshold":250,"detectIndexPage":true,"extractor":"readability","linkDensityModifier":0,"minContentImageSide":60,"nbTopCandidates":5}.
QString ReaderExtractionOptions::toJSON() const
{
    // Written by hand: the keys in sorted order and every value a plain JSON
    // literal, so the text cannot fail to encode.
    return QStringLiteral("{\"charThreshold\":%1,\"detectIndexPage\":%2,\"extractor\":%3,\"linkDensityModifier\":%4,"
                          "\"minContentImageSide\":%5,\"nbTopCandidates\":%6}")
        .arg(QString::number(charThreshold), detectIndexPage ? QStringLiteral("true") : QStringLiteral("false"),
             jsonString(extractor),
             std::isfinite(linkDensityModifier) ? jsonNumber(linkDensityModifier) : QStringLiteral("0"),
             QString::number(minContentImageSide), QString::number(nbTopCandidates));
}

std::optional<ReaderExtraction> ReaderExtraction::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    ReaderExtraction out;
    // The chain stops at the first key of the wrong type. Fields read up to then are set in out,
    // which is dropped as a whole when nothing is returned. Keys not listed here are ignored.
    bool good = readInto(object, "ok", out.ok) && readInto(object, "error", out.error) && readInto(object, "title", out.title)
        && readInto(object, "byline", out.byline) && readInto(object, "content", out.content)
        && readInto(object, "textContent", out.textContent) && readInto(object, "length", out.length)
        && readInto(object, "excerpt", out.excerpt) && readInto(object, "siteName", out.siteName)
        && readInto(object, "lang", out.lang) && readInto(object, "dir", out.dir)
        && readInto(object, "publishedTime", out.publishedTime) && readInto(object, "leadImageSrc", out.leadImageSrc)
        && readInto(object, "isIndexPage", out.isIndexPage);
    if (!good)
        return std::nullopt;
    // The nested object follows the same rule as the top level: absent or null keeps the defaults,
    // and a value of another type, such as an array, fails the decode.
    const QJsonValue stats = object.value(QLatin1String("stats"));
    if (stats.isObject()) {
        const QJsonObject s = stats.toObject();
        good = readInto(s, "imgIn", out.stats.imgIn) && readInto(s, "imgOut", out.stats.imgOut) && readInto(s, "ms", out.stats.ms)
            && readInto(s, "leadSource", out.stats.leadSource) && readInto(s, "baseURI", out.stats.baseURI);
        if (!good)
            return std::nullopt;
    } else if (!stats.isUndefined() && !stats.isNull()) {
        return std::nullopt;
    }
    return out;
}

QString ReaderExtractionError::message() const
{
    switch (kind) {
    case scriptMissing:
        return QCoreApplication::translate("ReaderExtractionError", "Reader script missing from bundle: %1.js").arg(detail);
    case navigationFailed:
        return QCoreApplication::translate("ReaderExtractionError", "Reader extraction navigation failed: %1").arg(detail);
    case decodeFailed:
        return QCoreApplication::translate("ReaderExtractionError", "Reader extraction result could not be decoded: %1").arg(detail);
    case scriptFailed:
        return QCoreApplication::translate("ReaderExtractionError", "Reader extraction script failed: %1").arg(detail);
    case noArticle:
        return QCoreApplication::translate("ReaderExtractionError",
                                           "This page doesn't contain an article that can be shown in Reader mode. "
                                           "Complex or app-like pages often can't be simplified.");
    case timedOut:
        return QCoreApplication::translate("ReaderExtractionError", "Building the reader view took too long. Open the saved page instead.");
    case cancelled:
        return QCoreApplication::translate("ReaderExtractionError", "The reader extraction was cancelled");
    }
    // Reached only for a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind lacks its text.
    return {};
}

QString sanitizeHTMLForExtraction(const QString &html)
{
    static const QRegularExpression scriptElement(QStringLiteral("<script\\b[^>]*>[\\s\\S]*?</script\\s*>"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scriptStart(QStringLiteral("<script\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    // The order matters. The page's own policies go before the extraction policy is inserted,
    // since the same pattern would match that one too. Complete script elements go before lone
    // start tags; the other way round, the script bodies would be left behind as page text.
    QString out = removeCSPMetas(html);
    out.remove(scriptElement);
    out.remove(scriptStart);

    // Only a tag named exactly "head" or "html" counts: a policy inserted after
    // "<header>" would sit in the body, where the browser ignores it.
    static const QRegularExpression htmlStart(QStringLiteral("<html(?=[\\s/>])"), QRegularExpression::CaseInsensitiveOption);
    const QString policy = QString::fromLatin1(readerExtractionCSP);
    qsizetype at = headStartTagEnd(out);
    // With no head tag, the position after the html start tag is used. In <html lang="en"><body>,
    // the match ends at 5, the ">" is at 15, and the policy goes in at 16. A start tag that is
    // never closed counts as none.
    if (at < 0) {
        const QRegularExpressionMatch match = htmlStart.match(out);
        const qsizetype close = match.hasMatch() ? out.indexOf(QLatin1Char('>'), match.capturedEnd()) : -1;
        at = close < 0 ? -1 : close + 1;
    }
    if (at < 0)
        return policy + out;
    out.insert(at, policy);
    return out;
}

ReaderPreparedText prepareSavedHTMLForReader(const QString &html)
{
    QString cleaned = removeCSPMetas(html);
    // This call marks a page that may carry its content compressed. If the native unpacker refuses
    // it, the page text is returned with the flag set, and the caller has to expand it before use.
    if (!cleaned.contains(QLatin1String("fflate.gunzipSync")))
        return {cleaned, false};
    if (std::optional<QString> inner = unpackCompressedSnapshot(cleaned))
        return {*inner, false};
    return {cleaned, true};
}

QCoro::Task<Expected<QString, ReaderDecompressionError>> loadSavedHTMLForReader(QString html, QUrl fileURL, bool pageScripts)
{
    // Named: gcc 12 mishandles temporaries that live across a suspension.
    QFuture<ReaderPreparedText> preparing = QtConcurrent::run(QThreadPool::globalInstance(), [html = std::move(html)] {
        return prepareSavedHTMLForReader(html);
    });
    ReaderPreparedText prepared = co_await preparing;
    if (!prepared.needsExpansion)
        co_return prepared.html;
    // The extractor lives in this coroutine's frame, so it stays alive across the wait below until
    // the expansion has given its result.
    CompressedArchiveHTMLExtractor extractor;
    extractor.setPageScripts(pageScripts);
    QCoro::Task<Expected<QString, ReaderDecompressionError>> expanding = extractor.start(prepared.html, fileURL);
    co_return co_await std::move(expanding);
}
