// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramExport.h"

#include "Pellorin/export/DestinationChooser.h"
#include "Pellorin/export/ExportEnvironment.h"
#include "Pellorin/export/MarkdownExportService.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/markdown/MarkdownConversionService.h"
#include "platform/desktop/UserNotifier.h"

#include <QUrl>

namespace {

// The same conversion the viewers and Markdown captures use, so that an
// exported page reads as the item's own Markdown version would.
QCoro::Task<Expected<ConvertedMarkdown, QString>> convertSavedPage(QString pageHTML, QString itemDirectory)
{
    QCoro::Task<Expected<SavedPageMarkdown, MarkdownConversionError>> converting =
        markdownFromSavedHTML(std::move(pageHTML), QUrl::fromLocalFile(itemDirectory));
    const Expected<SavedPageMarkdown, MarkdownConversionError> converted = co_await std::move(converting);
    if (!converted)
        co_return unexpected(converted.error().message());
    ConvertedMarkdown out;
    out.markdown = converted->markdown;
    for (const ImageExtractor::DownloadedImage &image : converted->images)
        out.images.append({image.filename, image.data});
    co_return out;
}

} // namespace

ProgramExport::ProgramExport(std::shared_ptr<DestinationChooser> chooser)
{
    const auto environment = ExportEnvironment::shared();
    environment->destinationChooser = std::move(chooser);
    environment->userNotifier = UserNotifier::shared();
    // A page rendered for an export runs its scripts only where the viewers
    // would: the item asks for them and this device said yes.
    environment->pageScriptsAllowed = [](const Item &item) {
        return ScriptConsent::shared().allowsScripts(item);
    };
    MarkdownExportService::shared().setConversion(&convertSavedPage);
}

ProgramExport::~ProgramExport()
{
    // The services outlive the program's objects; a late export finds no panel
    // (and counts as cancelled) rather than a destroyed one.
    const auto environment = ExportEnvironment::shared();
    environment->destinationChooser.reset();
    environment->userNotifier.reset();
    environment->pageScriptsAllowed = {};
    MarkdownExportService::shared().setConversion({});
}
