// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/views/ContentWebViewer.h"

#include <chrono>

class QTimer;

// The page at the item's address, loaded from the web as a browser would, on
// the persistent profile. The address comes from the item's stored data, so
// only an http(s) address with a host is ever loaded.
class LiveWebView : public ContentWebViewer
{
    Q_OBJECT
public:
    LiveWebView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent = nullptr);

    // How long one navigation may take before it is stopped as timed out.
    void setLoadTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }

protected:
    WebView *makeWebView() override;
    void load() override;
    WebViewRepresentable::Bindings bindings() override;

private:
    void onTimedOut();

    std::chrono::milliseconds m_timeLimit{60000};
    QTimer *m_limit;
    qint64 m_generation = 0;
};
