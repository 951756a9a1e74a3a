// SPDX-License-Identifier: AGPL-3.0-or-later
// What the page showed is what is saved: its frames (same origin, another
// origin, nested, srcdoc, slow to arrive) and the picture sources it chose.
// Real headless Chromium captures pages of two fixture servers (127.0.0.1 and
// 127.0.0.2, two origins), and each saved page is opened offline at a narrow
// and a wide window to see what it shows.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/core/Settings.h"
#include "platform/web/OffscreenPage.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using RunResult = Expected<SingleFileCaptureService::RunResult, SingleFileRunError>;

FixtureServer::Response png(Qt::GlobalColor color)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    FixtureServer::Response response;
    response.body = bytes.toStdString();
    response.contentType = "image/png";
    return response;
}

FixtureServer::Response html(std::string body)
{
    FixtureServer::Response response;
    response.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + std::move(body) + "</body></html>";
    return response;
}

// The text of every document of a page as the browser holds it, frames of
// every origin included: its MHTML snapshot, quoted-printable undone.
QString allDocumentsText(const QByteArray &mhtml)
{
    QByteArray joined = mhtml;
    joined.replace("=\r\n", "").replace("=\n", "");
    QByteArray decoded;
    decoded.reserve(joined.size());
    for (qsizetype i = 0; i < joined.size(); ++i) {
        if (joined[i] == '=' && i + 2 < joined.size()) {
            bool ok = false;
            const int value = joined.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                decoded.append(char(value));
                i += 2;
                continue;
            }
        }
        decoded.append(joined[i]);
    }
    return QString::fromUtf8(decoded);
}

class FramesAndPicturesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FixtureServer();
        other = new FixtureServer({}, "127.0.0.2");
        const std::string otherOrigin = other->origin().toStdString();

        server->respond("/same.html", html("<p>samefrog</p>"));
        other->respond("/other.html", html("<p>otherheron</p>"));
        other->respond("/inner.html", html("<p>nestedlynx</p>"));
        server->respond("/outer.html", html("<p>outerbadger</p><iframe src=\"" + otherOrigin + "/inner.html\" width=\"300\" height=\"80\"></iframe>"));
        server->respond("/frames.html",
                        html("<h1>harbourmain</h1>"
                             "<iframe src=\"/same.html\" width=\"300\" height=\"80\"></iframe>"
                             "<iframe src=\"" + otherOrigin + "/other.html\" width=\"300\" height=\"80\"></iframe>"
                             "<iframe srcdoc=\"&lt;p&gt;srcdocowl&lt;/p&gt;\" width=\"300\" height=\"80\"></iframe>"
                             "<iframe src=\"/outer.html\" width=\"400\" height=\"200\"></iframe>"));

        // Frame documents whose answer comes at once and whose text then
        // pauses for longer than the load's quiet span, on a page whose load
        // event never comes (a script that never arrives), and a frame whose
        // server never answers.
        const std::string filler(1100, ' ');
        FixtureServer::Response slowSame = html("<p>slowtortoise</p>" + filler);
        slowSame.chunkDelayMs = 3500;
        server->respond("/slow-same.html", slowSame);
        FixtureServer::Response slowOther = html("<p>slowsnail</p>" + filler);
        slowOther.chunkDelayMs = 3500;
        other->respond("/slow-other.html", slowOther);
        server->stall("/never.js");
        FixtureServer::Response silent;
        silent.delayMs = 120000;
        other->respond("/never.html", silent);
        server->respond("/slow-frames.html",
                        html("<h1>slowmain</h1><script async src=\"/never.js\"></script>"
                             "<iframe src=\"/slow-same.html\" width=\"300\" height=\"80\"></iframe>"
                             "<iframe src=\"" + otherOrigin + "/slow-other.html\" width=\"300\" height=\"80\"></iframe>"
                             "<iframe id=\"unreached\" src=\"" + otherOrigin + "/never.html\" width=\"222\" height=\"77\"></iframe>"));

        // The capture's window is wide: the first picture shows its wide
        // source, the second its fallback (its source is for narrow windows).
        server->respond("/wide.png", png(Qt::red));
        server->respond("/fallback-grey.png", png(Qt::gray));
        server->respond("/narrow.png", png(Qt::blue));
        server->respond("/fallback-green.png", png(Qt::green));
        server->respond("/picture.html",
                        html("<p>picturepage</p>"
                             "<picture><source media=\"(min-width: 600px)\" srcset=\"/wide.png\">"
                             "<img id=\"first\" src=\"/fallback-grey.png\" width=\"80\" height=\"80\" alt=\"\"></picture>"
                             "<picture><source media=\"(max-width: 500px)\" srcset=\"/narrow.png\">"
                             "<img id=\"second\" src=\"/fallback-green.png\" width=\"80\" height=\"80\" alt=\"\"></picture>"));
        warmUpBrowser();
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete other;
        server = other = nullptr;
    }
    void SetUp() override
    {
        SingleFileCaptureService::registerSettingDefaults();
        Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
        CaptureDiagnostics::setObserver([this](bool, const QString &line) { lines.append(line); });
    }
    void TearDown() override { CaptureDiagnostics::setObserver(nullptr); }

    RunResult capture(const std::string &route)
    {
        SingleFileCaptureService service;
        SingleFileCaptureService::RunOptions options;
        options.urlString = server->url(QString::fromStdString(route)).toString();
        options.dynamicContentWaitTime = 1;
        const auto result = awaitTask(service.capturePageContent(options, nullptr, nullptr), 150000);
        EXPECT_TRUE(result.has_value()) << "the run never ended";
        return result.value_or(RunResult(unexpected(SingleFileRunError::cancelled())));
    }

    // Writes the saved page with its images into `folder`, as the library keeps it.
    static QString save(const SingleFileCaptureService::RunResult &result, const TempFolder &folder)
    {
        const QString file = folder.filePath(QStringLiteral("snapshot.html"));
        writeTestFile(file, result.html.toUtf8());
        const QString images = result.imagesFolderName.value_or(QString());
        if (!result.images.isEmpty())
            QDir().mkpath(folder.filePath(images));
        for (const auto &image : result.images)
            writeTestFile(folder.filePath(images + u'/' + image.filename), image.data);
        return file;
    }

    static inline FixtureServer *server = nullptr;
    static inline FixtureServer *other = nullptr;
    QStringList lines;
};

struct Shown {
    QString text;
    QHash<QString, QRgb> colours; // by image id, the pixel at its centre
};

// Opens the saved page offline in a window `width` wide.
Shown openOffline(const QString &file, int width, const QStringList &imageIds)
{
    Shown shown;
    OffscreenPage page(OffscreenPage::Options{QSize(width, 900), {}, false});
    const auto offline = awaitTask(page.setOffline(true));
    EXPECT_TRUE(offline && *offline);
    const auto opened = awaitTask(page.navigate(QUrl::fromLocalFile(file)));
    EXPECT_TRUE(opened && *opened);
    const auto snapshot = awaitTask(page.mhtml());
    EXPECT_TRUE(snapshot && *snapshot);
    if (snapshot && *snapshot)
        shown.text = allDocumentsText(**snapshot);
    const auto picture = awaitTask(page.screenshot());
    EXPECT_TRUE(picture && *picture);
    const QImage image = picture && *picture ? QImage::fromData(**picture) : QImage();
    for (const QString &id : imageIds) {
        const auto centre = awaitTask(page.callFunction(
            QStringLiteral("id => { const r = document.getElementById(id).getBoundingClientRect();"
                           " return { x: r.left + scrollX + r.width / 2, y: r.top + scrollY + r.height / 2 }; }"),
            QJsonArray{id}));
        EXPECT_TRUE(centre && *centre) << id.toStdString();
        if (!centre || !*centre || image.isNull())
            continue;
        const QJsonObject at = (*centre)->toObject();
        shown.colours.insert(id, image.pixel(int(at.value(QStringLiteral("x")).toDouble()), int(at.value(QStringLiteral("y")).toDouble())));
    }
    page.close();
    return shown;
}

TEST_F(FramesAndPicturesTest, SavedPagesShowTheirFramesAndThePicturesThePageShowedAtEveryWidth)
{
    struct Case {
        std::string route;
        QStringList words;
        QHash<QString, QRgb> colours;
    };
    const Case cases[] = {
        {"/frames.html",
         {QStringLiteral("harbourmain"), QStringLiteral("samefrog"), QStringLiteral("otherheron"), QStringLiteral("srcdocowl"),
          QStringLiteral("outerbadger"), QStringLiteral("nestedlynx")},
         {}},
        {"/slow-frames.html", {QStringLiteral("slowmain"), QStringLiteral("slowtortoise"), QStringLiteral("slowsnail")}, {}},
        {"/picture.html", {QStringLiteral("picturepage")},
         {{QStringLiteral("first"), QColor(Qt::red).rgb()}, {QStringLiteral("second"), QColor(Qt::green).rgb()}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        lines.clear();
        const RunResult result = capture(c.route);
        ASSERT_TRUE(result) << result.error().message().toStdString();
        // Saved by the full engine the first time: nothing stalled, nothing loaded again.
        EXPECT_EQ(std::count_if(lines.cbegin(), lines.cend(), [](const QString &l) { return l.contains(QLatin1String("engine=full")); }), 1)
            << lines.join(u'\n').toStdString();
        TempFolder folder;
        const QString file = save(*result, folder);
        for (const int width : {400, 1200}) {
            SCOPED_TRACE(width);
            const Shown shown = openOffline(file, width, c.colours.keys());
            for (const QString &word : c.words)
                EXPECT_TRUE(shown.text.contains(word)) << word.toStdString() << " missing from\n" << result->html.toStdString();
            for (auto it = c.colours.cbegin(); it != c.colours.cend(); ++it)
                EXPECT_EQ(QColor(shown.colours.value(it.key())).name().toStdString(), QColor(it.value()).name().toStdString())
                    << it.key().toStdString();
        }
    }
}

TEST_F(FramesAndPicturesTest, AFrameNobodyCouldReachStaysAsAnEmptyFrameWithItsAddressAndSize)
{
    const RunResult result = capture("/slow-frames.html");
    ASSERT_TRUE(result) << result.error().message().toStdString();
    static const QRegularExpression unreached(QStringLiteral(R"RE(<iframe\b[^>]*\bid="?unreached"?[^>]*>)RE"));
    const QString tag = unreached.match(result->html).captured(0);
    ASSERT_FALSE(tag.isEmpty()) << result->html.toStdString();
    EXPECT_TRUE(tag.contains(other->origin() + QStringLiteral("/never.html"))) << tag.toStdString();
    EXPECT_TRUE(tag.contains(QStringLiteral("222"))) << tag.toStdString();
    EXPECT_TRUE(tag.contains(QStringLiteral("77"))) << tag.toStdString();
    // Nothing in it reaches the network when the saved page is opened.
    EXPECT_FALSE(tag.contains(QRegularExpression(QStringLiteral(R"RE(\ssrc\s*=\s*"?https?:)RE")))) << tag.toStdString();
}

} // namespace
