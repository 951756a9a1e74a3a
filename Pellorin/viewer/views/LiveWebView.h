// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/views/ContentWebViewer.h"
#include "platform/core/SingleShotTimer.h"

#include <chrono>
#include <memory>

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
    // Where the cover's and the time limit's timers come from; set before the
    // view is shown, as it drops any timer already running.
    void setTimerFactory(const SingleShotTimer::Factory &timers);

    // The panel's text for a page that failed: our sentence with its address.
    static QString failureMessage(const QUrl &url, const QString &reason);
    // Why, in our words, for the engine's error code.
    static QString failureReason(int engineCode);

protected:
    WebView *makeWebView() override;
    void load() override;
    WebViewRepresentable::Bindings bindings() override;

private:
    void onTimedOut();
    void showFailure(const QUrl &url, const QString &reason);
    void startLimit();

    std::chrono::milliseconds m_timeLimit{60000};
    std::unique_ptr<SingleShotTimer> m_limit;
    std::unique_ptr<SingleShotTimer> m_cover;
};
