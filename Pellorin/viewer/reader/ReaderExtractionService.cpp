// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/reader/ReaderExtractionService.h"

#include "Pellorin/capture/engine/CaptureScripts.h"
#include "platform/core/Log.h"
#include "platform/web/ContentRuleList.h"
#include "platform/web/OffscreenPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Every request of the page is refused; only the written document itself
// (about:blank) and inline data stay possible.
const char blockEverything[] =
    R"json([{"trigger": {"url-filter": "^(?!(data|blob|about):)"}, "action": {"type": "block"}}])json";

// opts arrives as one string of JSON text, not as an object. The answer must be a JSON string as
// well, because handleScriptResult turns down every other type.
const char entryCall[] = "async function (opts) { return await window.__pelReaderExtract(opts); }";

// Used only to word the error for an unexpected answer; null and undefined both read as "nil".
QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return QStringLiteral("boolean");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::Array:
        return QStringLiteral("array");
    case QJsonValue::Object:
        return QStringLiteral("object");
    case QJsonValue::String:
        return QStringLiteral("string");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nil");
}

} // namespace

// loadReaderScripts returns the texts in this order and drive evaluates them in it. Changing the
// list changes both what must be present and the sequence in which it runs.
const QStringList &ReaderExtractionService::scriptNames()
{
    static const QStringList names{QStringLiteral("Readability"), QStringLiteral("reader-prepare"), QStringLiteral("reader-extract")};
    return names;
}

ReaderExtractionService::ReaderExtractionService(QObject *parent) : QObject(parent)
{
    // One extraction has one deadline, so the timer fires at most once, and finish stops it when
    // an answer comes earlier.
    m_timeout.setSingleShot(true);
    // A coarse timer may fire a twentieth early; the minimum wait is a promise.
    m_timeout.setTimerType(Qt::PreciseTimer);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(unexpected(ReaderExtractionError{ReaderExtractionError::timedOut, {}})); });
}

ReaderExtractionService::~ReaderExtractionService()
{
    // A waiter is never left suspended for good.
    cancel();
}

Expected<QStringList, ReaderExtractionError> ReaderExtractionService::loadReaderScripts()
{
    static QMutex lock;
    static QHash<QString, QStringList> cached;
    const QString folder = QDir(CaptureScripts::resourcesDirectory()).absolutePath();
    // The lock is held while reading, so callers arriving together do not each read the files. The
    // cache is keyed by folder, so another resources directory gets its own entry.
    QMutexLocker locker(&lock);
    if (const auto found = cached.constFind(folder); found != cached.constEnd())
        return *found;
    QStringList texts;
    for (const QString &name : scriptNames()) {
        const std::optional<QString> text = CaptureScripts::readResource(name, QStringLiteral("js"));
        // A blank file counts as missing. Nothing has been cached at this point, so a later call
        // reads the files again.
        if (!text || text->trimmed().isEmpty())
            return unexpected(ReaderExtractionError{ReaderExtractionError::scriptMissing, name});
        texts.append(*text);
    }
    cached.insert(folder, texts);
    return texts;
}

ReaderExtractionService::Result ReaderExtractionService::handleScriptResult(const QJsonValue &value)
{
    if (!value.isString())
        return unexpected(ReaderExtractionError{ReaderExtractionError::decodeFailed,
                                                QStringLiteral("expected a JSON string, got ") + typeName(value)});
    // Everything short of a usable article becomes an error here: undecodable text is quoted up to
    // 200 characters, "no-article" gets a kind of its own, and other failures keep the script's
    // message, or "unknown" without one.
    const QString text = value.toString();
    std::optional<ReaderExtraction> decoded = ReaderExtraction::decode(text.toUtf8());
    if (!decoded)
        return unexpected(ReaderExtractionError{ReaderExtractionError::decodeFailed, text.left(200)});
    if (!decoded->ok) {
        if (decoded->error == QLatin1String("no-article"))
            return unexpected(ReaderExtractionError{ReaderExtractionError::noArticle, {}});
        return unexpected(ReaderExtractionError{ReaderExtractionError::scriptFailed, decoded->error.value_or(QStringLiteral("unknown"))});
    }
    // The page is loaded as about:blank, so another base address is worth a log line, but the
    // article is still returned.
    if (decoded->stats.baseURI != QLatin1String("about:blank"))
        Log::warning(QStringLiteral("ReaderExtraction: unexpected baseURI ") + decoded->stats.baseURI
                     + QStringLiteral(" — relative paths may have been rewritten"));
    return *decoded;
}

QCoro::Task<ReaderExtractionService::Result> ReaderExtractionService::perform(QString html, ReaderExtractionOptions options,
                                                                              std::chrono::milliseconds timeout)
{
    // Page, timer and result belong to a single run, so a second call is refused. The flag is set
    // before the scripts are loaded, so a run that fails on a missing script uses the service up
    // too.
    if (m_used)
        co_return unexpected(ReaderExtractionError{ReaderExtractionError::scriptFailed,
                                                   QStringLiteral("An extraction service runs one extraction")});
    m_used = true;
    const Expected<QStringList, ReaderExtractionError> scripts = loadReaderScripts();
    if (!scripts)
        co_return unexpected(scripts.error());

    OneShot<Result> result;
    // The member and the local share one outcome: finish resolves it through m_result while this
    // coroutine waits on result. It has to be set before drive starts, because drive takes a
    // missing m_result as a sign to stop.
    m_result = result;
    // A shorter timeout is raised to the minimum. The time covers sanitizing, loading and all
    // scripts, but not the reading of the script files above.
    m_timeout.start(std::max(timeout, minimumTimeout));

    m_page = std::make_unique<OffscreenPage>(OffscreenPage::Options{QSize(1024, 1400), {}});
    if (auto rules = ContentRuleList::parse(QByteArray(blockEverything)))
        m_page->setContentRules(*rules);
    connect(m_page.get(), &OffscreenPage::renderProcessTerminated, this, [this] {
        finish(unexpected(ReaderExtractionError{ReaderExtractionError::navigationFailed,
                                                QStringLiteral("Web content process terminated unexpectedly")}));
    });
    // The task is deliberately not awaited. perform waits for the shared result instead, so a
    // timeout, a cancel or a lost render process can answer while drive is still suspended.
    drive(m_page.get(), std::move(html), *scripts, options.toJSON());
    co_return co_await result;
}

QCoro::Task<> ReaderExtractionService::drive(OffscreenPage *page, QString html, QStringList scripts, QString optionsJSON)
{
    // The service may be destroyed during any wait below. current() therefore tests self before it
    // reads a member, and it must be asked after each wait, before page or the timings are
    // touched. It also turns false once finish has taken the page or resolved the result.
    QPointer<ReaderExtractionService> self = this;
    auto current = [&] { return self && m_page.get() == page && m_result && !m_result->isResolved(); };
    QElapsedTimer clock;
    clock.start();

    // Megabytes of regular expressions stay off the main thread.
    QFuture<QString> sanitizing = QtConcurrent::run(QThreadPool::globalInstance(), [html = std::move(html)] {
        // Nobody sees the page: it is kept from being laid out, which on a long
        // page costs more than the extraction. Readability reads the markup and
        // only inline styles, so it sees the page all the same.
        QString sanitized = sanitizeHTMLForExtraction(html);
        const QString policy = QString::fromLatin1(readerExtractionCSP);
        const qsizetype at = sanitized.indexOf(policy);
        if (at >= 0)
            sanitized.insert(at + policy.size(), QStringLiteral("<style>html{display:none!important}</style>"));
        return sanitized;
    });
    // The page gets ready while the pool thread sanitizes, so pageMs covers the longer of the two,
    // not their sum.
    QCoro::Task<OffscreenPage::Done> making = page->ready();
    const OffscreenPage::Done made = co_await std::move(making);
    const QString sanitized = co_await sanitizing;
    if (!current())
        co_return;
    // restart() returns the time elapsed and begins again at zero, so each timing holds one stage
    // only.
    m_timings.pageMs = clock.restart();
    if (!made) {
        finish(unexpected(ReaderExtractionError{ReaderExtractionError::navigationFailed, made.error().message}));
        co_return;
    }

    QCoro::Task<OffscreenPage::Done> loading = page->loadHTML(sanitized);
    const OffscreenPage::Done loaded = co_await std::move(loading);
    if (!current())
        co_return;
    m_timings.loadMs = clock.restart();
    if (!loaded) {
        finish(unexpected(ReaderExtractionError{ReaderExtractionError::navigationFailed, loaded.error().message}));
        co_return;
    }

    // Scripts run one after another in the same world as the entry call below, which needs the
    // function they define on window. The newline before the added statement keeps a closing line
    // comment in a script from swallowing it.
    for (const QString &script : scripts) {
        // The completion value of a library is no answer to carry back.
        QCoro::Task<OffscreenPage::Value> evaluating = page->evaluate(script + QStringLiteral("\n;void 0;"), extractionWorld());
        const OffscreenPage::Value evaluated = co_await std::move(evaluating);
        if (!current())
            co_return;
        if (!evaluated) {
            finish(unexpected(ReaderExtractionError{ReaderExtractionError::scriptFailed, evaluated.error().message}));
            co_return;
        }
    }
    m_timings.scriptsMs = clock.restart();

    QCoro::Task<OffscreenPage::Value> calling = page->callFunction(QString::fromLatin1(entryCall), QJsonArray{optionsJSON}, extractionWorld());
    const OffscreenPage::Value answer = co_await std::move(calling);
    if (!current())
        co_return;
    m_timings.extractMs = clock.restart();
    if (!answer) {
        finish(unexpected(ReaderExtractionError{ReaderExtractionError::scriptFailed, answer.error().message}));
        co_return;
    }
    finish(handleScriptResult(*answer));
}

// Without a pending extraction, before perform or after an answer, this does nothing, as finish
// returns early.
void ReaderExtractionService::cancel()
{
    finish(unexpected(ReaderExtractionError{ReaderExtractionError::cancelled, {}}));
}

void ReaderExtractionService::finish(Result result)
{
    // Timeout, cancel, a lost process and drive all end here, and the first one wins; later calls
    // change nothing.
    if (!m_result || m_result->isResolved())
        return;
    m_timeout.stop();
    // The page goes after the waiter has its answer; late events find no page.
    std::unique_ptr<OffscreenPage> page = std::move(m_page);
    if (page) {
        page->disconnect(this);
        page->stopLoading();
    }
    if (!result && result.error().kind != ReaderExtractionError::cancelled)
        Log::warning(QStringLiteral("ReaderExtraction: ") + result.error().message());
    // Resolving may resume a waiter that destroys this service, so from here on only locals are
    // used: a copy of the result handle and the page taken out above. The page is deleted later,
    // not at once, since finish may be running inside one of its signals.
    auto waiting = *m_result;
    waiting.resolve(std::move(result));
    if (page)
        page.release()->deleteLater();
}
