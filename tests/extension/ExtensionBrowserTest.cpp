// SPDX-License-Identifier: AGPL-3.0-or-later
// The extension in a real Chromium: loaded unpacked, its worker sends an
// "archive" message through the native-messaging host, the host opens the
// capture link with the real xdg-open, the built program starts for it and
// hands it to the running instance (this test) as its pending request.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/SingleInstance.h"
#include "platform/web/cdp/CdpBrowser.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

const QString extensionOrigin = QStringLiteral("chrome-extension://kabfljebemohblaeonjmelemfngenaei/");

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The built program as this user's handler of "pellorin:" links, as
// script/run registers it, but in the test's own XDG folders.
void registerProgram()
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    writeFile(data + QStringLiteral("/applications/pellorin-test.desktop"),
              "[Desktop Entry]\nType=Application\nName=Pellorin\nExec=" PELLORIN_BINARY
              " %u\nMimeType=x-scheme-handler/pellorin;\nNoDisplay=true\n");
    writeFile(config + QStringLiteral("/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/pellorin=pellorin-test.desktop\n");
    // xdg-open asks the desktop's scheme handlers only in a graphical session;
    // the program itself runs offscreen and never connects to it.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("WAYLAND_DISPLAY", "pellorin-test-session");
}

std::optional<QJsonObject> command(CdpBrowser &browser, const QString &method, const QJsonObject &params = {},
                                   const QString &session = {})
{
    const auto reply = awaitTask(browser.send(method, params, session), 20000);
    if (!reply || !*reply) {
        ADD_FAILURE() << method.toStdString() << ": "
                      << (reply ? reply->error().message.toStdString() : std::string("no answer"));
        return std::nullopt;
    }
    return **reply;
}

// The extension's service worker, once the browser has started it.
QString workerTarget(CdpBrowser &browser)
{
    QString target;
    waitUntil(
        [&] {
            const auto targets = command(browser, QStringLiteral("Target.getTargets"));
            if (!targets)
                return true;
            for (const QJsonValue &info : targets->value(QStringLiteral("targetInfos")).toArray()) {
                const QJsonObject object = info.toObject();
                if (object.value(QStringLiteral("type")) == QLatin1String("service_worker")
                    && object.value(QStringLiteral("url")).toString().startsWith(extensionOrigin)) {
                    target = object.value(QStringLiteral("targetId")).toString();
                    return true;
                }
            }
            return false;
        },
        20000);
    return target;
}

QJsonValue evaluate(CdpBrowser &browser, const QString &session, const QString &expression)
{
    const auto result = command(browser, QStringLiteral("Runtime.evaluate"),
                                {{QStringLiteral("expression"), expression},
                                 {QStringLiteral("awaitPromise"), true},
                                 {QStringLiteral("returnByValue"), true}},
                                session);
    return result ? result->value(QStringLiteral("result")).toObject().value(QStringLiteral("value")) : QJsonValue();
}

} // namespace

TEST(ExtensionInBrowser, TheToolbarActionReachesTheRunningProgram)
{
    // This process is the running instance the program hands its link to.
    SingleInstance instance(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    ASSERT_TRUE(instance.tryLock());
    ASSERT_TRUE(instance.listen().has_value());
    Recording rec;
    AppState state(std::make_unique<AppStateCore>(rec.services()));
    QObject::connect(&instance, &SingleInstance::urlReceived, &state,
                     [&](const QString &url) { PellorinApp::handleOpenURL(url, state); });
    // The fixture page lives on this computer, so the program asks first;
    // the user says yes.
    QList<QUrl> asked;
    PellorinApp::setLocalAddressQuestion([&](const QUrl &address, std::function<void(bool)> answer) {
        asked.append(address);
        answer(true);
    });
    const auto restoreQuestion = qScopeGuard([] { PellorinApp::setLocalAddressQuestion({}); });
    registerProgram();

    // Chromium finds a user's hosts in its profile's NativeMessagingHosts folder.
    TempFolder profile;
    QFile manifest(QStringLiteral(PELLORIN_CHROMIUM_HOST_MANIFEST));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    writeFile(profile.filePath(QStringLiteral("NativeMessagingHosts/org.vell.pellorin.json")), manifest.readAll());

    CdpBrowser browser;
    browser.setLaunchOptions({{QStringLiteral("--load-extension=" PELLORIN_EXTENSION_FOLDER),
                               QStringLiteral("--enable-unsafe-extension-debugging")},
                              profile.path(), true});
    ASSERT_TRUE(command(browser, QStringLiteral("Browser.getVersion")));
    QString worker = workerTarget(browser);
    if (worker.isEmpty()) {
        // Builds that ignore --load-extension still load it over the pipe.
        ASSERT_TRUE(command(browser, QStringLiteral("Extensions.loadUnpacked"),
                            {{QStringLiteral("path"), QStringLiteral(PELLORIN_EXTENSION_FOLDER)}}));
        worker = workerTarget(browser);
    }
    ASSERT_FALSE(worker.isEmpty()) << "the extension's service worker never started";

    const auto attached = command(browser, QStringLiteral("Target.attachToTarget"),
                                  {{QStringLiteral("targetId"), worker}, {QStringLiteral("flatten"), true}});
    ASSERT_TRUE(attached);
    const QString session = attached->value(QStringLiteral("sessionId")).toString();
    ASSERT_TRUE(waitUntil(
        [&] { return evaluate(browser, session, QStringLiteral("typeof archive")) == QLatin1String("function"); },
        10000));

    FixtureServer server;
    FixtureServer::Response article;
    article.body = "<html><body>An article</body></html>";
    server.respond("/article", article);
    const QUrl page = server.url(QStringLiteral("/article?id=7&from=list"));
    const QJsonValue reply = evaluate(browser, session,
                                      QStringLiteral("archive(%1)").arg(QString::fromUtf8(
                                          QJsonDocument(QJsonArray{page.toString()}).toJson(QJsonDocument::Compact)
                                              .mid(1)
                                              .chopped(1))));
    EXPECT_EQ(reply.toObject(), (QJsonObject{{QStringLiteral("ok"), true}}))
        << QJsonDocument(reply.toObject()).toJson().toStdString();

    ASSERT_TRUE(waitUntil([&] { return !state.pendingExtensionURL().isEmpty(); }, 20000));
    EXPECT_EQ(state.pendingExtensionURL(), page);
    EXPECT_EQ(state.pendingExtensionMode(), QStringLiteral("quickcapture"));
    EXPECT_EQ(asked, QList<QUrl>{page});
    browser.stop();
}
