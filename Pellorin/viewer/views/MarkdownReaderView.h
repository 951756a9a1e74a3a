// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/views/ContentWebViewer.h"

#include <QPointer>

#include <memory>

#include "platform/web/view/OfflineRequestInterceptor.h"
class QTemporaryDir;

// The item's Markdown version (snapshot.md, its images in snapshot_files/)
// as a reader page. The page is written anew on every load into the item
// folder and opened from there, so its relative images resolve; when the
// folder takes no file, the page is handed over as text with the folder as
// its base. It reads only local files inside the item folder.
class MarkdownReaderView : public ContentWebViewer
{
    Q_OBJECT
public:
    static constexpr const char *pageFileName = ".markdown_reader_temp.html";
    // The engine refuses page texts above this size; a larger page goes through a file.
    static constexpr qsizetype maxInlinePageBytes = 2 * 1024 * 1024;

    MarkdownReaderView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent = nullptr);
    ~MarkdownReaderView() override;

    OfflineRequestInterceptor *interceptor() const { return m_interceptor; }

protected:
    WebView *makeWebView() override;
    void load() override;

private:
    void loadFromText(const QString &page, const QString &folder);
    bool allowsNavigation(const QUrl &url, int type, bool isMainFrame);

    QPointer<OfflineRequestInterceptor> m_interceptor;
    std::unique_ptr<QTemporaryDir> m_outsideFolder;
};
