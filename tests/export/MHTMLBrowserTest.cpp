// SPDX-License-Identifier: AGPL-3.0-or-later
// An exported MHTML document opened by headless Chromium from a file, with
// every web request refused: the page and its image come from the document.
#include "AwaitTask.h"
#include "ExportTestSupport.h"

#include "Pellorin/export/MHTMLExportService.h"
#include "platform/web/OffscreenPage.h"

#include <gtest/gtest.h>

namespace {

// Exports an item to MHTML, opens the file in a browser page and reads its text and image back,
// which shows that a browser finds the image inside the document. The order matters: the fixture
// page must be in the item's folder before the export, and the blocking rules must be set before
// the page navigates.
TEST(MHTMLInBrowser, OpensOfflineWithItsImage)
{
    warmUpBrowser();
    ExportLibrary library;
    TempFolder outputs;
    auto item = library.addItem(QStringLiteral("Caf\u00e9 offline"), QStringLiteral("https://example.org/a/b.html"));
    for (const char *file : {"snapshot.html", "assets/dot.png", "assets/empty.css"})
        writeTestFile(library.folderOf(*item) + QLatin1Char('/') + QLatin1String(file),
                      readTestFile(fixturePath(QStringLiteral("export/page/")) + QLatin1String(file)));
    MHTMLExportService service(library.environment);
    const QString path = outputs.filePath(QStringLiteral("page.mhtml"));
    ASSERT_TRUE(runTask(service.exportMHTML(item, path)));

    OffscreenPage page(OffscreenPage::Options{});
    const auto rules = ContentRuleList::parse(R"([{"trigger": {"url-filter": "^https?://"}, "action": {"type": "block"}}])");
    ASSERT_TRUE(rules);
    page.setContentRules(*rules);
    const auto loaded = awaitTask(page.navigate(QUrl::fromLocalFile(path)));
    // The outer value is empty when no answer came, and the inner one carries the navigation's own
    // error, so both are checked.
    ASSERT_TRUE(loaded && *loaded) << (loaded && !*loaded ? loaded->error().message.toStdString() : "no answer");

    const auto text = awaitTask(page.evaluate(QStringLiteral("document.getElementById('text').textContent")));
    ASSERT_TRUE(text && *text);
    EXPECT_EQ((*text)->toString(), QStringLiteral("Read offline \u2014 caf\u00e9"));
    // The image may have loaded before this script runs, and no load event would follow, so
    // complete is tested first. A broken image gives 0 or -1 instead of the expected width of 4.
    const auto width = awaitTask(page.evaluate(QStringLiteral(
        "new Promise(done => { const image = document.getElementById('dot');"
        " if (image.complete) done(image.naturalWidth);"
        " else { image.onload = () => done(image.naturalWidth); image.onerror = () => done(-1); } })")));
    ASSERT_TRUE(width && *width);
    EXPECT_EQ((*width)->toInt(), 4);
}

} // namespace
