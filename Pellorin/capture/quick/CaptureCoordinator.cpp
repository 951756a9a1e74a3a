// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/quick/CaptureCoordinator.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/capture/pipeline/URLValidationService.h"
#include "Pellorin/capture/quick/CookieSessionManager.h"
#include "Pellorin/capture/quick/QuickCaptureRequestBuilder.h"
#include "Pellorin/capture/quick/QuickCaptureState.h"
#include "Pellorin/capture/quick/ShownPage.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include <qcoro/qcorosignal.h>

namespace {

// Turns the input of the quick-capture form into a library item by one of two routes and reports
// the course in a QuickCaptureState. An address goes through the capture queue, and the outcome
// ends in finishCapture or handleCaptureError; a page already shown in a web view gets its folder,
// metadata and store record right here. Both routes start on a later turn of the event loop and
// run as coroutines with their own copies of coordinator and inputs. State and store may vanish
// during a wait, so they are checked again before use.
constexpr SettingKey<int> waitTimeKey { "dynamicContentWaitTime", 8 };

QString storeClosed()
{
    return QCoreApplication::translate("CaptureCoordinator", "The library is not open.");
}

// The form decides only about the screenshot and the cookie consent, and the wait time comes from
// the settings; the other options are fixed for a quick capture.
CaptureOptions optionsFor(const CaptureCoordinator::Inputs &inputs)
{
    CaptureOptions options;
    options.extractArticle = false;
    options.captureFullHTML = true;
    options.captureScreenshot = inputs.captureScreenshot;
    options.timeout = 20;
    options.singleFileCapture = true;
    options.userAgent = std::nullopt;
    options.handleCookieConsent = inputs.handleCookieConsent;
    options.minifyHTML = true;
    options.useBrowserCookies = false;
    options.dynamicContentWaitTime = QuickCaptureRequestBuilder::waitTime(Settings::shared().get(waitTimeKey));
    options.preserveScripts = false;
    options.removeImages = false;
    options.removeImagesMinSizeKB = 0;
    options.markdownOnly = false;
    options.expandRedditComments = std::nullopt;
    return options;
}

void saveScreenshot(const QByteArray &png, const QString &folder)
{
    // QSaveFile puts the file in place only on commit, so a short or failed write leaves no
    // partial screenshot.png behind.
    QSaveFile file(folder + QStringLiteral("/screenshot.png"));
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        Log::warning(QStringLiteral("Failed to save screenshot: ") + file.errorString());
}

} // namespace

// The context is tracked and reads as null once destroyed. Pipeline and layout are plain pointers
// that are not owned, so they must outlive every capture started from here.
CaptureCoordinator::CaptureCoordinator(
    ModelContext &context, SmartCollections smartCollections, CapturePipeline *pipeline, FileStructureManager *layout)
    : m_context(&context)
    , m_smartCollections(std::move(smartCollections))
    , m_pipeline(pipeline)
    , m_layout(layout)
{
}

CapturePipeline &CaptureCoordinator::pipeline() const
{
    return m_pipeline ? *m_pipeline : CapturePipeline::shared();
}

FileStructureManager &CaptureCoordinator::layout() const
{
    return m_layout ? *m_layout : FileStructureManager::shared();
}

void CaptureCoordinator::startCapture(const QString &urlText, const Inputs &inputs, QuickCaptureState &state) const
{
    const std::optional<QUrl> url = URLValidationService::normalizedURL(urlText.trimmed());
    if (!url)
        return;
    QPointer<QuickCaptureState> target(&state);
    // `state` is the timer's context object: if it is destroyed before the next turn, the capture
    // never starts. The lambda takes a copy of the coordinator because the caller's may be gone by
    // then.
    QTimer::singleShot(0, &state, [self = *this, url = *url, inputs, target] { self.capture(url, inputs, target); });
}

QCoro::Task<void> CaptureCoordinator::capture(QUrl url, Inputs inputs, QPointer<QuickCaptureState> state) const
{
    // Not a coroutine itself: a member coroutine would keep only `this`, while the static one
    // stores the copied coordinator in its own frame.
    return run(*this, std::move(url), std::move(inputs), std::move(state));
}

QCoro::Task<void> CaptureCoordinator::run(
    CaptureCoordinator self, QUrl url, Inputs inputs, QPointer<QuickCaptureState> state)
{
    if (!state)
        co_return;
    // Clears what an earlier run left, so that its error or item cannot be taken for the outcome
    // of this one.
    state->setCapturing(true);
    state->setCaptureError(std::nullopt);
    state->setCompletedItem(nullptr);
    state->setPendingCaptureURL(url);
    // The card follows this run's entry; a record of an earlier run would mislead it.
    state->setCaptureProgress(std::nullopt);

    CaptureRequest request;
    request.url = url;
    request.options = optionsFor(inputs);
    request.collections = QStringList(inputs.collections.cbegin(), inputs.collections.cend());
    request.tags = QuickCaptureRequestBuilder::tags(inputs.tags);
    request.allowDuplicate = inputs.allowDuplicate;
    const QString title = inputs.title.trimmed();
    // A title of blanks only counts as none, and the request then carries no custom title.
    if (!title.isEmpty())
        request.customTitle = title;
    // The smart collections are joined here, after the save, not by the queue.

    if (!self.m_context) {
        self.handleCaptureError(QuickCaptureError::failure(storeClosed()), *state);
        co_return;
    }
    CapturePipeline &pipeline = self.pipeline();
    auto enqueued = pipeline.enqueue(request, *self.m_context);
    if (!enqueued) {
        self.handleCaptureError(enqueued.error(), *state);
        co_return;
    }
    const QString id = enqueued->id;
    // Held for the whole wait, so the task cannot be destroyed while the coroutine is suspended on
    // its signal.
    const std::shared_ptr<CaptureTask> task = enqueued->task;
    {
        // Lives while the run waits; its connection goes with it.
        QObject follower;
        QObject::connect(&pipeline, &CapturePipeline::activeCapturesChanged, &follower, [&pipeline, id, state] {
            const auto &active = pipeline.activeCaptures();
            // The signal covers all running captures, so this run picks out its own id. Once the
            // id has left the list, the last progress stays shown.
            if (state && active.contains(id))
                state->setCaptureProgress(active.value(id));
        });
        // A task that is already finished will not signal again, and waiting for it would suspend
        // the run for good.
        if (!task->isFinished())
            co_await qCoro(task.get(), &CaptureTask::finished);
    }
    if (!state)
        co_return;
    const CaptureTask::Result &result = *task->result();
    // Two things can go wrong: the task holds an error, or it succeeded without an item. The
    // second is reported as a closed library, since there is no error to pass on.
    if (!result || !*result) {
        self.handleCaptureError(
            result ? QuickCaptureError::failure(storeClosed()) : QuickCaptureError(result.error()), *state);
        co_return;
    }
    self.finishCapture(*result, inputs.smartCollectionIDs, *state);
}

// Adds the item to the chosen smart collections and saves them together, so either all of them
// gain it or none does. The state gets the item only when that save succeeded.
void CaptureCoordinator::finishCapture(
    const std::shared_ptr<Item> &item, const QSet<QString> &smartCollectionIDs, QuickCaptureState &state) const
{
    // What each list held before, so that a failed save leaves nothing
    // pending in the shared context for some later save to carry out.
    QList<std::pair<std::shared_ptr<SmartCollection>, QStringList>> before;
    for (const QString &id : smartCollectionIDs) {
        const auto match = std::find_if(m_smartCollections.cbegin(), m_smartCollections.cend(),
            [&id](const auto &collection) { return collection && collection->id() == id; });
        // An id whose collection is not among those given to the constructor is passed over
        // without an error.
        if (match == m_smartCollections.cend())
            continue;
        QStringList members = (*match)->explicitItems();
        // A collection that already lists the item is left alone, so no member appears twice and
        // there is nothing to restore for it.
        if (members.contains(item->uuid()))
            continue;
        // The list is recorded before it grows. With members A and B and a new item C, [A, B] is
        // kept here and [A, B, C] is set; a failed save puts [A, B] back.
        before.append({ *match, members });
        members.append(item->uuid());
        (*match)->setExplicitItems(members);
    }
    std::optional<QString> failure;
    // The store may have closed since the capture began; this then counts as a failed save and the
    // lists are restored too.
    if (!m_context) {
        failure = storeClosed();
    } else if (auto saved = m_context->save(); !saved) {
        failure = saved.error().message();
    }
    if (failure) {
        for (const auto &[collection, members] : before)
            collection->setExplicitItems(members);
        state.setCaptureError(QuickCaptureError::failure(*failure));
        state.setCapturing(false);
        return;
    }
    // The item is set first, so it is already in place once the state no longer reads as
    // capturing.
    state.setCompletedItem(item);
    state.setCapturing(false);
}

void CaptureCoordinator::handleCaptureError(const QuickCaptureError &error, QuickCaptureState &state) const
{
    // A duplicate is put to the user as a question and not shown as an error, so this branch
    // leaves the capture error unset.
    if (error.isDuplicate()) {
        std::shared_ptr<Item> existing;
        if (m_context) {
            // isDuplicate() has just established that there is a CaptureError, so the optional can
            // be dereferenced.
            const QString uuid = error.captureError()->existingUuid();
            // A failing look-up counts as nothing found: the question is asked all the same.
            if (auto found = m_context->fetch(FetchDescriptor<Item> { Item::Key::uuid == uuid });
                found && !found->empty())
                existing = found->front();
        }
        // May be null when the look-up found nothing, so whoever shows the question has to cope
        // without an item.
        state.setExistingDuplicateItem(existing);
        state.setShowingDuplicateAlert(true);
        state.setCapturing(false);
        return;
    }
    state.setCaptureError(error);
    state.setCapturing(false);
}

QStringList CaptureCoordinator::pageTags(const QString &text)
{
    // Splitting an empty text would give one empty piece, and with it an empty tag.
    if (text.isEmpty())
        return {};
    QStringList tags;
    for (QString piece : text.split(QLatin1Char(','))) {
        // Only spaces and tabs: a line break typed into a tag stays in it.
        qsizetype start = 0;
        while (start < piece.size() && (piece.at(start) == QLatin1Char(' ') || piece.at(start) == QLatin1Char('\t')))
            ++start;
        // Stops at `start`, so a piece of blanks only becomes an empty tag and is kept: "a, b ,,c"
        // gives "a", "b", "" and "c".
        qsizetype end = piece.size();
        while (end > start && (piece.at(end - 1) == QLatin1Char(' ') || piece.at(end - 1) == QLatin1Char('\t')))
            --end;
        tags.append(piece.mid(start, end - start));
    }
    return tags;
}

void CaptureCoordinator::captureFromWebView(
    std::shared_ptr<ShownPage> page, const PageInputs &inputs, QuickCaptureState &state) const
{
    QPointer<QuickCaptureState> target(&state);
    // Deferred in the same way as startCapture; the lambda also shares ownership of the page until
    // the coroutine takes it over.
    QTimer::singleShot(0, &state,
        [self = *this, page = std::move(page), inputs, target] { self.captureShownPage(page, inputs, target); });
}

QCoro::Task<void> CaptureCoordinator::captureShownPage(
    std::shared_ptr<ShownPage> page, PageInputs inputs, QPointer<QuickCaptureState> state) const
{
    return runShownPage(*this, std::move(page), std::move(inputs), std::move(state));
}

QCoro::Task<void> CaptureCoordinator::runShownPage(
    CaptureCoordinator self, std::shared_ptr<ShownPage> page, PageInputs inputs, QPointer<QuickCaptureState> state)
{
    if (!state)
        co_return;
    state->setCapturing(true);
    state->setCaptureError(std::nullopt);
    // Reads the coroutine's own tracked pointer at the time of the call, so it can be used after
    // any wait: the error is logged even when the state has gone.
    const auto fail = [&state](const QuickCaptureError &error) {
        Log::error(QStringLiteral("Capture failed: ") + error.errorDescription());
        if (!state)
            return;
        state->setCaptureError(error);
        if (state->isCapturing())
            state->setCapturing(false);
    };

    const QUrl url = page->url();
    if (url.isEmpty() || !url.isValid()) {
        fail(LocalCaptureError::invalidURL);
        co_return;
    }
    // Credentials in an address are never stored.
    const QString address = url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
    if (!self.m_context) {
        fail(QuickCaptureError::failure(storeClosed()));
        co_return;
    }
    if (!inputs.allowDuplicate) {
        // Compares with the same encoded address, without credentials, that the new item stores
        // below. A failing look-up does not stop the capture.
        auto found = self.m_context->fetch(FetchDescriptor<Item> { Item::Key::url == address });
        if (found && !found->empty()) {
            state->setExistingDuplicateItem(found->front());
            state->setPendingCaptureURL(url);
            state->setShowingDuplicateAlert(true);
            state->setCapturing(false);
            co_return;
        }
    }

    QCoro::Task<Expected<QString, QString>> reading = page->outerHTML();
    const Expected<QString, QString> markup = co_await std::move(reading);
    // A page that cannot be read ends the capture here, before any folder or record exists.
    if (!markup) {
        fail(QuickCaptureError::failure(markup.error()));
        co_return;
    }
    QString title = inputs.title;
    // The page is asked for its title only when none was typed.
    if (title.isEmpty()) {
        QCoro::Task<QString> titling = page->title();
        title = co_await std::move(titling);
    }
    // Both may have gone during the waits above. From here to the save there is no further wait,
    // and none may be added without repeating this check.
    if (!self.m_context || !state) {
        fail(QuickCaptureError::failure(storeClosed()));
        co_return;
    }

    // Addresses such as file: URLs have no host, and the item still needs a domain.
    const QString domain = url.host().isEmpty() ? QStringLiteral("unknown") : url.host();
    auto item = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), address,
        std::nullopt, title, QStringList(), domain, QDateTime::currentDateTimeUtc(), pageTags(inputs.tags));
    // A folder with its meta.json, as every item has: a rebuild from the
    // folders, or another machine, finds it there.
    const QString inbox = QStringLiteral("Inbox");
    // Set before the folder and the metadata are made, since both receive the item.
    item->setPhysicalFolderPath(inbox);
    FileStructureManager &layout = self.layout();
    auto folder = layout.createItemDirectory(*item, inbox);
    if (!folder) {
        fail(QuickCaptureError::failure(folder.error().message()));
        co_return;
    }
    // Folder, metadata and store record are made in this order, and a failing step undoes the ones
    // before it.
    if (auto meta = layout.writeMetadata(*item); !meta) {
        QDir(*folder).removeRecursively();
        fail(QuickCaptureError::failure(meta.error().message()));
        co_return;
    }
    ModelContext &context = *self.m_context;
    context.insert(item);
    if (auto saved = context.save(); !saved) {
        // Out of the shared context again: no later save may store what failed here.
        context.remove(item);
        // A folder left behind would bring the failed item back at the next rebuild from the
        // folders.
        QDir(*folder).removeRecursively();
        fail(QuickCaptureError::failure(saved.error().message()));
        co_return;
    }

    // The item exists from here on: a failing screenshot is only logged, so
    // that a retry does not make a second item.
    if (inputs.captureScreenshot) {
        QCoro::Task<Expected<QByteArray, QString>> shooting = page->screenshotPNG();
        const Expected<QByteArray, QString> png = co_await std::move(shooting);
        if (png)
            saveScreenshot(*png, *folder);
        else
            Log::warning(QStringLiteral("Failed to save screenshot: ") + png.error());
    }
    // Recorded only after the save and the screenshot attempt, so the change never names an item
    // that failed to store, and the folder already holds its files.
    SyncChangeRecorder::shared().recordItemUpsert(ItemMeta::from(*item), *folder, false);

    if (inputs.preserveCookies) {
        QCoro::Task<QList<QNetworkCookie>> collecting = page->cookies();
        QList<QNetworkCookie> cookies = co_await std::move(collecting);
        // The cookies are filed by host, so a page without one has no key to keep them under.
        if (!url.host().isEmpty())
            CookieSessionManager::shared().setSessionCookies(url.host(), std::move(cookies));
    }
    // The item is stored by now and stays so; without a state there is merely nobody left to tell.
    if (!state)
        co_return;
    state->setCompletedItem(item);
    state->setCapturing(false);
}
