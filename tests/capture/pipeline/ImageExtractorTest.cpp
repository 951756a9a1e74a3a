// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/ImageExtractor.h"
#include "platform/core/Settings.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Turns pages with inline base64 data into file lists and checks names, bytes and rewritten links,
// then checks when a picture is scaled down or left alone. The helpers build real encoded images
// from random pixels and wrap them as data URIs, which the tests hand to the extractor's static
// functions. The size limits come from the shared Settings, so tests that touch them hold a guard
// that clears the keys when the test ends; otherwise a changed budget would reach the next test.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Random pixels hardly compress, so the encoded size stays near the raw size: 200 x 100 at three
// bytes a pixel is about 60,000 bytes. With alpha, the mask clears the top bit, which keeps alpha
// at 127 or below; without it, alpha is forced to 255.
QImage noise(int width, int height, bool alpha)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    auto *random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = alpha ? (random->generate() & 0x7fffffff) : (random->generate() | 0xff000000);
    }
    return image;
}

// Asks the reader for the size instead of decoding the picture. The buffer is declared here so
// that it outlives the reader, which holds just a pointer to it.
QSize sizeOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QString dataURI(const char *type, const QByteArray &bytes)
{
    return QStringLiteral("data:image/%1;base64,%2").arg(QLatin1String(type), QString::fromLatin1(bytes.toBase64()));
}

// Cleanup sits in a destructor because a failed ASSERT returns from the test early. It removes the
// two keys and does not bring back values they had before.
struct SettingsGuard {
    ~SettingsGuard()
    {
        Settings::shared().remove(QStringLiteral("imageByteBudgetKB"));
        Settings::shared().remove(QStringLiteral("disableImageDownscaleCap"));
    }
};

TEST(ImageExtractor, DistinctImagesNumberedFromTheEndAndRepeatsShareAFile)
{
    const QByteArray a = encoded(noise(2, 2, false), "png");
    const QByteArray b = encoded(noise(3, 3, false), "png");
    const QByteArray c("GIF89a-not-really");
    // `a` fills both the first and third places, once in double and once in single quotes, so the
    // rewrite has to find repeats whatever the quote style.
    const QString html
        = QStringLiteral("<img src=\"%1\"><img src=\"%2\"><img src='%1'><i style=\"background:url(%3)\"></i>")
              .arg(dataURI("png", a), dataURI("png", b), dataURI("gif", c));
    // The 5 is the first number to hand out. Walked backwards, the places are gif, `a`, `b`, `a`:
    // they take 5, 6 and 7, and the last one reuses 6.
    const auto result = ImageExtractor::extractImages(html, QStringLiteral("page_files"), 5);
    ASSERT_EQ(result.images.size(), 3);
    // From the end: the gif first, then the last-seen copy of `a`, then `b`.
    EXPECT_EQ(result.images[0].filename, QStringLiteral("img005.gif"));
    EXPECT_EQ(result.images[1].filename, QStringLiteral("img006.png"));
    EXPECT_EQ(result.images[2].filename, QStringLiteral("img007.png"));
    EXPECT_EQ(result.images[1].data, a);
    EXPECT_EQ(result.html,
        QStringLiteral("<img src=\"./page_files/img006.png\"><img src=\"./page_files/img007.png\">"
                       "<img src='./page_files/img006.png'>"
                       "<i style=\"background:url(./page_files/img005.gif)\"></i>"));

    const QString plain = QStringLiteral("<p>no inline data</p>");
    const auto untouched = ImageExtractor::extractImages(plain, QStringLiteral("x"), 0);
    EXPECT_EQ(untouched.html, plain);
    EXPECT_TRUE(untouched.images.isEmpty());
}

TEST(ImageExtractor, PayloadFormsDecodeAlike)
{
    // The first three bytes encode to "+//+", or "-__-" in the URL-safe alphabet, so both
    // characters that differ between the alphabets are covered. Twelve bytes need no padding.
    const QByteArray bytes("\xfb\xff\xfe binary?>", 12);
    const QString standard = QString::fromLatin1(bytes.toBase64());
    const QString urlSafe
        = QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    // The line break falls after the first four characters, as in wrapped base64.
    const QString broken = standard.left(4) + QStringLiteral("\r\n") + standard.mid(4);
    QString percent = standard;
    percent.replace(QLatin1Char('+'), QStringLiteral("%2B")).replace(QLatin1Char('/'), QStringLiteral("%2F"));
    for (const QString &payload : { standard, urlSafe, broken, percent }) {
        SCOPED_TRACE(payload.toStdString());
        EXPECT_EQ(ImageExtractor::decodeBase64Payload(payload), bytes);
    }
    // Padding alone carries no data and gives no value, not an empty array.
    EXPECT_FALSE(ImageExtractor::decodeBase64Payload(QStringLiteral("====")));
}

TEST(ImageExtractor, ExtensionsBySubtype)
{
    // Case is ignored and a suffix from the plus sign on is dropped, so "foo+xml" gives "foo". A
    // subtype with a space, or with nothing before the plus, falls back to "img".
    const QList<std::pair<const char *, const char *>> cases {
        { "jpeg", "jpg" },
        { "JPG", "jpg" },
        { "pjpeg", "jpg" },
        { "png", "png" },
        { "x-icon", "ico" },
        { "vnd.microsoft.icon", "ico" },
        { "avif", "avif" },
        { "jxl", "jxl" },
        { "foo+xml", "foo" },
        { "a b", "img" },
        { "+", "img" },
    };
    for (const auto &[subtype, extension] : cases)
        EXPECT_EQ(ImageExtractor::fileExtension(QLatin1String(subtype)), QLatin1String(extension)) << subtype;
}

TEST(ImageExtractor, DownscalingRules)
{
    SettingsGuard guard;
    Settings &settings = Settings::shared();

    // Longer than 2560 pixels, within budget: JPEG at 2560.
    settings.setValue(QStringLiteral("imageByteBudgetKB"), 0);
    const QByteArray wide = encoded(noise(2700, 40, false), "png");
    auto smaller = ImageExtractor::downscaledImage(wide, QStringLiteral("png"));
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->extension, QStringLiteral("jpg"));
    EXPECT_EQ(sizeOf(smaller->data).width(), 2560);

    // With transparency the result is PNG.
    const QByteArray clear = encoded(noise(2700, 40, true), "png");
    smaller = ImageExtractor::downscaledImage(clear, QStringLiteral("png"));
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->extension, QStringLiteral("png"));
    EXPECT_EQ(sizeOf(smaller->data).width(), 2560);

    // Over budget at a small size: re-encoded at its own size.
    settings.setValue(QStringLiteral("imageByteBudgetKB"), 1);
    // One image serves two checks: about 60,000 bytes is far over the 1 KB budget set here and far
    // under the 700 KB default used further down.
    const QByteArray heavy = encoded(noise(200, 100, false), "png");
    smaller = ImageExtractor::downscaledImage(heavy, QStringLiteral("png"));
    ASSERT_TRUE(smaller);
    EXPECT_EQ(sizeOf(smaller->data), QSize(200, 100));

    // Never: GIF, SVG, small images within budget, with the cap switched off.
    EXPECT_FALSE(ImageExtractor::downscaledImage(heavy, QStringLiteral("gif")));
    // The bytes are still the PNG that was just re-encoded, so the refusal can come from the
    // subtype argument alone.
    EXPECT_FALSE(ImageExtractor::downscaledImage(heavy, QStringLiteral("svg+xml")));
    // Removing the key brings back the default of 716,800 bytes. This has to happen before the
    // next call, which expects `heavy` to fit.
    settings.remove(QStringLiteral("imageByteBudgetKB"));
    EXPECT_EQ(ImageExtractor::imageByteBudget(), 700 * 1024);
    EXPECT_FALSE(ImageExtractor::downscaledImage(heavy, QStringLiteral("png")));
    settings.setValue(QStringLiteral("disableImageDownscaleCap"), true);
    // The same image was scaled at the top of this test, so the switch alone makes the difference.
    EXPECT_FALSE(ImageExtractor::downscaledImage(wide, QStringLiteral("png")));
}

TEST(ImageExtractor, HugeDeclaredImageIsNeverDecoded)
{
    SettingsGuard guard;
    // A 1x1 PNG whose header claims 60000 x 60000 pixels (14 GB decoded).
    QByteArray png = encoded(noise(1, 1, false), "png");
    // In a PNG the width is at byte 16 and the height at byte 20, both big-endian, after the
    // signature and the chunk's length and type.
    qToBigEndian<quint32>(60000, png.data() + 16);
    qToBigEndian<quint32>(60000, png.data() + 20);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from byte 12. Left
    // stale, it could get the file refused as corrupt, and the size rule would go untested.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17));
    qToBigEndian<quint32>(crc, png.data() + 29);
    EXPECT_FALSE(ImageExtractor::downscaledImage(png, QStringLiteral("png")));
    const auto result = ImageExtractor::extractImages(dataURI("png", png), QStringLiteral("f"), 0);
    ASSERT_EQ(result.images.size(), 1);
    EXPECT_EQ(result.images[0].data, png); // kept as it came
}

TEST(ImageExtractor, ScriptsQuotedAndUnquoted)
{
    const QByteArray js("console.log(1)");
    const QString payload = QString::fromLatin1(js.toBase64());
    // The second address has no quotes and an extra charset parameter. Its payload ends in two
    // equals signs, which belong to the value; the value stops at the closing bracket.
    const QString html = QStringLiteral("<script src=\"data:text/javascript;base64,%1\"></script>"
                                        "<script src=data:application/x-javascript;charset=utf-8;base64,%2></script>")
                             .arg(payload, QString::fromLatin1(QByteArray("other()").toBase64()));
    const auto result = ImageExtractor::extractImages(html, QStringLiteral("s"), 0);
    ASSERT_EQ(result.images.size(), 2);
    // Scripts are numbered in page order, unlike images, which are numbered from the end.
    EXPECT_EQ(result.images[0].filename, QStringLiteral("js000.js"));
    EXPECT_EQ(result.images[0].data, js);
    EXPECT_EQ(result.images[1].filename, QStringLiteral("js001.js"));
    EXPECT_EQ(result.html, QStringLiteral("<script src=\"./s/js000.js\"></script><script src=./s/js001.js></script>"));
}

} // namespace
