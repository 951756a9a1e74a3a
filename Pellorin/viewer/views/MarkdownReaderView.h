// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/views/ContentWebViewer.h"

#include <QUrl>

#include <memory>

class OfflineRequestInterceptor;
class SealedItemView;

// The item's Markdown version (snapshot.md, its images in snapshot_files/)
// as a reader page, shown at the item's own address on an off-the-record
// profile of its own. The page is made anew on every load and answered from
// memory at an address in the item folder, so its relative images resolve;
// nothing is written into the folder. The Markdown's raw HTML is shown
// cleaned of anything that runs, loads or leaves (ReaderPage). The page
// reads nothing but the item's files, its top frame shows that page alone,
// and a web link the user clicks opens in the user's browser.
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
    QUrl m_documentURL;
};
