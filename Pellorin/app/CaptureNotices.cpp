// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureNotices.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "platform/core/Log.h"

#include <QStringList>

#include <utility>

namespace {

// Addresses listed in the refused orders' notification; the rest are counted.
constexpr int listedAddresses = 5;

// These keys go out with a button and come back in the picked callback, which compares them. They
// stay untranslated, unlike the labels beside them.
const QString openKey = QStringLiteral("open");
const QString retryKey = QStringLiteral("retry");

} // namespace

CaptureNotices::CaptureNotices(CapturePipeline &pipeline, std::shared_ptr<UserNotifier> notifier, Hooks hooks, QObject *parent)
    : QObject(parent), m_pipeline(pipeline), m_notifier(std::move(notifier)), m_hooks(std::move(hooks))
{
    // What is there already was there before anyone could be told here.
    for (const CaptureQueueEntry &entry : m_pipeline.queueEntries()) {
        if (entry.state.kind == CaptureQueueEntryState::duplicate)
            m_toldDuplicates.insert(entry.id);
    }
    for (const CapturePipeline::RefusedCapture &refused : m_pipeline.refusedCaptures())
        m_toldRefused.insert(refused.id);
    // Connected only after both told sets are filled, so the first change is compared with what
    // was there at the start.
    connect(&m_pipeline, &CapturePipeline::queueEntriesChanged, this, &CaptureNotices::duplicatesChanged);
    connect(&m_pipeline, &CapturePipeline::refusedCapturesChanged, this, &CaptureNotices::refusedChanged);
}

CaptureNotices::~CaptureNotices() = default;

void CaptureNotices::duplicatesChanged()
{
    // The set is built anew on each change and replaces the old one at the end, which is how ids
    // of rows that left the queue drop out.
    QSet<QString> duplicates;
    for (const CaptureQueueEntry &entry : m_pipeline.queueEntries()) {
        if (entry.state.kind != CaptureQueueEntryState::duplicate)
            continue;
        // Recorded before the checks below, so a row first seen while a window is on screen, or
        // one without an item id, counts as told and raises no notification later.
        duplicates.insert(entry.id);
        if (m_toldDuplicates.contains(entry.id) || entry.state.existingUUID.isEmpty())
            continue;
        // A window on screen shows its own notice; it is told here only when none is.
        if (!m_hooks.windowCanShow || !m_hooks.windowCanShow())
            notifyDuplicate(entry.state.existingUUID, entry.state.title);
    }
    // Rows that went are forgotten; their ids are never used again.
    m_toldDuplicates = duplicates;
}

void CaptureNotices::refusedChanged()
{
    QSet<QString> refused;
    bool anyNew = false;
    for (const CapturePipeline::RefusedCapture &order : m_pipeline.refusedCaptures()) {
        refused.insert(order.id);
        // With a and b told, a list of b and c is news because of c; a list of b alone is not, so
        // orders that merely leave the list stay quiet.
        anyNew = anyNew || !m_toldRefused.contains(order.id);
    }
    // Stored whether or not a notification follows, so orders that came while a window was on
    // screen are not told again once it is gone.
    m_toldRefused = refused;
    if (anyNew && (!m_hooks.windowCanShow || !m_hooks.windowCanShow()))
        notifyRefused();
}

void CaptureNotices::notifyDuplicate(const QString &uuid, const QString &title)
{
    Log::info(QStringLiteral("CaptureNotices: the address is already in the library as ") + uuid
              + QStringLiteral(", told by a desktop notification"));
    const QString body = title.isEmpty() ? tr("This page is already in your library.")
                                         : tr("“%1” is already in your library.").arg(title);
    tellDuplicate(body, uuid, title);
}

QCoro::Task<> CaptureNotices::tellDuplicate(QString body, QString uuid, QString title)
{
    // The notification can outlast this object. Only m_alive owns the flag, so the weak pointer
    // expires with the object, and both the callback and the code after the wait test it before
    // touching a member.
    const std::weak_ptr<bool> alive = m_alive;
    const auto picked = [this, alive, uuid](const QString &key) {
        if (!alive.expired() && key == openKey && m_hooks.openItem)
            m_hooks.openItem(uuid);
    };
    const QList<UserNotifier::Action> actions{{openKey, tr("Open")}};
    // A local owner keeps the notifier alive through the wait even if this object, and its own
    // pointer, go meanwhile.
    const std::shared_ptr<UserNotifier> notifier = m_notifier;
    auto notifying = notifier->notify(tr("Already in Your Library"), body, actions, picked);
    const auto shown = co_await std::move(notifying);
    if (shown || alive.expired())
        co_return;
    Log::warning(QStringLiteral("CaptureNotices: no desktop notification (") + shown.error()
                 + QStringLiteral("): the library window shows the item is already saved"));
    // The window comes up first, so that there is one to carry the notice that follows.
    if (m_hooks.showWindow)
        m_hooks.showWindow();
    if (m_hooks.showAlreadyInLibrary)
        m_hooks.showAlreadyInLibrary(uuid, title);
}

void CaptureNotices::notifyRefused()
{
    // Refusals come in bursts: while one notification is on its way, the
    // next one waits for its id, so as to replace it rather than stand beside it.
    if (m_refusedSending) {
        // However many refusals arrive during the wait, they leave one flag and so lead to a
        // single follow-up, which reads the list afresh.
        m_refusedAgain = true;
        return;
    }
    const QList<CapturePipeline::RefusedCapture> &refused = m_pipeline.refusedCaptures();
    Log::warning(QStringLiteral("CaptureNotices: %1 refused captures told by a desktop notification").arg(refused.size()));
    QStringList lines;
    for (qsizetype i = 0; i < refused.size() && i < listedAddresses; ++i)
        lines.append(refused.at(i).request.url.toDisplayString());
    // Seven refused orders give five addresses and "and 2 more"; exactly five give no such line.
    if (refused.size() > listedAddresses)
        lines.append(tr("and %n more", "", int(refused.size() - listedAddresses)));
    const QString body = tr("The capture queue was full, so these pages were not saved:") + QLatin1Char('\n')
        + lines.join(QLatin1Char('\n'));
    // Retry hands again every order listed when the user picks it.
    QStringList ids;
    // Takes in the orders past the fifth as well, which the body only counts, so Retry covers them
    // too.
    for (const CapturePipeline::RefusedCapture &order : refused)
        ids.append(order.id);
    // Set before the call because a QCoro task starts running at once: if it finished without
    // suspending, setting the flag afterwards would leave it on and block later notifications.
    m_refusedSending = true;
    tellRefused(body, ids);
}

QCoro::Task<> CaptureNotices::tellRefused(QString body, QStringList ids)
{
    const std::weak_ptr<bool> alive = m_alive;
    const auto picked = [this, alive, ids](const QString &key) {
        if (alive.expired() || key != retryKey || !m_hooks.retryRefused)
            return;
        // Walks the ids captured with the notification, not the pipeline's list, which may change
        // as orders are handed back.
        for (const QString &id : ids)
            m_hooks.retryRefused(id);
    };
    const QList<UserNotifier::Action> actions{{retryKey, tr("Retry")}};
    const std::shared_ptr<UserNotifier> notifier = m_notifier;
    // The last argument is the id of the notification to replace; it is 0 until one has been
    // shown.
    auto notifying = notifier->notify(tr("Capture Queue Full"), body, actions, picked, m_refusedNotification);
    const auto shown = co_await std::move(notifying);
    if (alive.expired())
        co_return;
    // Cleared before the follow-up below; otherwise notifyRefused would only set m_refusedAgain
    // and return.
    m_refusedSending = false;
    if (shown) {
        // Kept before the follow-up, which passes this id on to replace the notification just
        // shown.
        m_refusedNotification = *shown;
        // The exchange clears the request even when the list has emptied meanwhile, so a stale
        // request cannot set off a later notification.
        if (std::exchange(m_refusedAgain, false) && !m_pipeline.refusedCaptures().isEmpty())
            notifyRefused();
        co_return;
    }
    // A waiting follow-up is dropped here, since the window brought up below lists the later
    // refusals too.
    m_refusedAgain = false;
    Log::warning(QStringLiteral("CaptureNotices: no desktop notification (") + shown.error()
                 + QStringLiteral("): the library window's queue bar lists the refused captures"));
    if (m_hooks.showWindow)
        m_hooks.showWindow();
}
