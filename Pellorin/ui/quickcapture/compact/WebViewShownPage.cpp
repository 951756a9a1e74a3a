// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/WebViewShownPage.h"

#include "platform/web/view/CookieStore.h"
#include "platform/web/view/WebProfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFuture>
#include <QPixmap>
#include <QPromise>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <qcoro/qcorofuture.h>

#include <memory>

namespace {

// One answer of an engine callback. The callback alone owns the promise: a
// callback dropped unanswered cancels it, which ends the wait all the same.
template <typename T> struct OneShot {
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
    std::shared_ptr<QPromise<void>> promise = std::make_shared<QPromise<void>>();
    QFuture<void> done;

    OneShot()
    {
        promise->start();
        done = promise->future();
    }
    // What the callback calls.
    auto answer()
    {
        return [value = value, promise = std::exchange(promise, nullptr)](T result) {
            *value = std::move(result);
            promise->finish();
        };
    }
};

} // namespace

WebViewShownPage::WebViewShownPage(QWebEngineView *view)
    : m_view(view)
{
}

QUrl WebViewShownPage::url() const
{
    return m_view ? m_view->url() : QUrl();
}

QCoro::Task<std::optional<QVariant>> WebViewShownPage::evaluate(QString script)
{
    if (!m_view)
        co_return std::nullopt;
    OneShot<QVariant> reply;
    m_view->page()->runJavaScript(script, [answer = reply.answer()](const QVariant &value) { answer(value); });
    co_await reply.done;
    co_return *reply.value;
}

QCoro::Task<QString> WebViewShownPage::title()
{
    QCoro::Task<std::optional<QVariant>> reading = evaluate(QStringLiteral("document.title"));
    const std::optional<QVariant> value = co_await std::move(reading);
    co_return value ? value->toString() : QString();
}

QCoro::Task<Expected<QString, QString>> WebViewShownPage::outerHTML()
{
    QCoro::Task<std::optional<QVariant>> reading = evaluate(QStringLiteral("document.documentElement.outerHTML"));
    const std::optional<QVariant> value = co_await std::move(reading);
    // The engine answers a script that threw, or a page that went away, with no value.
    if (!value || value->typeId() != QMetaType::QString)
        co_return unexpected(QCoreApplication::translate("WebViewShownPage", "The page's content could not be read"));
    co_return value->toString();
}

QCoro::Task<Expected<QByteArray, QString>> WebViewShownPage::screenshotPNG()
{
    if (!m_view)
        co_return unexpected(QCoreApplication::translate("WebViewShownPage", "The page is no longer shown"));
    const QPixmap shot = m_view->grab();
    QByteArray png;
    QBuffer buffer(&png);
    if (shot.isNull() || !buffer.open(QIODevice::WriteOnly) || !shot.save(&buffer, "PNG"))
        co_return unexpected(QCoreApplication::translate("WebViewShownPage", "The page could not be drawn"));
    co_return png;
}

QCoro::Task<QList<QNetworkCookie>> WebViewShownPage::cookies()
{
    if (!m_view)
        co_return {};
    OneShot<QList<QNetworkCookie>> reply;
    QWebEngineProfile *profile = m_view->page()->profile();
    if (!profile->isOffTheRecord() && profile == WebProfiles::persistent()) {
        // The saved cookies' mirror has followed that profile from its start.
        WebEngineCookieStore::saved().readAll(
            [answer = reply.answer()](QList<QNetworkCookie> cookies) { answer(std::move(cookies)); });
    } else {
        // A mirror of the view's own store for this one read: what the engine
        // reports of it (an off-the-record store may report nothing it had
        // before the mirror was made).
        auto *store = new WebEngineCookieStore(profile, m_view);
        store->readAll([answer = reply.answer(), store](QList<QNetworkCookie> cookies) {
            answer(std::move(cookies));
            store->deleteLater();
        });
    }
    co_await reply.done;
    co_return reply.value->value_or(QList<QNetworkCookie> {});
}
