// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/CompressedArchiveHTMLExtractor.h"

#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "platform/html/HtmlDocument.h"
#include "platform/html/HtmlNode.h"
#include "platform/web/ContentRuleList.h"
#include "platform/web/OffscreenPage.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QFuture>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Nothing the loader or its page asks for may leave the machine or read a
// file: only the page's own data:, blob: and about: documents load.
const char blockEverything[] =
    R"json([{"trigger": {"url-filter": "^(?!(data|blob|about):)"}, "action": {"type": "block"}}])json";

} // namespace

QString ReaderDecompressionError::message() const
{
    switch (kind) {
    case timeout:
        return QCoreApplication::translate("ReaderDecompressionError", "Timed out while expanding compressed archive HTML");
    case invalidResponse:
        return QCoreApplication::translate("ReaderDecompressionError", "Invalid response while expanding compressed archive HTML");
    case needsScripts:
        return QCoreApplication::translate("ReaderDecompressionError",
                                           "This compressed page can only be expanded by its own scripts, which are not allowed on this device");
    case web:
        break;
    }
    return webError.message;
}

QString CompressedArchiveHTMLExtractor::extractionScript()
{
    return QStringLiteral(
        "(() => {\n"
        "    const html = document.documentElement ? document.documentElement.outerHTML : '';\n"
        "    const stillLoader = html.includes('fflate.gunzipSync') || !!document.getElementById('wait');\n"
        "    return { stillLoader, html };\n"
        "})();");
}

bool CompressedArchiveHTMLExtractor::staysLoader(const QString &html)
{
    // The same two signs the extraction script looks for in the browser's
    // document, read from the parsed file. A file the parser refuses is left
    // to the browser.
    const auto parsed = HtmlDocument::parse(html);
    if (!parsed)
        return false;
    const HtmlNode *root = parsed->documentElement();
    if (!root)
        return false;
    if (root->outerHtml().contains(QLatin1String("fflate.gunzipSync")))
        return true;
    // As getElementById finds it: any element of the document, in any
    // namespace, but none inside a template's contents.
    QList<const HtmlNode *> pending{root};
    while (!pending.isEmpty()) {
        const HtmlNode *node = pending.takeLast();
        if (node->attribute(QStringLiteral("id")) == QLatin1String("wait"))
            return true;
        if (node->tagName() == QLatin1String("template"))
            continue;
        for (const HtmlNode *child : node->children())
            pending.append(child);
    }
    return false;
}

CompressedArchiveHTMLExtractor::CompressedArchiveHTMLExtractor(QObject *parent) : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::timeout, {}})); });
    connect(&m_poll, &QTimer::timeout, this, [this] { check(Trigger::poll); });
}

CompressedArchiveHTMLExtractor::~CompressedArchiveHTMLExtractor()
{
    // A waiter is never left suspended for good.
    finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::web,
                                               WebError{WebError::Closed, QStringLiteral("The expansion was cancelled")}}));
}

QCoro::Task<Expected<QString, ReaderDecompressionError>> CompressedArchiveHTMLExtractor::start(QString html, QUrl baseURL)
{
    if (m_result)
        co_return unexpected(ReaderDecompressionError{ReaderDecompressionError::web, WebError{WebError::LoadFailed, QStringLiteral("An extractor serves one extraction")}});
    OneShot<Expected<QString, ReaderDecompressionError>> result;
    m_result = result;
    m_deadline.start(m_timeLimit);

    if (!m_pageScripts) {
        // Without this device's yes the loader's script never runs; our own
        // bounded unpacking reads every payload form the loader reads.
        QPointer<CompressedArchiveHTMLExtractor> self = this;
        struct Reading {
            std::optional<QString> unpacked;
            bool loader = false;
        };
        QFuture<Reading> unpacking = QtConcurrent::run(QThreadPool::globalInstance(), [html] {
            Reading reading{unpackLoaderPayload(html), false};
            if (!reading.unpacked)
                reading.loader = staysLoader(html);
            return reading;
        });
        const Reading reading = co_await unpacking;
        if (!self)
            co_return unexpected(ReaderDecompressionError{ReaderDecompressionError::web,
                                                          WebError{WebError::Closed, QStringLiteral("The expansion was cancelled")}});
        if (reading.unpacked) {
            finish(*reading.unpacked);
            co_return co_await result;
        }
        // A loader shown without its scripts stays a loader: the file says
        // so, and no browser is started to find it out.
        if (reading.loader)
            finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::needsScripts, {}}));
        if (result.isResolved())
            co_return co_await result;
    }

    // With consent the loader is the saved page's own script: it runs, in
    // the sealed browser, where nothing it does can leave the machine.
    // Without, the page is only shown, its scripts off.
    OffscreenPage::Options options;
    options.pageScripts = m_pageScripts;
    m_page = std::make_unique<OffscreenPage>(options);
    if (auto rules = ContentRuleList::parse(QByteArray(blockEverything)))
        m_page->setContentRules(*rules);
    // The loader runs the saved page's scripts; WebRTC, out of the rules'
    // sight, is taken from every off-screen page's documents.
    connect(m_page.get(), &OffscreenPage::renderProcessTerminated, this, [this] {
        finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::web,
                                                   WebError{WebError::ContentProcessTerminated, QStringLiteral("Web content process terminated unexpectedly")}}));
    });

    [](QPointer<CompressedArchiveHTMLExtractor> self, OffscreenPage *page, QString html, QUrl baseURL) -> QCoro::Task<> {
        QCoro::Task<OffscreenPage::Done> loading = page->loadHTML(std::move(html), baseURL);
        const OffscreenPage::Done written = co_await std::move(loading);
        if (!self || self->m_page.get() != page)
            co_return;
        if (!written) {
            self->finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::web, written.error()}));
            co_return;
        }
        // With its scripts off the document is final once written.
        if (!self->m_pageScripts) {
            self->check(Trigger::load);
            co_return;
        }
        // Loads before this were the blank page being made ready.
        connect(page, &OffscreenPage::loadFinished, self, [self] { self->check(Trigger::load); });
        self->m_poll.start(pollInterval);
        self->check(Trigger::poll);
    }(this, m_page.get(), std::move(html), baseURL);

    co_return co_await result;
}

QCoro::Task<> CompressedArchiveHTMLExtractor::check(Trigger trigger)
{
    if (!m_page || !m_result || m_result->isResolved())
        co_return;
    QPointer<CompressedArchiveHTMLExtractor> self = this;
    // A poll looks only at a finished document: one still being written or
    // parsed would pass for the page, half or empty.
    QString script = extractionScript();
    if (trigger == Trigger::poll) {
        script.chop(1);
        script = QStringLiteral("(document.readyState !== 'complete' || !document.documentElement) ? null : ") + script;
    }
    QCoro::Task<OffscreenPage::Value> evaluating = m_page->evaluate(script, probeWorld());
    const OffscreenPage::Value value = co_await std::move(evaluating);
    if (!self || !m_result || m_result->isResolved())
        co_return;
    if (!value) {
        // A poll can fall between two documents; only a finished load's check counts.
        if (trigger == Trigger::load)
            finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::web, value.error()}));
        co_return;
    }
    if (trigger == Trigger::poll && value->isNull())
        co_return;
    const QJsonObject object = value->toObject();
    const QJsonValue stillLoader = object.value(QStringLiteral("stillLoader"));
    const QJsonValue html = object.value(QStringLiteral("html"));
    if (!value->isObject() || !stillLoader.isBool() || !html.isString()) {
        finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::invalidResponse, {}}));
        co_return;
    }
    if (stillLoader.toBool()) {
        // Nothing will replace a loader whose script may not run.
        if (!m_pageScripts && trigger == Trigger::load)
            finish(unexpected(ReaderDecompressionError{ReaderDecompressionError::needsScripts, {}}));
        co_return;
    }
    finish(html.toString());
}

QString CompressedArchiveHTMLExtractor::probeWorld() const
{
    return m_pageScripts ? QString() : QStringLiteral("pellorin-expansion");
}

void CompressedArchiveHTMLExtractor::finish(Expected<QString, ReaderDecompressionError> result)
{
    if (!m_result || m_result->isResolved())
        return;
    m_deadline.stop();
    m_poll.stop();
    // The page goes after the waiter has its answer; late events find no page.
    std::unique_ptr<OffscreenPage> page = std::move(m_page);
    if (page)
        page->disconnect(this);
    auto waiting = *m_result;
    waiting.resolve(std::move(result));
    if (page)
        page.release()->deleteLater();
}
