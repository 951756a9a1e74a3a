// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/ItemSchemeHandler.h"

#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/web/ItemURL.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>

namespace {

// Answers a profile's item-scheme requests from the one item set last. requestStarted() passes the
// URL, initiator and method to resolve(), which either names a file or an in-memory page or gives
// a refusal, and then turns that into a reply or a job error. setItem() has to come before
// setPage() and setFile(), because it clears what they registered. One mutex guards the state that
// the setters write and resolve() reads.
QByteArray mimeTypeOf(const QString &path)
{
    static const QMimeDatabase database;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The engine decides how to treat a document by this type alone.
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return QByteArrayLiteral("text/html");
    // Judged by the name alone, without opening the file; an unknown extension gives the generic
    // binary type.
    const QMimeType type = database.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QByteArrayLiteral("application/octet-stream") : type.name().toLatin1();
}

QWebEngineUrlRequestJob::Error jobError(ItemSchemeHandler::Refusal refusal)
{
    switch (refusal) {
    case ItemSchemeHandler::Refusal::notFound:
        return QWebEngineUrlRequestJob::UrlNotFound;
    case ItemSchemeHandler::Refusal::badPath:
        return QWebEngineUrlRequestJob::UrlInvalid;
    // Covers another item, a foreign initiator and a method other than GET.
    default:
        return QWebEngineUrlRequestJob::RequestDenied;
    }
}

} // namespace

ItemSchemeHandler::ItemSchemeHandler(QObject *parent) : QWebEngineUrlSchemeHandler(parent) {}

ItemSchemeHandler *ItemSchemeHandler::forProfile(QWebEngineProfile *profile)
{
    // The engine hands back a const pointer, hence the cast. The result is null if a handler of
    // another class holds the scheme.
    if (const QWebEngineUrlSchemeHandler *installed = profile->urlSchemeHandler(ItemURL::scheme().toLatin1()))
        return qobject_cast<ItemSchemeHandler *>(const_cast<QWebEngineUrlSchemeHandler *>(installed));
    auto *handler = new ItemSchemeHandler(profile);
    profile->installUrlSchemeHandler(ItemURL::scheme().toLatin1(), handler);
    return handler;
}

void ItemSchemeHandler::setItem(const QString &itemID, const QString &rootFolder)
{
    QMutexLocker locker(&m_lock);
    m_host = ItemURL::host(itemID);
    m_root = rootFolder;
    // Pages and files are keyed by relative path only, so entries kept from the previous item
    // would answer for the new one. Clearing them under the same lock as the host change means no
    // request sees a mix.
    m_pages.clear();
    m_files.clear();
}

void ItemSchemeHandler::setFile(const QString &relativePath, const QString &file)
{
    QMutexLocker locker(&m_lock);
    m_files.insert(relativePath, file);
}

void ItemSchemeHandler::setPage(const QString &relativePath, const QByteArray &html)
{
    QMutexLocker locker(&m_lock);
    m_pages.insert(relativePath, html);
}

Expected<ItemSchemeHandler::Answer, ItemSchemeHandler::Refusal>
ItemSchemeHandler::resolve(const QUrl &url, const QUrl &initiator, const QByteArray &method) const
{
    QMutexLocker locker(&m_lock);
    // Until setItem() has run the host is empty and every request is refused.
    if (m_host.isEmpty() || !ItemURL::isItemURL(url) || url.host().toLower() != m_host)
        return unexpected(Refusal::otherItem);
    // Only the item's own documents, or the application (no initiator), may ask.
    if (!initiator.isEmpty() && (!ItemURL::isItemURL(initiator) || initiator.host().toLower() != m_host))
        return unexpected(Refusal::otherInitiator);
    if (method != "GET")
        return unexpected(Refusal::method);

    // Decoded before any check, so that "%2e%2e" reaches the confinement as "..".
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')))
        return unexpected(Refusal::badPath);
    // "/a/b.html" becomes "a/b.html", the form setPage() and setFile() need for their keys. Pages
    // in memory win over registered files, and those over the item's folder.
    const QString relative = path.mid(1);
    if (const auto page = m_pages.constFind(relative); page != m_pages.constEnd())
        return Answer{{}, *page, QByteArrayLiteral("text/html")};
    // The URL only selects an entry here; the path on disk is the one given to setFile(), so it is
    // not confined to the root.
    if (const auto made = m_files.constFind(relative); made != m_files.constEnd()) {
        const QFileInfo file(*made);
        if (!file.isFile())
            return unexpected(Refusal::notFound);
        return Answer{*made, {}, mimeTypeOf(*made)};
    }

    // No "..", ".", empty component or symbolic link on the way down.
    const Expected<QString, QString> confined = SafePath::confine(m_root, relative);
    if (!confined)
        return unexpected(Refusal::badPath);
    const QFileInfo file(*confined);
    // Tested before the file type, so a missing file is reported as not found and a folder as a
    // bad path.
    if (!file.exists())
        return unexpected(Refusal::notFound);
    if (!file.isFile() || file.isSymLink())
        return unexpected(Refusal::badPath);
    return Answer{*confined, {}, mimeTypeOf(*confined)};
}

void ItemSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const Expected<Answer, Refusal> answer = resolve(url, job->initiator(), job->requestMethod());
    if (!answer) {
        // Missing files fail without a log line; other refusals are logged, with query and
        // fragment cut off.
        if (answer.error() != Refusal::notFound)
            Log::warning(QStringLiteral("ItemSchemeHandler: refused ") + url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment));
        job->fail(jobError(answer.error()));
        return;
    }
    if (!answer->file.isEmpty()) {
        // Owned by the job, because the engine reads from the device after this method has
        // returned.
        auto *file = new QFile(answer->file, job);
        // The file can vanish or be unreadable even though resolve() found it.
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        job->reply(answer->mimeType, file);
        return;
    }
    auto *buffer = new QBuffer(job);
    // The data has to be set before opening, as QBuffer ignores setData() while open.
    buffer->setData(answer->memoryPage);
    buffer->open(QIODevice::ReadOnly);
    job->reply(answer->mimeType, buffer);
}
