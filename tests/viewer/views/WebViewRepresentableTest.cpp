// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/WebViewRepresentable.h"
#include "platform/web/view/WebView.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

// Drives a real web view through a failed file load, a refused web address and a load that
// succeeds, and checks what its host reports through the callbacks. Each set of callbacks writes
// into its own record, so the test can tell which set a report reached. The loads share one view,
// and each is waited for before the next starts.
struct Recorded {
    std::optional<bool> loading;
    std::optional<QString> error;
    QList<QUrl> urls;
    QList<WebLoadError> loadFailures;
};

WebViewRepresentable::Bindings recording(Recorded &r)
{
    WebViewRepresentable::Bindings b;
    b.setLoading = [&r](bool loading) { r.loading = loading; };
    b.setErrorMessage = [&r](const std::optional<QString> &message) { r.error = message; };
    b.onURLChange = [&r](const std::optional<QUrl> &url) {
        // A report without an address is dropped, so the last entry is the newest real address.
        if (url)
            r.urls.append(*url);
    };
    b.onLoadFailed = [&r](const WebLoadError &error) { r.loadFailures.append(error); };
    return b;
}

} // namespace

TEST(WebViewRepresentable, FailuresReachTheBindingsAndOnlyFileFailuresAskForRecovery)
{
    TempFolder folder;
    auto *view = new WebView;
    Recorded first;
    WebViewRepresentable host(view, recording(first));
    host.resize(400, 300);
    host.show();

    const QUrl missing = QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.html")));
    view->load(missing);
    ASSERT_TRUE(waitUntil([&] { return !first.loadFailures.isEmpty(); }, 30000));
    EXPECT_EQ(first.loading, false);
    EXPECT_TRUE(first.error && !first.error->isEmpty());
    EXPECT_EQ(first.loadFailures.first().failingURL, missing);

    // Newer bindings replace the old ones; the web view stays the same.
    Recorded second;
    host.update(recording(second));
    EXPECT_EQ(host.webView(), view);
    QTcpServer closed; // a port that was just free, and is closed again
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    view->load(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    // The error and the end of loading come through separate callbacks, so the wait asks for both.
    ASSERT_TRUE(waitUntil([&] { return second.error.has_value() && second.loading == false; }, 30000));
    EXPECT_TRUE(second.loadFailures.isEmpty()) << "a web address is no file of the page";
    // Still the one failure from before: the replaced callbacks heard nothing of the second load.
    EXPECT_TRUE(first.loadFailures.size() == 1);

    // A load replaced by another is no failure to show.
    writeTestFile(folder.filePath(QStringLiteral("ok.html")), "<title>ok</title>");
    // Clears the refused connection's message, so one found at the end can only stem from a later
    // report.
    second.error.reset();
    view->load(QUrl::fromLocalFile(folder.filePath(QStringLiteral("ok.html"))));
    // Loading may still read false from the load before; the title is what shows that the new
    // document is there.
    ASSERT_TRUE(waitUntil([&] { return view->title() == u"ok"_qs && second.loading == false; }, 30000));
    ASSERT_TRUE(waitUntil([&] { return !second.urls.isEmpty() && second.urls.last().fileName() == u"ok.html"_qs; }));
    EXPECT_FALSE(second.error.has_value());
}
