// SPDX-License-Identifier: AGPL-3.0-or-later
// The running program's exports of a saved page that tries every way out:
// headless Chromium reaches no listener, and the page's scripts run only
// where this device allowed them, as the viewers decide.
#include "AcceptCounter.h"
#include "ExportTestSupport.h"

#include "../web/AwaitTask.h"
#include "../web/HostilePage.h"
#include "Pellorin/app/ProgramExport.h"
#include "Pellorin/export/MarkdownExportService.h"
#include "Pellorin/export/PDFExportService.h"
#include "Pellorin/viewer/ScriptConsent.h"

#include <gtest/gtest.h>

// Puts a hostile page through the PDF and Markdown exports under three combinations of the item's
// setting and this device's consent. Each row saves a new item, exports it both ways and looks in
// the output for the text a script would have left or replaced. The PDF has to follow the consent
// rule, while the Markdown has to show the untouched page in every row. A listener counts
// connections throughout and has to end at zero.
TEST(ProgramSealedExport, ScriptsRunOnlyWhereTheItemAsksAndThisDeviceSaidYes)
{
    warmUpBrowser();
    ExportLibrary library;
    TempFolder outputs;
    const auto shared = ExportEnvironment::shared();
    shared->layout = &library.layout;
    const QString markdownFile = outputs.filePath(QStringLiteral("hostile.md"));
    ProgramExport program(std::make_shared<FixedDestination>(markdownFile));
    shared->userNotifier = std::make_shared<RecordingNotifier>();

    const struct {
        const char *name;
        bool itemAsks;
        bool deviceAllows;
    } cases[] = {
        {"the item asks, no consent here", true, false},
        {"consent here, the item does not ask", false, true},
        {"the item asks and this device said yes", true, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // A new listener for each row starts the count at zero, so a connection is blamed on the
        // row that made it.
        AcceptCounter listener;
        auto item = library.addItem(QString::fromLatin1(row.name), QStringLiteral("https://example.org/hostile"));
        item->setScriptsEnabledInViewer(row.itemAsks);
        // Consent is recorded under the item's uuid, apart from the item's own flag, and is taken
        // back at the end of the row.
        if (row.deviceAllows)
            ScriptConsent::shared().grant(item->uuid());
        HostilePage::write(library.folderOf(*item), listener, QStringLiteral("snapshot.html"));
        // Both halves are needed: the rows give false, false and true, so only the last PDF may
        // carry the script's mark.
        const bool runs = row.itemAsks && row.deviceAllows;
        EXPECT_EQ(shared->allowsPageScripts(*item), runs);

        const QString pdfFile = outputs.filePath(QStringLiteral("hostile.pdf"));
        const auto printed = runTask(PDFExportService::shared().exportPDF(item, pdfFile), 120000);
        ASSERT_TRUE(printed) << printed.error().message().toStdString();
        const PdfFacts facts = inspectPdf(readTestFile(pdfFile));
        EXPECT_EQ(facts.text.contains(HostilePage::scriptMark()), runs) << qPrintable(facts.text);
        EXPECT_EQ(facts.text.contains(HostilePage::untouchedText()), !runs);

        // The Markdown conversion never runs a page's scripts, consent or not.
        const auto converted = runTask(MarkdownExportService::shared().exportToMarkdown(item), 120000);
        ASSERT_TRUE(converted && *converted);
        const QString markdown = QString::fromUtf8(readTestFile(markdownFile));
        EXPECT_TRUE(markdown.contains(HostilePage::untouchedText())) << markdown.toStdString();
        EXPECT_FALSE(markdown.contains(HostilePage::handlerMark()));

        EXPECT_EQ(listener.accepted(), 0) << "connections reached the listener";
        ScriptConsent::shared().revoke(item->uuid());
    }
    *shared = ExportEnvironment();
}
