// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/WARCExportService.h"

#include "Pellorin/capture/pipeline/WARCWriter.h"
#include "Pellorin/export/ExportFileAccess.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// Builds a saved item's WARC file in memory and writes it in one go. exportToWARC() asks for a
// destination and hands over to exportWARC(), which checks the item's folder and address, has
// collectPage() read the page and its resources, moves their keys onto the page's address and
// assembles the records. resourceKey() builds keys under resourceOrigin() and rebaseResourceURL()
// recognises that prefix again, so the two must agree. Once an export has begun, its failures go
// through fail(), which stores, logs and returns them.
const QString assetsFolder = QStringLiteral("assets");

// A folder beside the page holds its resources when it holds at least one of these.
bool isResourceExtension(const QString &name)
{
    static const QSet<QString> extensions{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                          QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("avif"),
                                          QStringLiteral("svg"), QStringLiteral("ico"), QStringLiteral("js")};
    // Only the part after the last dot counts, in lower case: “photo.min.JS” gives “js” and
    // matches, while “logo.png.gz” gives “gz” and does not.
    return extensions.contains(QFileInfo(name).suffix().toLower());
}

QString listingError(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate("ExportService", "Cannot list “%1”: %2").arg(folder, reason);
}

// The entries of a folder that can hold resources: hidden ones and links are
// never looked at, and an entry whose kind cannot be read stops the export.
Expected<QList<LibraryFileOps::Entry>, WARCExportError> resourceEntries(const QString &folder)
{
    QString error;
    const auto entries = LibraryFileOps::list(folder, true, &error);
    if (!entries)
        return unexpected(WARCExportError(WARCExportError::fileError, listingError(folder, error)));
    QList<LibraryFileOps::Entry> kept;
    for (const auto &entry : *entries) {
        if (!entry.typeKnown)
            return unexpected(WARCExportError(WARCExportError::fileError,
                                              listingError(folder, QStringLiteral("cannot read the kind of ") + entry.name)));
        if (!entry.isSymLink)
            kept.append(entry);
    }
    return kept;
}

// Folder and file name are encoded separately, so the slash between them stays the only separator
// and “#” or “?” cannot end the path. Folder “assets” and file “a b#1.png” give
// “assets/a%20b%231.png” after the origin. If the whole is not a valid URL, the file's local URL
// becomes the key, which rebaseResourceURL() returns unchanged.
QUrl resourceKey(const QString &folder, const LibraryFileOps::Entry &entry)
{
    const QString relative = QString::fromLatin1(QUrl::toPercentEncoding(folder)) + QLatin1Char('/')
                             + QString::fromLatin1(QUrl::toPercentEncoding(entry.name));
    const QUrl key(WARCExportService::resourceOrigin() + relative, QUrl::StrictMode);
    return key.isValid() ? key : QUrl::fromLocalFile(entry.path);
}

// Reads every entry of `folder` into `resources`. An entry that is itself a
// folder cannot be read as a file and fails the collection.
std::optional<WARCExportError> readResources(const QString &name, const QList<LibraryFileOps::Entry> &entries,
                                             QMap<QUrl, QByteArray> &resources)
{
    for (const auto &entry : entries) {
        auto bytes = ExportFileAccess::readRegularFile(entry.path);
        if (!bytes)
            return WARCExportError(WARCExportError::fileError, bytes.error());
        // Entries inserted before a later failure stay in the map, but collectPage() then drops
        // the whole page, so its caller gets no partial set.
        resources.insert(resourceKey(name, entry), *bytes);
    }
    return std::nullopt;
}

} // namespace

WARCExportService::WARCExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent)
    : ExportService(ExportFormat::warc, std::move(environment), parent)
{
}

WARCExportService &WARCExportService::shared()
{
    // Created on the first call and never deleted, so the returned reference stays valid until the
    // process ends.
    static auto *service = new WARCExportService(ExportEnvironment::shared());
    return *service;
}

QString WARCExportService::resourceOrigin()
{
    // The closing slash matters: resourceKey() appends the relative part directly, and
    // rebaseResourceURL() cuts off exactly this length, which leaves a path without a leading
    // slash.
    return QStringLiteral("https://saved-resources.pellorin.invalid/");
}

void WARCExportService::setLastError(const QString &error)
{
    // An unchanged text emits nothing, so clearing an already empty error when an export starts is
    // silent.
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged(m_lastError);
}

WARCExportService::Result WARCExportService::fail(const WARCExportError &error)
{
    setLastError(error.message());
    Log::error(QStringLiteral("WARC export failed: ") + error.message());
    return unexpected(error);
}

QCoro::Task<WARCExportService::Result> WARCExportService::exportToWARC(std::shared_ptr<Item> item)
{
    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<std::optional<QString>> asking = chooseDestination(item->title());
    const std::optional<QString> destination = co_await std::move(asking);
    // A cancelled panel is not an error: no export begins and lastError stays as it was.
    if (!destination)
        co_return false;
    QCoro::Task<Result> working = exportWARC(std::move(item), *destination);
    const Result done = co_await std::move(working);
    if (!done)
        co_return done;
    announceExportSuccess(*destination);
    co_return true;
}

QCoro::Task<WARCExportService::Result> WARCExportService::exportWARC(std::shared_ptr<Item> item, QString destination)
{
    // A refused call returns without fail(), so the lastError of the export already running is
    // left alone and nothing is logged.
    if (!beginExport())
        co_return unexpected(WARCExportError(WARCExportError::exportInProgress));
    // Made only after beginExport() has accepted, and kept in the coroutine's frame so that it
    // spans every later co_return.
    ExportRun run(*this);
    setLastError({});

    const std::optional<QString> folder = itemDirectory(*item);
    if (!folder)
        co_return fail(WARCExportError::noSavedContent);
    const QString address = item->url();
    const QUrl pageURL(address, QUrl::StrictMode);
    // Strict parsing rejects malformed addresses, but a relative one such as “news/story.html” is
    // still valid to QUrl, so the scheme is tested as well.
    if (address.isEmpty() || !pageURL.isValid() || pageURL.scheme().isEmpty())
        co_return fail(WARCExportError::invalidItemURL);

    auto page = collectPage(*folder);
    if (!page)
        co_return fail(page.error());
    const QMap<QUrl, QByteArray> resources = rebaseResources(page->resources, pageURL);

    // One date for every record of the file.
    QDateTime now = QDateTime::currentDateTimeUtc();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    const QString date = now.toString(Qt::ISODate);

    const WARCWriter::WarcinfoRecord warcinfo = WARCWriter::makeWarcinfoRecord(date);
    // The warcinfo record opens the file, and its ID is handed to the page records below, so it
    // has to be made first.
    QByteArray buffer = warcinfo.bytes;
    // The callback only collects bytes and always reports success. The destination has not been
    // touched yet, so a failure here leaves an existing file there as it was.
    const auto appended = WARCWriter::appendPageRecords(pageURL, page->html, resources, warcinfo.recordID, date,
                                                        [&buffer](const QByteArray &bytes) -> Expected<bool, QString> {
                                                            buffer += bytes;
                                                            return true;
                                                        });
    if (!appended)
        co_return fail(WARCExportError(WARCExportError::fileError, appended.error().message()));

    if (auto written = ExportFileAccess::writeFile(destination, buffer); !written)
        co_return fail(WARCExportError(WARCExportError::fileError, written.error()));
    co_return true;
}

Expected<WARCExportService::CollectedPage, WARCExportError> WARCExportService::collectPage(const QString &itemDirectory)
{
    const std::optional<QString> pageFile = findHTMLFile(itemDirectory);
    if (!pageFile)
        return unexpected(WARCExportError(WARCExportError::noSavedContent));
    auto text = ExportFileAccess::readUTF8File(*pageFile);
    if (!text)
        return unexpected(WARCExportError(WARCExportError::fileError, text.error()));

    CollectedPage page;
    // When unpacking yields no value, the text is used as it was read.
    page.html = unpackCompressedSnapshot(*text).value_or(*text);

    const QString assets = itemDirectory + QLatin1Char('/') + assetsFolder;
    // The folder may be missing. If present, its kept entries are read whatever their extension,
    // and a single unreadable one fails the collection.
    if (LibraryFileOps::isFolder(assets)) {
        auto entries = resourceEntries(assets);
        if (!entries)
            return unexpected(entries.error());
        if (auto failed = readResources(assetsFolder, *entries, page.resources))
            return unexpected(*failed);
    }

    auto folders = resourceEntries(itemDirectory);
    if (!folders)
        return unexpected(folders.error());
    for (const auto &folder : *folders) {
        if (!folder.isFolder || folder.name == assetsFolder)
            continue;
        auto entries = resourceEntries(folder.path);
        if (!entries)
            return unexpected(entries.error());
        // One matching name admits the whole folder: with “style.css” and “logo.svg” both are
        // read, with “style.css” alone the folder is skipped.
        const bool holdsResources = std::any_of(entries->cbegin(), entries->cend(),
                                                [](const auto &entry) { return isResourceExtension(entry.name); });
        if (!holdsResources)
            continue;
        if (auto failed = readResources(folder.name, *entries, page.resources))
            return unexpected(*failed);
    }
    return page;
}

QUrl WARCExportService::rebaseResourceURL(const QUrl &resource, const std::optional<QUrl> &pageURL)
{
    const QString origin = resourceOrigin();
    // The fully encoded form keeps escapes such as %23, so the remainder cut out below parses back
    // to the same path.
    const QString text = resource.toString(QUrl::FullyEncoded);
    if (!pageURL || !pageURL->scheme().startsWith(QLatin1String("http")) || !text.startsWith(origin))
        return resource;
    const QUrl relative(text.mid(origin.size()), QUrl::StrictMode);
    if (!relative.isValid())
        return resource;
    // Relative resolution replaces the last segment of the page's path: “assets/logo.png” becomes
    // /news/assets/logo.png for a page at /news/story.html, but /news/story/assets/logo.png for
    // one at /news/story/.
    const QUrl rebased = pageURL->resolved(relative);
    return rebased.isValid() ? rebased : resource;
}

QMap<QUrl, QByteArray> WARCExportService::rebaseResources(const QMap<QUrl, QByteArray> &resources,
                                                          const QUrl &pageURL)
{
    QMap<QUrl, QByteArray> rebased;
    for (auto it = resources.cbegin(); it != resources.cend(); ++it)
        rebased.insert(rebaseResourceURL(it.key(), pageURL), it.value());
    return rebased;
}
