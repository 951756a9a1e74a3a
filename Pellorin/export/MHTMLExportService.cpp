// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/MHTMLExportService.h"

#include "Pellorin/capture/pipeline/CaptureResult.h"
#include "Pellorin/export/ExportFileAccess.h"
#include "Pellorin/export/WARCExportService.h"
#include "Pellorin/library/model/Item.h"

#include <QStringList>
#include <QUuid>

#include <algorithm>

namespace {

// Builds one multipart MIME document from a saved page and its resources and writes it to a path
// the user picks. exportToMHTML asks for the destination and hands over to exportMHTML, which
// claims the export slot, finds the item's folder, collects the page, builds the document and
// writes it. buildDocument and its helpers are static and read no service state; the boundary is
// passed in. Failures travel back as values, while a plain false means that no destination was
// chosen.
const QString crlf = QStringLiteral("\r\n");

// Both bounds are inclusive, and empty text passes. Header text is tested from 0x20, which admits
// spaces; addresses are tested from 0x21, which refuses them.
bool isPrintableASCII(const QString &text, char16_t lowest)
{
    return std::all_of(text.cbegin(), text.cend(), [lowest](QChar c) { return c.unicode() >= lowest && c.unicode() <= 0x7E; });
}

// Only the missing-content kind survives as a kind; other collection failures become a file error
// that keeps their message.
MHTMLExportError fromCollection(const WARCExportError &error)
{
    if (error.kind() == WARCExportError::noSavedContent)
        return MHTMLExportError::noSavedContent;
    return MHTMLExportError(MHTMLExportError::fileError, error.message());
}

void appendPart(QStringList &lines, const QString &boundary, const QString &type, const QString &location,
                const QByteArray &body)
{
    // The empty string becomes the blank line that separates part headers from the body. Type and
    // location go in unescaped, so callers must pass values already fit for a header line.
    lines << QStringLiteral("--") + boundary << QStringLiteral("Content-Type: ") + type
          << QStringLiteral("Content-Transfer-Encoding: base64") << QStringLiteral("Content-Location: ") + location
          << QString() << MHTMLExportService::wrapBase64(body);
}

} // namespace

MHTMLExportService::MHTMLExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent)
    : ExportService(ExportFormat::mhtml, std::move(environment), parent), m_boundaryMaker(&MHTMLExportService::newBoundary)
{
}

MHTMLExportService &MHTMLExportService::shared()
{
    // Made on first use and never deleted, so no destructor runs at program exit.
    static auto *service = new MHTMLExportService(ExportEnvironment::shared());
    return *service;
}

QString MHTMLExportService::newBoundary()
{
    // The prefix has 15 characters and the UUID 36, so a boundary is 51 long, under MIME's limit
    // of 70. Its hyphens and underscores are outside the standard base64 alphabet, so no line of a
    // part's body can look like a boundary.
    return QStringLiteral("----=_NextPart_") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QCoro::Task<MHTMLExportService::Result> MHTMLExportService::exportToMHTML(std::shared_ptr<Item> item)
{
    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<std::optional<QString>> asking = chooseDestination(item->title());
    const std::optional<QString> destination = co_await std::move(asking);
    if (!destination)
        co_return false;
    // The item is moved away here, so nothing below may use it; the destination is copied because
    // the announcement still needs it.
    QCoro::Task<Result> working = exportMHTML(std::move(item), *destination);
    const Result done = co_await std::move(working);
    if (!done)
        co_return done;
    announceExportSuccess(*destination);
    co_return true;
}

QCoro::Task<MHTMLExportService::Result> MHTMLExportService::exportMHTML(std::shared_ptr<Item> item, QString destination)
{
    // A refused call returns before an ExportRun exists, so it leaves the export already running
    // alone.
    if (!beginExport())
        co_return unexpected(MHTMLExportError(MHTMLExportError::exportInProgress));
    ExportRun run(*this);

    const std::optional<QString> folder = itemDirectory(*item);
    if (!folder)
        co_return unexpected(MHTMLExportError(MHTMLExportError::noSavedContent));
    const auto page = WARCExportService::collectPage(*folder);
    if (!page)
        co_return unexpected(fromCollection(page.error()));
    const auto document = buildDocument(item->title(), item->url(), page->html, page->resources, m_boundaryMaker());
    if (!document)
        co_return unexpected(document.error());
    if (auto written = ExportFileAccess::writeFile(destination, *document); !written)
        co_return unexpected(MHTMLExportError(MHTMLExportError::fileError, written.error()));
    co_return true;
}

Expected<QByteArray, MHTMLExportError> MHTMLExportService::buildDocument(const QString &title, const QString &address,
                                                                         const QString &html,
                                                                         const QMap<QUrl, QByteArray> &resources,
                                                                         const QString &boundary)
{
    const QString location = pageLocation(address);
    std::optional<QUrl> pageURL;
    // An address that strict parsing refuses leaves pageURL empty, and the resources are then
    // rebased without a page address.
    if (const QUrl parsed(location, QUrl::StrictMode); parsed.isValid())
        pageURL = parsed;

    // The title is checked here as well because encodeHeaderText returns a plain string and could
    // not report the failure.
    const auto pageBytes = ExportFileAccess::encodeUTF8(html);
    if (!pageBytes || !ExportFileAccess::encodeUTF8(title))
        return unexpected(MHTMLExportError(MHTMLExportError::encodingFailed));

    // The tabs fold one Content-Type header over three lines. The boundary needs its quotes
    // because it contains an equals sign, and the final empty string ends the document headers.
    QStringList lines{QStringLiteral("From: <Saved by Pellorin>"),
                      QStringLiteral("Subject: ") + encodeHeaderText(title),
                      QStringLiteral("MIME-Version: 1.0"),
                      QStringLiteral("Content-Type: multipart/related;"),
                      QStringLiteral("\ttype=\"text/html\";"),
                      QStringLiteral("\tboundary=\"") + boundary + QLatin1Char('"'),
                      QString()};
    appendPart(lines, boundary, QStringLiteral("text/html; charset=\"utf-8\""), location, *pageBytes);
    // QMap iterates in key order, so parts follow the sorted URLs. The media type comes from the
    // original key, the location from the rebased one.
    for (auto it = resources.cbegin(); it != resources.cend(); ++it) {
        const QUrl resourceLocation = WARCExportService::rebaseResourceURL(it.key(), pageURL);
        appendPart(lines, boundary, mimeType(it.key()), resourceLocation.toString(QUrl::FullyEncoded), it.value());
    }
    lines << QStringLiteral("--") + boundary + QStringLiteral("--");

    // Joining puts CR LF only between lines, so one more is added to end the closing boundary
    // line.
    const auto document = ExportFileAccess::encodeUTF8(lines.join(crlf) + crlf);
    if (!document)
        return unexpected(MHTMLExportError(MHTMLExportError::encodingFailed));
    return *document;
}

QString MHTMLExportService::encodeHeaderText(const QString &text)
{
    // Control characters count as unsafe too: a CR LF in a title must not start a header of its own.
    if (isPrintableASCII(text, 0x20))
        return text;
    // For example "é" is the bytes C3 A9 and becomes =?UTF-8?B?w6k=?=.
    const QByteArray bytes = ExportFileAccess::encodeUTF8(text).value_or(text.toUtf8());
    return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(bytes.toBase64()) + QStringLiteral("?=");
}

QString MHTMLExportService::wrapBase64(const QByteArray &bytes)
{
    const QString encoded = QString::fromLatin1(bytes.toBase64());
    QStringList lines;
    // 100 bytes encode to 136 characters, giving lines of 76 and 60. Empty input never enters the
    // loop and yields an empty string.
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines << encoded.mid(at, 76);
    return lines.join(crlf);
}

QString MHTMLExportService::mimeType(const QUrl &url)
{
    const QString type = mimeTypeForExtension(url, true);
    // PDF resources are labelled as generic binary data; other types pass through unchanged.
    return type == QLatin1String("application/pdf") ? QStringLiteral("application/octet-stream") : type;
}

QString MHTMLExportService::pageLocation(const QString &address)
{
    if (address.isEmpty())
        return QStringLiteral("about:blank");
    if (isPrintableASCII(address, 0x21))
        return address;
    const QUrl parsed(address);
    if (parsed.isValid() && !parsed.isEmpty()) {
        const QString encoded = parsed.toString(QUrl::FullyEncoded);
        // The encoded form is tested again because it goes into a header line as it is. A path
        // such as "/a b" fails the first test on its space and passes here as "/a%20b".
        if (!encoded.isEmpty() && isPrintableASCII(encoded, 0x21))
            return encoded;
    }
    return QStringLiteral("about:blank");
}
