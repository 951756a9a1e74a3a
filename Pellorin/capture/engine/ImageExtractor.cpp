// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/ImageExtractor.h"

#include "platform/core/Settings.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Moves base64 images and scripts out of an HTML text into separate files and puts relative
// references in their place. extractImages finds the data URIs with patterns, decodes each
// payload, names a file for it and rewrites the text; images also pass through downscaledImage,
// which may swap the bytes and the extension. Images are handled before scripts, and both passes
// work on the same text and the same table of known contents. A payload that does not decode stays
// inline.
const QString payloadChars = QStringLiteral("[A-Za-z0-9+/_%=\\-\\r\\n]+");
// The groups are non-capturing, so the group numbers of the patterns that embed this text do not
// shift. It matches "data:text/javascript" as well as "data:application/x-javascript".
const QString scriptType = QStringLiteral("data:(?:text|application)/(?:x-)?(?:java|ecma)script");

// Three digits are the minimum width, not a limit: 7 gives "img007", 1000 gives "img1000".
QString numbered(const char *prefix, int number)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// One match: the position of the whole data URI in the searched text, plus copies of its parts
// that stay valid while that text is rewritten.
struct Span {
    qsizetype start;
    qsizetype length;
    QString payload;
    QString subtype;
};

// Collects all matches before anything is replaced. A subtypeGroup of 0 means the pattern has no
// subtype, which is then left empty.
QList<Span> findAll(
    const QRegularExpression &pattern, const QString &text, int uriGroup, int payloadGroup, int subtypeGroup)
{
    QList<Span> spans;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        spans.append({ m.capturedStart(uriGroup), m.capturedLength(uriGroup), m.captured(payloadGroup),
            subtypeGroup > 0 ? m.captured(subtypeGroup) : QString() });
    }
    return spans;
}

} // namespace

std::optional<QByteArray> ImageExtractor::decodeBase64Payload(const QString &payload)
{
    QString text = payload;
    text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    // Percent escapes are undone before the URL alphabet is mapped and the padding counted, since
    // "%3D" stands for one "=". So "-_8%3D" becomes "-_8=", then "+/8=", which decodes to the
    // bytes FB FF.
    if (text.contains(QLatin1Char('%')))
        text = QString::fromLatin1(QByteArray::fromPercentEncoding(text.toLatin1()));
    text.replace(QLatin1Char('-'), QLatin1Char('+')).replace(QLatin1Char('_'), QLatin1Char('/'));
    // Payloads may come without padding: "QUI" is filled up to "QUI=" and gives "AB".
    while (text.size() % 4 != 0)
        text.append(QLatin1Char('='));
    // This decoding skips characters outside the alphabet rather than failing, so an empty result
    // is the only sign of a useless payload.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

QString ImageExtractor::fileExtension(const QString &subtype)
{
    const QString s = subtype.toLower();
    if (s.contains(QLatin1String("jpeg")) || s == QLatin1String("jpg"))
        return QStringLiteral("jpg");
    // Matched by containment, so "x-ms-bmp" gives "bmp"; the first name in the list that fits
    // wins.
    static const char *const names[] = { "png", "gif", "webp", "bmp", "tiff", "avif", "heic", "heif" };
    for (const char *name : names)
        if (s.contains(QLatin1String(name)))
            return QString::fromLatin1(name);
    if (s.contains(QLatin1String("icon")) || s.contains(QLatin1String("ico")))
        return QStringLiteral("ico");
    // The part before the "+" is taken, as in "svg+xml" giving "svg". The subtype comes from the
    // page, so one with other characters, such as a slash, falls back to "img" and does not reach
    // the file name.
    const QStringList parts = s.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("img");
    static const QRegularExpression safe(QStringLiteral("^[a-z0-9._-]+$"));
    return safe.match(parts.first()).hasMatch() ? parts.first() : QStringLiteral("img");
}

// The budget in bytes, where 0 means no limit. A missing or non-numeric setting gives 700 * 1024 =
// 716800; a stored 0 or negative number turns the limit off.
qint64 ImageExtractor::imageByteBudget()
{
    const QVariant stored = Settings::shared().value(QStringLiteral("imageByteBudgetKB"));
    bool ok = false;
    qint64 kilobytes = stored.isValid() ? stored.toLongLong(&ok) : 0;
    if (!ok)
        kilobytes = 700;
    if (kilobytes < 1)
        return 0;
    // A budget beyond what a count can hold is no budget at all.
    if (kilobytes > std::numeric_limits<qint64>::max() / 1024)
        return 0;
    return kilobytes * 1024;
}

// Nothing returned means the caller keeps the original bytes and extension; that covers images
// that need no change as well as those that cannot be read or written.
std::optional<ImageExtractor::Downscaled> ImageExtractor::downscaledImage(
    const QByteArray &data, const QString &subtype)
{
    if (Settings::shared().boolValue(QStringLiteral("disableImageDownscaleCap")))
        return std::nullopt;
    const QString s = subtype.toLower();
    // An SVG has no pixels to save, and a GIF may be animated, which a single re-encoded frame
    // would lose.
    if (s.contains(QLatin1String("svg")) || s.contains(QLatin1String("gif")))
        return std::nullopt;
    const qint64 budget = imageByteBudget();
    const bool overBudget = budget >= 1 && data.size() > budget;

    QBuffer input;
    input.setData(data);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    reader.setAllocationLimit(decodeAllocationLimitMB);
    // Applies the stored orientation to the pixels while reading, so the re-encoded picture does
    // not depend on that tag.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0)
        return std::nullopt;
    const int longest = std::max(size.width(), size.height());
    if (longest <= 2560 && !overBudget)
        return std::nullopt;
    // With the budget kept, 4000x3000 becomes 2560x1920; over budget it becomes 1600x1200. An
    // over-budget image of 1200x900 is not enlarged, only re-encoded.
    const int target = overBudget ? 1600 : 2560;
    if (longest > target)
        reader.setScaledSize(size.scaled(target, target, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    // JPEG cannot hold transparency, so an image whose format has an alpha channel goes to PNG,
    // even if its pixels are all opaque.
    const bool opaque = !image.hasAlphaChannel();
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, opaque ? "jpeg" : "png");
    if (opaque)
        writer.setQuality(overBudget ? 75 : 80);
    if (!writer.write(image))
        return std::nullopt;
    // Re-encoding can make a file larger; the original is then kept, even when its sides exceed
    // the limit.
    if (output.data().size() >= data.size())
        return std::nullopt;
    return Downscaled { output.data(), opaque ? QStringLiteral("jpg") : QStringLiteral("png") };
}

ImageExtractor::ExtractionResult ImageExtractor::extractImages(
    const QString &html, const QString &folderName, int firstImageNumber)
{
    // Group 1 is the whole URI to replace, 2 the subtype, 3 the payload; the findAll call below
    // relies on this order.
    static const QRegularExpression imagePattern(
        QStringLiteral("(data:image/([^;,]+)(?:;[^,]*)?;base64,(%1))").arg(payloadChars),
        QRegularExpression::CaseInsensitiveOption);
    // Group 1 leaves out the quotes, so they stay in the text around the new reference.
    static const QRegularExpression quotedScript(
        QStringLiteral("src\\s*=\\s*[\"'](%1(?:;[^,\"']*)?;base64,(%2))[\"']").arg(scriptType, payloadChars),
        QRegularExpression::CaseInsensitiveOption);
    // An unquoted attribute ends at white space, so this payload, unlike the shared one, allows no
    // line breaks.
    static const QRegularExpression unquotedScript(
        QStringLiteral("src\\s*=\\s*(%1(?:;[^,\\s>\"']*)?;base64,([A-Za-z0-9+/_%=\\-]+))").arg(scriptType),
        QRegularExpression::CaseInsensitiveOption);

    ExtractionResult result;
    QString out = html;
    // Keyed by the decoded bytes before any downscaling, so the same picture encoded in two ways
    // still shares one file.
    QHash<QByteArray, QString> references;
    // Replaces the matches from the last to the first, so earlier offsets stay
    // valid; a repeat takes the reference of its first file, a new one gets
    // its file (name and bytes) from `makeFile`.
    const auto extract = [&](const QList<Span> &spans,
                             const std::function<DownloadedImage(const Span &, const QByteArray &)> &makeFile) {
        // Numbers are given out in this backward order too: of three different images counted from
        // 0, the last in the text becomes img000 and the first img002.
        for (auto it = spans.crbegin(); it != spans.crend(); ++it) {
            const auto decoded = decodeBase64Payload(it->payload);
            if (!decoded)
                continue;
            auto known = references.constFind(*decoded);
            // makeFile runs only for new contents, so a repeat uses up no number and is not
            // downscaled again.
            if (known == references.constEnd()) {
                const DownloadedImage file = makeFile(*it, *decoded);
                result.images.append(file);
                known
                    = references.insert(*decoded, QStringLiteral("./") + folderName + QLatin1Char('/') + file.filename);
            }
            out.replace(it->start, it->length, *known);
        }
    };

    int number = std::max(firstImageNumber, 0);
    extract(findAll(imagePattern, out, 1, 3, 2), [&number](const Span &span, const QByteArray &decoded) {
        QByteArray bytes = decoded;
        QString extension;
        if (span.subtype.toLower().contains(QLatin1String("svg"))) {
            extension = QStringLiteral("svg");
        } else {
            extension = fileExtension(span.subtype);
            // The extension must follow the new bytes: a large opaque PNG comes back as a JPEG.
            if (auto smaller = downscaledImage(bytes, span.subtype)) {
                bytes = smaller->data;
                extension = smaller->extension;
            }
        }
        return DownloadedImage { numbered("img", number++) + QLatin1Char('.') + extension, bytes };
    });

    // Script numbers start at 0 on each call, whatever firstImageNumber is.
    int scriptNumber = 0;
    // The text is searched anew for each pattern, because the replacements before it have shifted
    // the offsets.
    for (const QRegularExpression *pattern : { &quotedScript, &unquotedScript })
        extract(findAll(*pattern, out, 1, 2, 0), [&scriptNumber](const Span &, const QByteArray &decoded) {
            return DownloadedImage { numbered("js", scriptNumber++) + QStringLiteral(".js"), decoded };
        });
    result.html = out;
    return result;
}
