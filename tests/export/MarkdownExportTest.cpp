// SPDX-License-Identifier: AGPL-3.0-or-later
// Items exported as Markdown, from their stored Markdown or from their page
// through a stand-in for the viewers' conversion.
#include "ExportTestSupport.h"

#include "Pellorin/export/HTMLExportService.h"
#include "Pellorin/export/MarkdownExportService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Expected addresses come from the same dataURI call the HTML export offers, so these tests settle
// which images are inlined and where, not how a data address is spelled.
QString uri(const char *type, const QByteArray &bytes)
{
    return HTMLExportService::dataURI(QString::fromLatin1(type), bytes);
}

// Answers every page with the same Markdown and images, recording what it was given.
struct StandInConversion {
    // Checked before the answer: once set, each conversion fails with this text, though its page
    // and folder have already been recorded.
    std::optional<QString> failure;
    ConvertedMarkdown answer;
    QStringList pages;
    QStringList folders;

    MarkdownConversion function()
    {
        return [this](QString page, QString folder) -> QCoro::Task<Expected<ConvertedMarkdown, QString>> {
            pages.append(page);
            folders.append(folder);
            if (failure)
                co_return unexpected(*failure);
            // A copy: the task's promise moves from a named value it is given.
            co_return ConvertedMarkdown(answer);
        };
    }
};

// The order of the fields matters. The service is built from the library and the conversion, and
// destination from outputs, so each must stand after what it uses.
class MarkdownExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        item = library.addItem(QStringLiteral("Notes"), QStringLiteral("https://example.org/notes"));
        folder = library.folderOf(*item);
        // The service already exists when SetUp runs, so the chooser reaches it through the
        // environment it was given.
        library.environment->destinationChooser = std::make_shared<FixedDestination>(destination);
    }
    // The exported text, or the error's message.
    QString exported()
    {
        // Runs the export to its end on either outcome, and the check below it shows that a
        // failure also clears the exporting state. On success the text is read back from the
        // chosen file, so the write is covered too.
        const auto done = runTask(service.exportToMarkdown(item));
        EXPECT_FALSE(service.isExporting());
        if (!done)
            return QStringLiteral("error: ") + done.error().message();
        return QString::fromUtf8(readTestFile(destination));
    }

    ExportLibrary library;
    TempFolder outputs;
    StandInConversion conversion;
    MarkdownExportService service{library.environment, conversion.function()};
    std::shared_ptr<Item> item;
    QString folder;
    QString destination = outputs.filePath(QStringLiteral("notes.md"));
};

TEST_F(MarkdownExport, StoredMarkdownWinsAndIsInlinedFromItsFolder)
{
    writeTestFile(folder + QStringLiteral("/snapshot.html"), "<p>page</p>");
    // The same picture is linked twice, once with a leading ./, and both links must end up as the
    // same data address. Nothing is stored for gone.png, so that link has to survive as written.
    writeTestFile(folder + QStringLiteral("/snapshot.md"),
                  "# Notes\n![a](snapshot_files/a.png) ![again](./snapshot_files/a.png) ![gone](snapshot_files/gone.png)\n");
    writeTestFile(folder + QStringLiteral("/snapshot_files/a.png"), "A");
    const QString a = uri("image/png", "A");
    // One arg call fills both places, since it replaces each %1 in the text.
    EXPECT_EQ(exported(), QStringLiteral("# Notes\n![a](%1) ![again](%1) ![gone](snapshot_files/gone.png)\n").arg(a));
    EXPECT_TRUE(conversion.pages.isEmpty());
}

TEST_F(MarkdownExport, ConvertedPageGetsTheImagesTheConversionTookOut)
{
    writeTestFile(folder + QStringLiteral("/snapshot.html"),
                  compressedLoaderPage(QStringLiteral("<h1>Notes</h1><img src=\"x\">")).toUtf8());
    // This picture lies only in the item folder, while img001.png exists only in the conversion's
    // answer. The export has to draw on both sources.
    writeTestFile(folder + QStringLiteral("/assets/logo.webp"), "W");
    conversion.answer.markdown = QStringLiteral(
        "# Notes\n![](snapshot_files/img001.png)\n![](./snapshot_files/img001.png)\n![](assets/logo.webp)\n");
    conversion.answer.images = {{QStringLiteral("img001.png"), "PNG"}, {QStringLiteral("unused.jpg"), "JPG"}};
    const QString png = uri("image/png", "PNG");
    EXPECT_EQ(exported(), QStringLiteral("# Notes\n![](%1)\n![](%1)\n![](%2)\n").arg(png, uri("image/webp", "W")));
    // The conversion was given the page the compressed file holds, and the item folder.
    EXPECT_EQ(conversion.pages, QStringList{QStringLiteral("<h1>Notes</h1><img src=\"x\">")});
    EXPECT_EQ(conversion.folders, QStringList{folder});

    // An image the text never mentions changes nothing.
    EXPECT_EQ(MarkdownExportService::inlineExtractedImages(QStringLiteral("plain"),
                                                           {{QStringLiteral("a.png"), "A"}}, folder),
              QStringLiteral("plain"));
}

TEST_F(MarkdownExport, PageThatDoesNotExpandGoesToTheConversionAsItIs)
{
    // It looks like a compressed page but holds no usable payload, so the raw text must be passed
    // on instead of an error.
    const QByteArray page = "<script>fflate.gunzipSync(atob(\"broken\"))</script>";
    writeTestFile(folder + QStringLiteral("/snapshot.html"), page);
    conversion.answer.markdown = QStringLiteral("converted");
    EXPECT_EQ(exported(), QStringLiteral("converted"));
    EXPECT_EQ(conversion.pages, QStringList{QString::fromUtf8(page)});
}

// The steps share one item folder and build on each other: first it is empty, then it has a page,
// then broken Markdown, then a link. Moving a step changes which source the export finds.
TEST_F(MarkdownExport, FailuresWriteNothing)
{
    // Neither stored Markdown nor a page: refused before the panel.
    EXPECT_EQ(exported(),
              QStringLiteral("error: No saved content found to export. Please ensure the item has been captured."));

    writeTestFile(folder + QStringLiteral("/snapshot.html"), "<p>page</p>");
    conversion.failure = QStringLiteral("The article could not be extracted.");
    EXPECT_EQ(exported(), QStringLiteral("error: The article could not be extracted."));

    MarkdownExportService withoutConversion(library.environment);
    const auto done = runTask(withoutConversion.exportToMarkdown(item));
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().kind(), MarkdownExportError::conversionFailed);

    // A lone E9 byte opens a three-byte UTF-8 sequence that never follows. The conversion is still
    // set to fail with its own text, so getting the UTF-8 message shows that broken stored
    // Markdown ends the export without falling back to the page.
    writeTestFile(folder + QStringLiteral("/snapshot.md"), "caf\xE9");
    EXPECT_TRUE(exported().endsWith(QStringLiteral("the content is not valid UTF-8 text")));
    EXPECT_FALSE(QFile::exists(destination));

    // A link named like the stored Markdown is not taken for it.
    QFile::remove(folder + QStringLiteral("/snapshot.md"));
    writeTestFile(outputs.filePath(QStringLiteral("elsewhere.md")), "# not this");
    QFile::link(outputs.filePath(QStringLiteral("elsewhere.md")), folder + QStringLiteral("/snapshot.md"));
    // Without this reset the last export would fail at the conversion and would not show that the
    // page was used in place of the link.
    conversion.failure.reset();
    conversion.answer.markdown = QStringLiteral("from the page");
    EXPECT_EQ(exported(), QStringLiteral("from the page"));
}

} // namespace
