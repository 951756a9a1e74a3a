// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/WARCWriter.h"

#include "Pellorin/capture/pipeline/CaptureResult.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QUuid>

#include <openssl/evp.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <cstdio>
#include <cstring>

// Builds WARC/1.1 records and the combined file that collects them. emitRecord frames each record
// and pushes its bytes through a sink: makeWarcinfoRecord points that sink at memory,
// writePageRecords at a CombinedFile. A combined file starts with create(), which writes the
// warcinfo record and keeps its ID and date, the two values the page functions take as arguments.
// It ends with either commit(), which moves the partial file to its destination, or discard(),
// which deletes it. Failures come back as Expected values, and nothing here retries.
QString WARCError::message() const
{
    QString text = QStringLiteral("Failed to encode HTML content as UTF-8 for WARC generation");
    if (!underlying.isEmpty())
        text = underlying;
    return text;
}

namespace {
constexpr char crlf[] = "\r\n";

// The SHA-256 of the parts one after another; none when OpenSSL could not
// get the memory for its work, and the record is then not written.
std::optional<QByteArray> sha256(const QList<QByteArray> &parts)
{
    // The unique_ptr frees the context on both return paths. A failed allocation leaves it null,
    // which the "context &&" below catches before any use.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // OpenSSL reports success as 1. Once a step fails, done stays false and short-circuits the
    // calls that follow. An empty list still yields a digest, that of zero bytes.
    bool done = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
    for (const QByteArray &part : parts)
        done = done && EVP_DigestUpdate(context.get(), part.constData(), size_t(part.size())) == 1;
    done = done && EVP_DigestFinal_ex(context.get(), digest, &size) == 1;
    if (!done)
        return std::nullopt;
    // EVP_DigestFinal_ex sets size, 32 for SHA-256. QByteArray copies the bytes, so the result
    // outlives the local array.
    return QByteArray(reinterpret_cast<const char *>(digest), int(size));
}
}

// A short write counts as a failure, because a record cut off midway would no longer match its
// Content-Length. QFile buffers, so some errors only show up at the flush in commit(). A failure
// leaves the file open with whatever bytes got through; create() answers that with discard().
Expected<bool, QString> WARCWriter::CombinedFile::write(const QByteArray &bytes)
{
    if (!handle || !handle->isOpen())
        return unexpected(QStringLiteral("%1: not open").arg(partialURL));
    if (handle->write(bytes) != bytes.size())
        return unexpected(QStringLiteral("%1: %2").arg(partialURL, handle->errorString()));
    return true;
}

Expected<std::unique_ptr<WARCWriter::CombinedFile>, QString> WARCWriter::CombinedFile::create(
    const QString &outputURL, const QString &temporaryFolder, const QDateTime &now)
{
    auto file = std::make_unique<CombinedFile>();
    file->outputURL = outputURL;
    // Whole seconds: every record of the file carries this one text.
    QDateTime utc = now.toUTC();
    // QTime without a millisecond argument sets it to zero, so 10:20:30.750 becomes 10:20:30. The
    // UTC value prints with a trailing Z.
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    file->date = utc.toString(Qt::ISODate);
    const WarcinfoRecord info = makeWarcinfoRecord(file->date);
    // Empty only when its digest could not be computed: no file without its warcinfo record.
    if (info.bytes.isEmpty())
        return unexpected(QStringLiteral("The SHA-256 digest of a WARC record could not be computed"));
    file->warcinfoID = info.recordID;
    file->partialURL = QDir(temporaryFolder)
                           .filePath(QStringLiteral("combined-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                     + QStringLiteral(".warc.partial"));
    file->handle = std::make_shared<QFile>(file->partialURL);
    // Exclusive: a name that already exists (planted or left over) is never written through.
    if (!file->handle->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return unexpected(QStringLiteral("%1: %2").arg(file->partialURL, file->handle->errorString()));
    // Set only after the exclusive open succeeded. If it were set earlier, a failed open would let
    // the destructor delete a file of that name which this object did not create.
    file->isOpen = true;
    if (auto written = file->write(info.bytes); !written) {
        file->discard();
        return unexpected(written.error());
    }
    return file;
}

// Does nothing after a commit() or an earlier discard(), since both clear isOpen.
WARCWriter::CombinedFile::~CombinedFile()
{
    discard();
}

void WARCWriter::CombinedFile::discard()
{
    if (!isOpen)
        return;
    // Cleared first, so a second call, such as the destructor's after an explicit discard(),
    // returns at once. Results of closing and removing are ignored.
    isOpen = false;
    if (handle)
        handle->close();
    QFile::remove(partialURL);
}

Expected<bool, QString> WARCWriter::CombinedFile::commit()
{
    // A file can be committed once: a second call, or one after discard(), ends here.
    if (!isOpen || !handle)
        return unexpected(QStringLiteral("%1: the combined file is no longer open").arg(outputURL));
    // discard() only acts while isOpen is set, and the steps after the close run with it cleared,
    // so the direct remove is what deletes the partial file for them. The message is built before
    // the lambda runs, so it still holds the error of the failed step.
    const auto fail = [this](const QString &why) -> Expected<bool, QString> {
        discard();
        QFile::remove(partialURL);
        return unexpected(why);
    };
    // Buffered bytes reach the system here at the latest, and close() returns no result, so a full
    // disk has to be noticed at this point, before the destination is touched.
    if (!handle->flush())
        return fail(QStringLiteral("%1: %2").arg(partialURL, handle->errorString()));
    handle->close();
    // From here the destructor no longer cleans up, so every path below must move or remove the
    // partial file itself.
    isOpen = false;

    // rename() replaces the destination in one step, so an existing file stays
    // whole until the new one takes its place.
    if (std::rename(QFile::encodeName(partialURL).constData(), QFile::encodeName(outputURL).constData()) == 0)
        return true;
    // EXDEV means the two paths lie on different file systems, the one rename failure that copying
    // can get round. Anything else gives up and leaves the destination as it was.
    if (errno != EXDEV)
        return fail(QStringLiteral("%1: %2").arg(outputURL, QString::fromLocal8Bit(std::strerror(errno))));

    // Another file system: copied into a temporary sibling that then replaces the destination.
    QFile source(partialURL);
    QSaveFile target(outputURL);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(partialURL, source.errorString()));
    if (!target.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: %2").arg(outputURL, target.errorString()));
    QByteArray chunk;
    // Copies at most 1 MiB at a time, so memory use does not grow with the archive: 2.5 MiB takes
    // two full reads and a half one. An empty read means either the end or an error.
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return fail(QStringLiteral("%1: %2").arg(outputURL, target.errorString()));
        }
    }
    // Tells a read error from the real end of the file. Without it, a failure halfway would let
    // target.commit() replace the destination with a truncated archive.
    if (source.error() != QFileDevice::NoError) {
        target.cancelWriting();
        return fail(QStringLiteral("%1: %2").arg(partialURL, source.errorString()));
    }
    if (!target.commit())
        return fail(QStringLiteral("%1: %2").arg(outputURL, target.errorString()));
    // The destination is complete by now, so the result of this removal does not change the
    // outcome.
    source.close();
    QFile::remove(partialURL);
    return true;
}

QString WARCWriter::mimeType(const QUrl &url)
{
    return mimeTypeForExtension(url, true);
}

QString WARCWriter::newRecordID()
{
    // The angle brackets belong to the ID itself, so emitRecord prints it unchanged in both
    // WARC-Record-ID and WARC-Warcinfo-ID.
    return QStringLiteral("<urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces).toLower()
        + QLatin1Char('>');
}

QByteArray WARCWriter::warcinfoFields()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("1.0");
    // Each field ends in CR LF, the last one too. No blank line closes the block, as the record's
    // Content-Length marks its end.
    return "software: Pellorin/" + version.toUtf8() + crlf + "format: WARC File Format 1.1" + crlf
        + "conformsTo: https://iipc.github.io/warc-specifications/specifications/warc-format/warc-1.1/" + crlf;
}

QByteArray WARCWriter::httpResponseHeader(const QString &mimeType, qint64 bodyLength)
{
    // The status is a fixed 200, whatever the capture met. bodyLength must count bytes, not
    // characters: "é" is one character but two bytes of UTF-8. The final empty line separates
    // these fields from the body that follows.
    return QByteArray("HTTP/1.1 200 OK") + crlf + "Content-Type: " + mimeType.toUtf8() + crlf
        + "Content-Length: " + QByteArray::number(bodyLength) + crlf + crlf;
}

Expected<bool, WARCError> WARCWriter::emitRecord(const QString &type, const QString &recordID, const QString &date,
    const std::optional<QString> &targetURI, const QString &contentType, const QList<QByteArray> &block,
    const std::optional<QString> &warcinfoID, const Sink &sink)
{
    // The record's length covers the whole block. An 80-byte HTTP header with a 1000-byte body
    // gives 1080 here, while the Content-Length inside the HTTP header says 1000.
    qint64 length = 0;
    for (const QByteArray &part : block)
        length += part.size();
    // Computed before anything is sent, so a digest failure leaves the sink without a single byte
    // of this record.
    const std::optional<QByteArray> digest = sha256(block);
    if (!digest)
        return unexpected(WARCError { WARCError::encodingFailed, QStringLiteral("The SHA-256 digest of a WARC record could not be computed") });
    QString header = QStringLiteral("WARC/1.1\r\nWARC-Type: %1\r\nWARC-Record-ID: %2\r\nWARC-Date: %3\r\n")
                         .arg(type, recordID, date);
    if (targetURI)
        header += QStringLiteral("WARC-Target-URI: ") + *targetURI + QStringLiteral("\r\n");
    if (warcinfoID)
        header += QStringLiteral("WARC-Warcinfo-ID: ") + *warcinfoID + QStringLiteral("\r\n");
    // The arg() calls work on this literal alone, before it is appended, so a percent escape such
    // as %20 in the target URI is not taken for a placeholder. The first call fills %1, the second
    // %2 and %3.
    header += QStringLiteral("Content-Length: %1\r\nContent-Type: %2\r\nWARC-Block-Digest: sha256:%3\r\n\r\n")
                  .arg(length)
                  .arg(contentType, QString::fromLatin1(digest->toHex()));

    // Wraps the sink's plain text error in a WARCError, so its message reaches the caller through
    // underlying.
    const auto send = [&sink](const QByteArray &bytes) -> Expected<bool, WARCError> {
        auto sent = sink(bytes);
        if (!sent)
            return unexpected(WARCError { WARCError::encodingFailed, sent.error() });
        return true;
    };
    if (auto sent = send(header.toUtf8()); !sent)
        return sent;
    for (const QByteArray &part : block)
        if (auto sent = send(part); !sent)
            return sent;
    // These two line ends close the record and are not counted in its Content-Length.
    return send(QByteArray("\r\n\r\n"));
}

WARCWriter::WarcinfoRecord WARCWriter::makeWarcinfoRecord(const QString &date)
{
    WarcinfoRecord record { newRecordID(), {} };
    const Sink buffer = [&record](const QByteArray &bytes) -> Expected<bool, QString> {
        record.bytes += bytes;
        return true;
    };
    // The result can be ignored: the buffer sink never fails, so only the digest can, and that
    // leaves bytes empty, which create() checks for.
    emitRecord(QStringLiteral("warcinfo"), record.recordID, date, std::nullopt,
        QStringLiteral("application/warc-fields"), { warcinfoFields() }, std::nullopt, buffer);
    return record;
}

Expected<bool, WARCError> WARCWriter::appendPageRecords(const QUrl &pageURL, const QString &html,
    const QMap<QUrl, QByteArray> &assets, const QString &warcinfoID, const QString &date, const Sink &sink)
{
    // A QString always has a UTF-8 form, so the encoding step cannot fail here.
    const QByteArray page = html.toUtf8();
    const QString response = QStringLiteral("response");
    const QString httpType = QStringLiteral("application/http; msgtype=response");
    // The block is the HTTP header and the page as two parts. The charset is fixed to match
    // toUtf8() above, whatever the HTML itself declares.
    if (auto done = emitRecord(response, newRecordID(), date, pageURL.toString(QUrl::FullyEncoded), httpType,
            { httpResponseHeader(QStringLiteral("text/html; charset=utf-8"), page.size()), page }, warcinfoID, sink);
        !done)
        return done;
    // QMap iterates in key order, so the same assets give the same order of records. A failure
    // stops the loop, but the records already sent stay in the sink.
    for (auto it = assets.cbegin(); it != assets.cend(); ++it) {
        if (auto done = emitRecord(response, newRecordID(), date, it.key().toString(QUrl::FullyEncoded), httpType,
                { httpResponseHeader(mimeType(it.key()), it.value().size()), it.value() }, warcinfoID, sink);
            !done)
            return done;
    }
    return true;
}

Expected<bool, WARCError> WARCWriter::writePageRecords(const QUrl &pageURL, const QString &html,
    const QMap<QUrl, QByteArray> &assets, const QString &warcinfoID, const QString &date, CombinedFile &file)
{
    return appendPageRecords(
        pageURL, html, assets, warcinfoID, date, [&file](const QByteArray &bytes) { return file.write(bytes); });
}
