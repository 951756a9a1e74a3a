// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/OfflineRequestInterceptor.h"

#include <QPointer>
#include <QString>

class WebView;

// What makes a web view a sealed viewer of one saved item: its own
// off-the-record profile answering pellorin-item:// from the item's folder
// alone, the offline request rules, no file: access, no plug-ins, no windows
// opened by script, and no WebRTC in any frame (the engine sends no UDP of
// its own either, ItemScheme::prepareEngine). Every viewer of saved content
// (saved page, reader, Markdown) is made this way.
class SealedItemView
{
public:
    // Seals `view`, which must have a profile of its own (WebView made without one).
    explicit SealedItemView(WebView *view);

    // Points the view at an item: only its addresses load, from `rootFolder`
    // (the item's folder, or its crawl's folder for a crawl page).
    void show(const QString &itemID, const QString &rootFolder);

    ItemSchemeHandler *handler() const { return m_handler; }
    OfflineRequestInterceptor *interceptor() const { return m_interceptor; }

    // The document-creation script that removes the page's WebRTC classes.
    static QString noPeerConnectionsScript();

private:
    QPointer<ItemSchemeHandler> m_handler;
    QPointer<OfflineRequestInterceptor> m_interceptor;
};
