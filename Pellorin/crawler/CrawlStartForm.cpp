// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlStartForm.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace CrawlStartForm {

// Turns the crawl start form and the stored settings into the CrawlConfiguration that
// CrawlSessionController::startScan takes. configuration() does the joining: it checks the
// address, derives a free folder name, then reads the seven keys given defaults here, so these
// must be registered before it runs. The default depth and page count are not among them;
// storedDefaults() supplies their fallbacks itself.
void registerDefaults(Settings &settings)
{
    settings.registerDefaults({
        { QStringLiteral("crawlerLastIncludeSubdomains"), false },
        { QStringLiteral("crawlerLastAllowExternalDomains"), false },
        { QStringLiteral("crawlerLastEngineMode"), crawlEngineModeRawValue(CrawlEngineMode::staticDownload) },
        { QStringLiteral("crawlerAllowExternalDomains"), false },
        { QStringLiteral("crawlerRespectRobotsTxt"), false },
        { QStringLiteral("crawlerPolitenessDelayMs"), 500 },
        { QStringLiteral("crawlerMaxParallelDownloads"), 4 },
    });
}

QString normalizedStartURLString(const QString &input)
{
    const QString trimmed = input.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u"://"))
        return trimmed;
    return QStringLiteral("https://") + trimmed;
}

bool canStartCrawl(const QString &urlInput)
{
    const QUrl url(normalizedStartURLString(urlInput), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

QString sanitizedFolderName(const QString &name)
{
    // Replacing "%" also matters to uniqueCrawlFolderName(), which puts the name through
    // QString::arg(), where a "%1" inside it would be taken for a placeholder.
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\:\?%\*\|"<>])"));
    QString text = name.trimmed();
    text.replace(unsafe, QStringLiteral("-"));
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u'-';
    }
    // A leading dot hides the folder; "." and ".." name no new folder at all.
    while (text.startsWith(u'.'))
        text.remove(0, 1);
    // Trimmed a second time because removing dots can bare a space: ". notes" is " notes" by now.
    text = text.trimmed();
    // Cut at a character boundary, by characters and then by encoded bytes.
    QString cut;
    qsizetype characters = 0;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size() && characters < maxFolderNameCharacters;) {
        // A surrogate pair is taken whole, so an emoji counts as one character, two QChars and
        // four UTF-8 bytes, and is never split.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length);
        const qsizetype size = piece.toUtf8().size();
        // Tested before appending, so the result stays within the byte limit even when the next
        // character needs several bytes.
        if (bytes + size > maxFolderNameBytes)
            break;
        cut += piece;
        bytes += size;
        ++characters;
        i += length;
    }
    return cut;
}

QString uniqueCrawlFolderName(const QString &name, const QString &parent, const std::optional<QString> &libraryRoot)
{
    // Without a library root there is no folder to compare with, so the name goes back unchanged.
    if (name.isEmpty() || !libraryRoot)
        return name;
    const QString base = *libraryRoot + QStringLiteral("/Archiv/") + parent;
    QString candidate = name;
    // exists() follows links and is false for a dangling one, hence the extra isSymLink() test.
    // With "site" and "site (2)" taken, the result is "site (3)". Nothing is created here, so the
    // name is free only at the moment of the check.
    for (int counter = 2; QFileInfo::exists(base + u'/' + candidate) || QFileInfo(base + u'/' + candidate).isSymLink();
         ++counter)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(counter);
    return candidate;
}

std::optional<QString> resolvedCollectionPath(const std::optional<QString> &selected, const CollectionManager &collections)
{
    if (!selected)
        return std::nullopt;
    const auto path = collections.absolutePath(*selected);
    // The absolute path serves only this check; the caller gets back the selection as it was
    // passed in.
    if (path && QFileInfo::exists(*path))
        return selected;
    Log::warning(QStringLiteral("Crawler: selected collection %1 no longer exists — crawling without a collection")
                     .arg(*selected));
    return std::nullopt;
}

QStringList parsedTags(const QString &text)
{
    QStringList tags;
    for (const QString &piece : text.split(u',', Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        qsizetype end = piece.size();
        while (start < end && (piece.at(start) == u' ' || piece.at(start) == u'\t'))
            ++start;
        while (end > start && (piece.at(end - 1) == u' ' || piece.at(end - 1) == u'\t'))
            --end;
        // Drops pieces of only spaces or tabs: "news, long read ,, " gives "news" and "long read".
        // Order and duplicates are kept.
        if (end > start)
            tags.append(piece.mid(start, end - start));
    }
    return tags;
}

std::pair<qint64, qint64> storedDefaults(const Settings &settings)
{
    qint64 depth = settings.intValue(QStringLiteral("crawlerDefaultDepth"));
    qint64 maxPages = settings.intValue(QStringLiteral("crawlerDefaultMaxPages"));
    // A stored depth of 0 is a real choice and is kept; only an unset one becomes 2. A page count
    // of 0 becomes 100 either way.
    if (depth == 0 && !settings.hasStoredValue(QStringLiteral("crawlerDefaultDepth")))
        depth = 2;
    if (maxPages == 0)
        maxPages = 100;
    return { depth, maxPages };
}

std::optional<CrawlConfiguration> configuration(const Form &form, const Settings &settings,
    const std::optional<QString> &libraryRoot, const CollectionManager &collections)
{
    if (!canStartCrawl(form.urlInput))
        return std::nullopt;
    const QUrl url(normalizedStartURLString(form.urlInput));
    if (!url.isValid())
        return std::nullopt;
    QString folderName = sanitizedFolderName(form.crawlFolderName);
    // A name can be empty after cleaning, as "..." is, so the host and then a fixed word stand in.
    if (folderName.isEmpty())
        folderName = sanitizedFolderName(url.host());
    if (folderName.isEmpty())
        folderName = QStringLiteral("Crawl");

    CrawlConfiguration config;
    config.startURL = url;
    // Values above the limits are lowered silently rather than refused.
    config.depth = qMin(form.depth, maxDepth);
    config.maxPages = qMin(form.maxPages, maxPageLimit);
    config.includeSubdomains = settings.boolValue(QStringLiteral("crawlerLastIncludeSubdomains"));
    // Both settings must be on; the last form choice alone does not let the crawl leave the site.
    config.allowExternalDomains = settings.boolValue(QStringLiteral("crawlerLastAllowExternalDomains"))
        && settings.boolValue(QStringLiteral("crawlerAllowExternalDomains"));
    // An unrecognised stored mode falls back to the static download.
    config.engineMode = crawlEngineModeFromRawValue(settings.stringValue(QStringLiteral("crawlerLastEngineMode")))
                            .value_or(CrawlEngineMode::staticDownload);
    config.parentFolderRelativePath = form.parentFolder;
    config.crawlFolderName = uniqueCrawlFolderName(folderName, form.parentFolder, libraryRoot);
    config.politenessDelayMs = settings.intValue(QStringLiteral("crawlerPolitenessDelayMs"));
    config.maxParallelDownloads = settings.intValue(QStringLiteral("crawlerMaxParallelDownloads"));
    config.respectRobotsTxt = settings.boolValue(QStringLiteral("crawlerRespectRobotsTxt"));
    config.browserUseSavedCookies = form.browserUseSavedCookies;
    config.browserSaveJavaScript = form.browserSaveJavaScript;
    config.browserRemoveImages = form.browserRemoveImages;
    config.browserRemoveImagesMinSizeKB = qint64(form.browserRemoveImagesMinSizeKB);
    config.browserMarkdownOnly = form.browserMarkdownOnly;
    config.collectionRelativePath = resolvedCollectionPath(form.collection, collections);
    config.tags = parsedTags(form.tags);
    return config;
}

} // namespace CrawlStartForm
