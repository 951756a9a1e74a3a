// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureItemCreation.h"

#include "Pellorin/capture/pipeline/PageTitle.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

// Finds the stored item for an address, builds a new item from a capture, measures an item folder
// and feeds page text to the search index. `makeItem` takes its title from `pageTitle`, which
// falls back on `titleFromHTML`, and sends it through `uniqueTitle`; it reads the store but adds
// nothing to it. The two indexing coroutines flatten the page on the global thread pool and hand
// the text to the index after they resume. The layout is held by reference and must outlive this
// object and its running coroutines.
CaptureItemCreation::CaptureItemCreation(FileStructureManager &layout)
    : m_layout(layout)
{
}

// The address is compared as fully encoded text, the form `makeItem` stores. A failed fetch is
// returned as an error, so a caller can tell it from a null item, which means no match; of several
// matches the first one fetched is given.
Expected<std::shared_ptr<Item>, ObjectStoreError> CaptureItemCreation::existingItem(const QUrl &url, ModelContext &context)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    auto items = context.fetch(FetchDescriptor<Item> { Item::Key::canonicalUrl == text || Item::Key::url == text });
    if (!items)
        return unexpected(items.error());
    return items->empty() ? std::shared_ptr<Item>() : items->front();
}

QString CaptureItemCreation::titleFromHTML(const std::optional<QString> &html)
{
    const QString untitled = QStringLiteral("Untitled");
    if (!html)
        return untitled;
    static const QRegularExpression element(
        QStringLiteral("<title[^>]*>(.*?)</title>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression inner(QStringLiteral(">(.*?)<"));
    const auto match = element.match(*html);
    if (!match.hasMatch())
        return untitled;
    const auto text = inner.match(match.captured(0));
    if (!text.hasMatch())
        return untitled;
    // The inner match includes the two angle brackets: for `<title>Old News</title>` it is `>Old
    // News<`, and cutting one character from each end leaves `Old News` to be decoded.
    const QString title = PageTitle::decoded(text.captured(0).mid(1, text.capturedLength(0) - 2));
    return title.isEmpty() ? untitled : title;
}

QString CaptureItemCreation::uniqueTitle(const QString &title, ModelContext &context)
{
    auto items = context.fetch(FetchDescriptor<Item> {});
    // Without the list of titles no clash can be found, so the title is used as it is and the
    // capture goes on.
    if (!items)
        return title;
    QStringList titles;
    titles.reserve(qsizetype(items->size()));
    for (const auto &item : *items)
        titles.append(item->title());
    if (!titles.contains(title))
        return title;

    QString escaped = title;
    // The title becomes part of a pattern, so these characters need a backslash to stand for
    // themselves. Each is replaced in its own pass, and since the backslash is not in the list, no
    // pass doubles the escapes of an earlier one.
    for (const char *special : { "[", "]", "(", ")", ".", "*", "+", "?", "^", "$" })
        escaped.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    const QRegularExpression numbered(QLatin1Char('^') + escaped + QStringLiteral(" \\((\\d+)\\)$"));
    if (!numbered.isValid())
        return title + QStringLiteral(" (2)");
    // Starting at 1 makes the first copy "News (2)". With "News", "News (2)" and "News (5)" stored
    // the next is "News (6)": gaps are not filled.
    qint64 highest = 1;
    for (const QString &existing : titles) {
        if (existing == title || !existing.startsWith(title))
            continue;
        const auto match = numbered.match(existing);
        if (!match.hasMatch())
            continue;
        // A number too large for 64 bits fails to convert and is passed over.
        bool ok = false;
        const qint64 n = match.captured(1).toLongLong(&ok);
        if (ok)
            highest = std::max(highest, n);
    }
    return title + QStringLiteral(" (%1)").arg(highest + 1);
}

std::optional<QString> CaptureItemCreation::pageTitle(const CaptureResult &result)
{
    // "Loading..." is a placeholder and not a title, so the title element of the HTML is tried
    // next.
    if (result.metadata && result.metadata->title && !result.metadata->title->isEmpty()
        && *result.metadata->title != QLatin1String("Loading..."))
        return *result.metadata->title;
    const QString title = titleFromHTML(result.fullHTML ? std::optional<QString>(result.fullHTML->html) : std::nullopt);
    // `titleFromHTML` reports a missing title as "Untitled", which is turned back into no title
    // here; a page that really calls itself that counts as having none.
    if (title == QLatin1String("Untitled"))
        return std::nullopt;
    return title;
}

std::shared_ptr<Item> CaptureItemCreation::makeItem(const CaptureResult &result, const QUrl &resolvedURL,
    const QStringList &tags, ModelContext &context, const std::optional<QString> &uuid)
{
    const QString title = uniqueTitle(pageTitle(result).value_or(QStringLiteral("Untitled")), context);

    // A user name and password in the address opened the page; they are not
    // part of what was saved and go into no file (the query stays: it is).
    const auto stored = [](const QUrl &url) { return url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded); };
    // A uuid from the caller is used exactly as given, while a new one is written in upper case
    // without braces.
    auto item = std::make_shared<Item>(uuid ? *uuid : QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
        stored(result.url), stored(resolvedURL), title, QStringList(), resolvedURL.host(), QDateTime::currentDateTimeUtc(),
        tags);
    item->setHasArticleFormat(false);
    // The flag follows what the capture holds. `writeCaptureOutput` clears it again when the page
    // is kept as Markdown.
    item->setHasHtmlFormat(result.fullHTML.has_value());
    item->setHasScreenshotFormat(result.screenshot.has_value());
    return item;
}

qint64 CaptureItemCreation::itemFolderSize(const QString &folder)
{
    qint64 total = 0;
    // Without QDir::Hidden the walk neither lists hidden entries nor enters hidden folders.
    QDirIterator it(
        folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The filter lets folders through as well, and their own size must not be added.
        if (info.isFile())
            total += info.size();
    }
    return total;
}

// Both arguments are taken by value, since the coroutine suspends and a reference could outlive
// its object. The capture's `indexableHTML` is preferred over the full page; with neither, the
// item is indexed with an empty text.
QCoro::Task<void> CaptureItemCreation::indexCapturedItem(std::shared_ptr<Item> item, CaptureResult result)
{
    std::optional<QString> source;
    if (result.indexableHTML)
        source = result.indexableHTML;
    else if (result.fullHTML)
        source = result.fullHTML->html;
    // Named before it is awaited: g++ 12 destroys temporaries of a co_await expression twice.
    QFuture<QString> flattening = QtConcurrent::run(
        QThreadPool::globalInstance(), [source] { return source ? SearchIndexSupport::plainText(source) : QString(); });
    const QString text = co_await flattening;
    SearchIndexSupport::index(*item, text, Corlith::SearchIndexManager::shared(), m_layout);
}

QCoro::Task<void> CaptureItemCreation::indexItemFolder(std::shared_ptr<Item> item)
{
    // The folder is looked up before the work moves to the pool, so the worker gets a plain path
    // and touches neither the item nor the layout. If no folder is found, the item is indexed with
    // an empty text.
    const std::optional<QString> folder = findItemDirectory(ItemFolderKey::from(*item), m_layout);
    // Named before it is awaited: g++ 12 destroys temporaries of a co_await expression twice.
    QFuture<QString> reading = QtConcurrent::run(QThreadPool::globalInstance(), [folder] {
        return folder ? SearchIndexSupport::plainText(SearchIndexSupport::readIndexableText(*folder)) : QString();
    });
    const QString text = co_await reading;
    SearchIndexSupport::index(*item, text, Corlith::SearchIndexManager::shared(), m_layout);
}
