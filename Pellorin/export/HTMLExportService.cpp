// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/HTMLExportService.h"

#include "Pellorin/export/ExportFileAccess.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// The page as it goes to the file, or why it cannot; plain values, so the
// build can run on the thread pool.
struct BuiltPage {
    // Empty when `error` is set.
    QString text;
    // Set only when the build failed; exportHTML tests it before it uses `text`.
    std::optional<HTMLExportError> error;
};

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // No hex digit has a negative value, so callers can test for less than zero.
    return -1;
}

// The name with its percent escapes decoded; nothing when an escape is
// malformed or the bytes are not UTF-8 (the name is then taken as written).
std::optional<QString> percentDecoded(const QString &name)
{
    QByteArray bytes;
    // Decoding never lengthens the name, so this is enough room.
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != QLatin1Char('%')) {
            // The cast to one byte loses nothing: the reference expression captures ASCII
            // characters only.
            bytes.append(char(name[i].unicode()));
            continue;
        }
        // An escape needs two more characters. In "100%" the sign is the last one, so the name is
        // taken as written.
        if (i + 2 >= name.size())
            return std::nullopt;
        const int high = hexValue(name[i + 1]);
        const int low = hexValue(name[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%20" gives 2 * 16 + 0 = 32, a space.
        bytes.append(char(high * 16 + low));
        // Skips the two digits; the loop itself steps over the percent sign.
        i += 2;
    }
    // Stateless makes a sequence cut off at the end an error. Otherwise the decoder would hold it
    // back, waiting for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens in this conversion to QString, so hasError() means something only after
    // it.
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// A decoded name must stay one entry of its subfolder.
bool isPlainEntryName(const QString &name)
{
    // Tested after decoding, because an escape can bring in a separator: "..%2Fx" becomes "../x"
    // and is refused here.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// The references to files of one subfolder: its name, with "./" before it or
// not, then "/" and a file name. The class before it is the word characters
// of every script (letters, marks, decimal digits, connector punctuation)
// and "/", "." and "-", so "myassets/", "my-assets/" and "../assets/" are not
// references to "assets".
QRegularExpression referenceExpression(const QString &subfolder)
{
    // The look-behind also stands before the optional "./". In "../assets/a.png" neither
    // "./assets" nor "assets" can match, as a "." or a "/" comes before each. The folder name is
    // escaped, so that a dot in it matches only a dot. The file name ends at the first character
    // outside its class: of "assets/a.svg#icon" only "assets/a.svg" is replaced, and "#icon" stays
    // behind the data URI.
    return QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{M}\\p{Nd}\\p{Pc}/.\\-])(?:\\./)?")
                                  + QRegularExpression::escape(subfolder)
                                  + QStringLiteral("/([A-Za-z0-9._%\\-]+)"),
                              QRegularExpression::UseUnicodePropertiesOption);
}

QString inlineSubfolder(const QString &text, const QString &subfolderPath, const QString &subfolder)
{
    const QRegularExpression expression = referenceExpression(subfolder);
    if (!expression.isValid())
        return text;
    // Each name is read and encoded once, whatever the number of its references;
    // a name that cannot be inlined is remembered as such.
    QHash<QString, std::optional<QString>> cache;
    QString result;
    // How far `text` has been taken over into `result`.
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1);
        auto cached = cache.find(name);
        if (cached == cache.end()) {
            std::optional<QString> uri;
            // The name as written is the key of the cache, the decoded one names the file.
            // "a%2Epng" and "a.png" therefore have an entry each, though both read the same file.
            const QString entryName = percentDecoded(name).value_or(name);
            if (isPlainEntryName(entryName)) {
                const QString path = subfolderPath + QLatin1Char('/') + entryName;
                // A failed read leaves `uri` empty. For "assets/sub/x.png" the captured name is
                // "sub", a folder, which is refused, so the reference stays.
                if (auto bytes = ExportFileAccess::readRegularFile(path))
                    uri = HTMLExportService::dataURI(HTMLExportService::dataURIMimeType(path), *bytes);
            }
            cached = cache.insert(name, uri);
        }
        // `copied` does not move, so the untouched reference goes over with the next piece of
        // text.
        if (!cached.value())
            continue;
        // With src="assets/a.png" at the start of the text, the match runs from 5 to 17: the first
        // five characters are copied, the URI is added, and copying goes on at 17.
        result += QStringView(text).mid(copied, match.capturedStart(0) - copied);
        result += *cached.value();
        copied = match.capturedEnd(0);
    }
    // A match is never empty, so zero means that nothing was replaced.
    if (copied == 0)
        return text;
    result += QStringView(text).mid(copied);
    return result;
}

} // namespace

HTMLExportService::HTMLExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent)
    : ExportService(ExportFormat::html, std::move(environment), parent)
{
}

HTMLExportService &HTMLExportService::shared()
{
    // Created on the first call and never deleted, so no destructor runs at program exit. As a
    // QObject it belongs to the thread of that first call.
    static auto *service = new HTMLExportService(ExportEnvironment::shared());
    return *service;
}

QCoro::Task<HTMLExportService::Result> HTMLExportService::exportToHTML(std::shared_ptr<Item> item)
{
    // `item` must not be null. It is held by value, so the item outlives the panel and the build.
    const auto page = locateSavedHTML(*item);
    if (!page)
        co_return unexpected(page.error());
    // Every awaited task and future is named first: g++ 12 destroys
    // temporaries of a co_await expression twice.
    QCoro::Task<std::optional<QString>> asking = chooseDestination(item->title());
    const std::optional<QString> destination = co_await std::move(asking);
    // False without an error means that no destination was chosen.
    if (!destination)
        co_return false;
    QCoro::Task<Result> working = exportHTML(page->htmlFile, page->itemDirectory, *destination);
    const Result done = co_await std::move(working);
    if (!done)
        co_return done;
    // By now exportHTML has left its ExportRun, whose endExport put the listener where the
    // announcement looks for it.
    announceExportSuccess(*destination);
    co_return true;
}

Expected<HTMLExportService::SavedPage, HTMLExportError> HTMLExportService::locateSavedHTML(const Item &item) const
{
    // Having no folder is reported as having no content, since either way there is no page to
    // export.
    const std::optional<QString> folder = itemDirectory(item);
    if (!folder)
        return unexpected(HTMLExportError(HTMLExportError::noSavedContent));
    // The item's Markdown format is asked about only when no page is found, so an item with both
    // is exported.
    const std::optional<QString> page = findHTMLFile(*folder);
    if (!page)
        return unexpected(HTMLExportError(item.hasMarkdownFormat() ? HTMLExportError::markdownOnly
                                                                   : HTMLExportError::noSavedContent));
    return SavedPage{*folder, *page};
}

// The strings are taken by value, because a coroutine outlives the expression that called it and
// references could dangle.
QCoro::Task<HTMLExportService::Result> HTMLExportService::exportHTML(QString htmlFile, QString itemDirectory,
                                                                     QString destination)
{
    if (!beginExport())
        co_return unexpected(HTMLExportError(HTMLExportError::exportInProgress));
    // Made only after beginExport has succeeded. If a refused call had one, its destructor would
    // end the export that is still running.
    ExportRun run(*this);

    // The lambda copies the two paths and does not capture `this`, so the pool thread never
    // touches the service's state.
    QFuture<BuiltPage> building = QtConcurrent::run([htmlFile, itemDirectory] {
        auto text = buildSelfContainedHTML(htmlFile, itemDirectory);
        return text ? BuiltPage{*text, std::nullopt} : BuiltPage{{}, text.error()};
    });
    const BuiltPage built = co_await building;
    if (built.error)
        co_return unexpected(*built.error);
    // Encoding comes before the write, and a failed build has already returned, so neither failure
    // touches the destination.
    const auto bytes = ExportFileAccess::encodeUTF8(built.text);
    if (!bytes)
        co_return unexpected(HTMLExportError(HTMLExportError::fileError, QCoreApplication::translate("HTMLExportService", "The page has no UTF-8 form.")));
    if (auto written = writeFileAtomically(destination, *bytes); !written)
        co_return unexpected(HTMLExportError(HTMLExportError::fileError, written.error()));
    co_return true;
}

Expected<QString, HTMLExportError> HTMLExportService::buildSelfContainedHTML(const QString &htmlFile,
                                                                            const QString &itemDirectory)
{
    auto text = ExportFileAccess::readUTF8File(htmlFile);
    if (!text)
        return unexpected(HTMLExportError(HTMLExportError::fileError, text.error()));
    // If unpacking gives nothing, the text decides: a page that contains the gunzip call is
    // refused, because its real content would stay packed, and one without it is exported as it
    // stands.
    QString page;
    if (auto inner = unpackCompressedSnapshot(*text))
        page = *inner;
    else if (text->contains(QLatin1String("fflate.gunzipSync")))
        return unexpected(HTMLExportError(HTMLExportError::unreadableSnapshot));
    else
        page = *text;
    return inlineLocalAssets(page, itemDirectory);
}

QString HTMLExportService::inlineLocalAssets(const QString &text, const QString &folder)
{
    // A folder that cannot be listed leaves the page unchanged and does not fail the export.
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return text;
    // Each subfolder works on the result of the one before, so the replacements add up.
    QString result = text;
    for (const auto &entry : *entries) {
        // A link to a folder is no subfolder: it could lead anywhere.
        if (entry.typeKnown && entry.isFolder && !entry.isSymLink)
            result = inlineSubfolder(result, entry.path, entry.name);
    }
    return result;
}

QString HTMLExportService::dataURI(const QString &mimeType, const QByteArray &bytes)
{
    // Base64 is plain ASCII, so fromLatin1 converts it exactly. The bytes "Hi" as text/plain give
    // "data:text/plain;base64,SGk=". Each three bytes become four characters, so the page grows by
    // about a third more than the files it takes in.
    return QStringLiteral("data:") + mimeType + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
}

QString HTMLExportService::dataURIMimeType(const QString &path)
{
    static const QHash<QString, QString> table{
        {QStringLiteral("svg"), QStringLiteral("image/svg+xml")}, {QStringLiteral("avif"), QStringLiteral("image/avif")},
        {QStringLiteral("webp"), QStringLiteral("image/webp")},   {QStringLiteral("js"), QStringLiteral("text/javascript")},
        {QStringLiteral("mjs"), QStringLiteral("text/javascript")}, {QStringLiteral("css"), QStringLiteral("text/css")},
        {QStringLiteral("woff"), QStringLiteral("font/woff")},    {QStringLiteral("woff2"), QStringLiteral("font/woff2")},
        {QStringLiteral("ttf"), QStringLiteral("font/ttf")},      {QStringLiteral("otf"), QStringLiteral("font/otf")},
        {QStringLiteral("ico"), QStringLiteral("image/x-icon")},
    };
    // Lowered to match the keys of the table, so "LOGO.SVG" is found as "svg". Only the last
    // suffix counts: "app.min.js" gives "js".
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty())
        return QStringLiteral("application/octet-stream");
    // The table comes first, so its entries do not depend on the MIME database of the machine.
    if (const auto known = table.constFind(extension); known != table.constEnd())
        return *known;
    const QMimeDatabase database;
    // Asked with a made-up name, so that only the extension decides and no pattern for a special
    // file name can match.
    const QList<QMimeType> types = database.mimeTypesForFileName(QStringLiteral("file.") + extension);
    if (types.isEmpty() || !types.first().isValid())
        return QStringLiteral("application/octet-stream");
    return types.first().name();
}
