// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"
#include "platform/objectstore/ModelObject.h"
#include "platform/objectstore/Predicate.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class ModelContext;
class Snapshot;
struct ItemMeta;

// The stored record of one saved page. Its durable identity is `uuid` (unique
// in the store: saving a new item with a taken uuid updates that row); its
// files are its snapshots, deleted with it.
class Item : public ModelObject {
public:
    // Attribute order of the stored row.
    enum Attribute {
        uuidAttribute,
        urlAttribute,
        canonicalUrlAttribute,
        titleAttribute,
        authorsAttribute,
        domainAttribute,
        capturedAtAttribute,
        updatedAtAttribute,
        sizeBytesAttribute,
        tagsAttribute,
        physicalFolderPathAttribute,
        collectionsAttribute,
        isFavoriteAttribute,
        isPinnedAttribute,
        isReadAttribute,
        ocrDoneAttribute,
        contentPendingAttribute,
        hasScriptsAttribute,
        scriptsEnabledInViewerAttribute,
        crawlSessionIDAttribute,
        isCrawlLandingPageAttribute,
        hasArticleFormatAttribute,
        hasHtmlFormatAttribute,
        hasPdfFormatAttribute,
        hasScreenshotFormatAttribute,
        hasMhtmlFormatAttribute,
        hasWebarchiveFormatAttribute,
        hasMarkdownFormatAttribute,
    };

    // Typed names for fetches: `FetchDescriptor<Item>{Item::Key::uuid == uuid}`.
    struct Key {
        static constexpr AttributeKey<QString> uuid { "uuid" };
        static constexpr AttributeKey<QString> url { "url" };
        static constexpr AttributeKey<QString> canonicalUrl { "canonicalUrl" };
        static constexpr AttributeKey<QString> title { "title" };
        static constexpr AttributeKey<QStringList> authors { "authors" };
        static constexpr AttributeKey<QString> domain { "domain" };
        static constexpr AttributeKey<QDateTime> capturedAt { "capturedAt" };
        static constexpr AttributeKey<QDateTime> updatedAt { "updatedAt" };
        static constexpr AttributeKey<qint64> sizeBytes { "sizeBytes" };
        static constexpr AttributeKey<QStringList> tags { "tags" };
        static constexpr AttributeKey<QString> physicalFolderPath { "physicalFolderPath" };
        static constexpr AttributeKey<QStringList> collections { "collections" };
        static constexpr AttributeKey<bool> isFavorite { "isFavorite" };
        static constexpr AttributeKey<bool> isPinned { "isPinned" };
        static constexpr AttributeKey<bool> isRead { "isRead" };
        static constexpr AttributeKey<bool> ocrDone { "ocrDone" };
        static constexpr AttributeKey<bool> contentPending { "contentPending" };
        static constexpr AttributeKey<bool> hasScripts { "hasScripts" };
        static constexpr AttributeKey<bool> scriptsEnabledInViewer { "scriptsEnabledInViewer" };
        static constexpr AttributeKey<QString> crawlSessionID { "crawlSessionID" };
        static constexpr AttributeKey<bool> isCrawlLandingPage { "isCrawlLandingPage" };
        static constexpr AttributeKey<bool> hasArticleFormat { "hasArticleFormat" };
        static constexpr AttributeKey<bool> hasHtmlFormat { "hasHtmlFormat" };
        static constexpr AttributeKey<bool> hasPdfFormat { "hasPdfFormat" };
        static constexpr AttributeKey<bool> hasScreenshotFormat { "hasScreenshotFormat" };
        static constexpr AttributeKey<bool> hasMhtmlFormat { "hasMhtmlFormat" };
        static constexpr AttributeKey<bool> hasWebarchiveFormat { "hasWebarchiveFormat" };
        static constexpr AttributeKey<bool> hasMarkdownFormat { "hasMarkdownFormat" };
    };

    static const EntityDescription &entityDescription();

    // Materialising: every property at its declared default (or empty), for the store to fill.
    Item();
    // Creating: a new saved page, read, of size 0, in "Inbox", updated when captured.
    Item(const QString &uuid, const QString &url, const std::optional<QString> &canonicalUrl, const QString &title,
        const QStringList &authors, const QString &domain, const QDateTime &capturedAt, const QStringList &tags);

    // The rows of one meta.json record: the item with every field of the
    // sidecar and one snapshot per listed format, inserted into `context`
    // (not saved). A snapshot entry whose path would leave the item folder
    // (absolute, ".", "..", empty components) is left out with a warning.
    static std::shared_ptr<Item> fromMeta(const ItemMeta &meta, ModelContext &context);
    // The same, in no context yet: may be made on any thread, then inserted.
    static std::shared_ptr<Item> fromMeta(const ItemMeta &meta);
    // The flags and format marks a sidecar record carries.
    void setFlagsAndFormats(const ItemMeta &meta);
    // A sidecar snapshot path that stays inside the item folder.
    static bool isSafeSnapshotPath(const QString &relativePath);

    QString uuid() const { return textValue(uuidAttribute); }
    void setUuid(const QString &v) { setValue(uuidAttribute, v); }
    QString url() const { return textValue(urlAttribute); }
    void setUrl(const QString &v) { setValue(urlAttribute, v); }
    std::optional<QString> canonicalUrl() const { return optionalTextValue(canonicalUrlAttribute); }
    void setCanonicalUrl(const std::optional<QString> &v) { setOptionalTextValue(canonicalUrlAttribute, v); }
    QString title() const { return textValue(titleAttribute); }
    void setTitle(const QString &v) { setValue(titleAttribute, v); }
    QStringList authors() const { return textListValue(authorsAttribute); }
    void setAuthors(const QStringList &v) { setValue(authorsAttribute, v); }
    QString domain() const { return textValue(domainAttribute); }
    void setDomain(const QString &v) { setValue(domainAttribute, v); }
    QDateTime capturedAt() const { return timestampValue(capturedAtAttribute); }
    void setCapturedAt(const QDateTime &v) { setValue(capturedAtAttribute, v); }
    QDateTime updatedAt() const { return timestampValue(updatedAtAttribute); }
    void setUpdatedAt(const QDateTime &v) { setValue(updatedAtAttribute, v); }
    qint64 sizeBytes() const { return integerValue(sizeBytesAttribute); }
    void setSizeBytes(qint64 v) { setValue(sizeBytesAttribute, v); }
    QStringList tags() const { return textListValue(tagsAttribute); }
    void setTags(const QStringList &v) { setValue(tagsAttribute, v); }
    QString physicalFolderPath() const { return textValue(physicalFolderPathAttribute); }
    void setPhysicalFolderPath(const QString &v) { setValue(physicalFolderPathAttribute, v); }
    QStringList collections() const { return textListValue(collectionsAttribute); }
    void setCollections(const QStringList &v) { setValue(collectionsAttribute, v); }
    bool isFavorite() const { return boolValue(isFavoriteAttribute); }
    void setIsFavorite(bool v) { setValue(isFavoriteAttribute, v); }
    bool isPinned() const { return boolValue(isPinnedAttribute); }
    void setIsPinned(bool v) { setValue(isPinnedAttribute, v); }
    bool isRead() const { return boolValue(isReadAttribute); }
    void setIsRead(bool v) { setValue(isReadAttribute, v); }
    bool ocrDone() const { return boolValue(ocrDoneAttribute); }
    void setOcrDone(bool v) { setValue(ocrDoneAttribute, v); }
    bool contentPending() const { return boolValue(contentPendingAttribute); }
    void setContentPending(bool v) { setValue(contentPendingAttribute, v); }
    bool hasScripts() const { return boolValue(hasScriptsAttribute); }
    void setHasScripts(bool v) { setValue(hasScriptsAttribute, v); }
    bool scriptsEnabledInViewer() const { return boolValue(scriptsEnabledInViewerAttribute); }
    void setScriptsEnabledInViewer(bool v) { setValue(scriptsEnabledInViewerAttribute, v); }
    std::optional<QString> crawlSessionID() const { return optionalTextValue(crawlSessionIDAttribute); }
    void setCrawlSessionID(const std::optional<QString> &v) { setOptionalTextValue(crawlSessionIDAttribute, v); }
    bool isCrawlLandingPage() const { return boolValue(isCrawlLandingPageAttribute); }
    void setIsCrawlLandingPage(bool v) { setValue(isCrawlLandingPageAttribute, v); }
    bool hasArticleFormat() const { return boolValue(hasArticleFormatAttribute); }
    void setHasArticleFormat(bool v) { setValue(hasArticleFormatAttribute, v); }
    bool hasHtmlFormat() const { return boolValue(hasHtmlFormatAttribute); }
    void setHasHtmlFormat(bool v) { setValue(hasHtmlFormatAttribute, v); }
    bool hasPdfFormat() const { return boolValue(hasPdfFormatAttribute); }
    void setHasPdfFormat(bool v) { setValue(hasPdfFormatAttribute, v); }
    bool hasScreenshotFormat() const { return boolValue(hasScreenshotFormatAttribute); }
    void setHasScreenshotFormat(bool v) { setValue(hasScreenshotFormatAttribute, v); }
    bool hasMhtmlFormat() const { return boolValue(hasMhtmlFormatAttribute); }
    void setHasMhtmlFormat(bool v) { setValue(hasMhtmlFormatAttribute, v); }
    bool hasWebarchiveFormat() const { return boolValue(hasWebarchiveFormatAttribute); }
    void setHasWebarchiveFormat(bool v) { setValue(hasWebarchiveFormatAttribute, v); }
    bool hasMarkdownFormat() const { return boolValue(hasMarkdownFormatAttribute); }
    void setHasMarkdownFormat(bool v) { setValue(hasMarkdownFormatAttribute, v); }

    // The format flag of a snapshot type; "live" and "info" have none (false, and setting is ignored).
    bool hasFormat(SnapshotType type) const;
    void setHasFormat(SnapshotType type, bool v);

    // The item's snapshots, unordered (sort with Snapshot::canonicalOrder where order matters).
    // Linking from either side shows on the other.
    std::vector<std::shared_ptr<Snapshot>> snapshots() const;
    void setSnapshots(const std::vector<std::shared_ptr<Snapshot>> &snapshots);
    void addSnapshot(const std::shared_ptr<Snapshot> &snapshot);
    void removeSnapshot(const std::shared_ptr<Snapshot> &snapshot);
};
