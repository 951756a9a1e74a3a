// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramCapture.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/viewer/ImageStripping.h"
#include "Pellorin/viewer/markdown/MarkdownConversionService.h"

#include <QUrl>

namespace {

// Markdown-only captures keep the page's article (or the whole page) as
// Markdown with its inline images as files.
QCoro::Task<Expected<CapturePipeline::MarkdownConversion, QString>> convertToMarkdown(QString html, QString itemFolder)
{
    QCoro::Task<Expected<SavedPageMarkdown, MarkdownConversionError>> converting =
        markdownFromSavedHTML(std::move(html), QUrl::fromLocalFile(itemFolder));
    const Expected<SavedPageMarkdown, MarkdownConversionError> converted = co_await std::move(converting);
    if (!converted)
        co_return unexpected(converted.error().message());
    CapturePipeline::MarkdownConversion out;
    out.markdown = converted->markdown;
    for (const ImageExtractor::DownloadedImage &image : converted->images)
        out.resources.append({image.filename, image.data});
    co_return out;
}

} // namespace

ProgramCapture::ProgramCapture()
{
    SingleFileCaptureService::registerSettingDefaults();
    m_service.setImageRemoval(&ImageStripping::removeImages);
    CapturePipeline::shared().setCaptureEngine(&m_service);
    CapturePipeline::shared().setMarkdownConverter(&convertToMarkdown);
}

ProgramCapture::~ProgramCapture()
{
    // The pipeline outlives the program's objects; a run that would still
    // start finds no engine instead of a destroyed one.
    CapturePipeline::shared().setCaptureEngine(nullptr);
}
