// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/views/ContentWebViewer.h"

#include <memory>

class OfflineRequestInterceptor;
class SealedItemView;

// The item's Markdown version (snapshot.md, its images in snapshot_files/)
// as a reader page, shown at the item's own address on an off-the-record
// profile of its own. The page is written anew on every load into the item
// folder and served from there, so its relative images resolve; when the
// folder takes no file, the same address is answered from memory. It reads
// nothing but the item's files, and a link followed from it loads without
// any of the login browser's cookies.
class MarkdownReaderView : public ContentWebViewer
{
    Q_OBJECT
public:
    static constexpr const char *pageFileName = ".markdown_reader_temp.html";

    MarkdownReaderView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent = nullptr);
    ~MarkdownReaderView() override;

    OfflineRequestInterceptor *interceptor() const;

protected:
    WebView *makeWebView() override;
    void load() override;

private:
    bool allowsNavigation(const QUrl &url, int type, bool isMainFrame);

    std::unique_ptr<SealedItemView> m_seal;
};
