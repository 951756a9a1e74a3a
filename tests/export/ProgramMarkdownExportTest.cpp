// SPDX-License-Identifier: AGPL-3.0-or-later
// The running program's Markdown export of a saved page that has no stored
// Markdown: converted in headless Chromium, its images embedded.
#include "ExportTestSupport.h"

#include "../web/AwaitTask.h"
#include "Pellorin/app/ProgramExport.h"
#include "Pellorin/export/MarkdownExportService.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Builds a page whose picture is inline PNG data, saves it as snapshot.html in a temporary
// library, exports it through the shared Markdown service and reads back the file at a fixed
// destination. The setup goes through ExportEnvironment::shared(), which the test fills in step by
// step and resets at the end. The first export has to run while the ProgramExport is alive; a
// second one, made after its scope has closed, has to fail.
QString pngDataURI()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

} // namespace

TEST(ProgramMarkdownExport, ASavedPageWithoutStoredMarkdownIsConverted)
{
    warmUpBrowser();
    ExportLibrary library;
    TempFolder outputs;
    const auto shared = ExportEnvironment::shared();
    // The environment holds a bare pointer into a local of this test, so it is valid only as long
    // as library lives; the reset in the last statement drops it.
    shared->layout = &library.layout;
    const QString destination = outputs.filePath(QStringLiteral("harbour.md"));
    {
        ProgramExport program(std::make_shared<FixedDestination>(destination));
        // Set after the program is constructed, so the recorder is the notifier in place during
        // the export whatever the constructor put there.
        shared->userNotifier = std::make_shared<RecordingNotifier>();
        auto item = library.addItem(QStringLiteral("The Quiet Harbour"), QStringLiteral("https://example.org/harbour"));
        const QString paragraph = QStringLiteral("The harbour was quiet that morning, and the boats rocked gently "
                                                 "against the pier while gulls circled overhead looking for scraps. ");
        const QString page = QStringLiteral("<html><head><title>The Quiet Harbour</title></head><body><article>"
                                            "<h1>The Quiet Harbour</h1><p>")
            + paragraph.repeated(4) + QStringLiteral("</p><p><img src=\"") + pngDataURI()
            + QStringLiteral("\" alt=\"boat\"></p><p>") + paragraph.repeated(3)
            + QStringLiteral("</p></article></body></html>");
        writeTestFile(library.folderOf(*item) + QStringLiteral("/snapshot.html"), page.toUtf8());

        const auto result = runTask(MarkdownExportService::shared().exportToMarkdown(item), 120000);
        ASSERT_TRUE(result) << result.error().message().toStdString();
        // A task that did not fail can still carry false, so the value is checked as well as the
        // result.
        ASSERT_TRUE(*result);
        const QString markdown = QString::fromUtf8(readTestFile(destination));
        EXPECT_TRUE(markdown.startsWith(QStringLiteral("# The Quiet Harbour"))) << markdown.left(200).toStdString();
        EXPECT_TRUE(markdown.contains(QStringLiteral("gulls circled overhead")));
        // The image taken out of the page comes back inside the file, not as a link to a folder it lacks.
        EXPECT_TRUE(markdown.contains(QStringLiteral("](data:image/png;base64,"))) << markdown.toStdString();
        EXPECT_FALSE(markdown.contains(QStringLiteral("snapshot_files/")));
    }
    // Once the program's exports are gone, the conversion goes with them.
    auto later = library.addItem(QStringLiteral("Later"), QStringLiteral("https://example.org/later"));
    writeTestFile(library.folderOf(*later) + QStringLiteral("/snapshot.html"), "<p>later</p>");
    // A destination is supplied again, so that a missing chooser cannot be the reason the second
    // export fails.
    shared->destinationChooser = std::make_shared<FixedDestination>(outputs.filePath(QStringLiteral("later.md")));
    const auto without = runTask(MarkdownExportService::shared().exportToMarkdown(later));
    EXPECT_FALSE(without);
    *shared = ExportEnvironment();
}
