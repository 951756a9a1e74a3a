// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PayloadStager.h"

#include <QThread>

#include <algorithm>

namespace {

// Archive bytes staged ahead of the apply at most (one larger archive is
// still staged, alone): what the staging folder holds beyond the library.
constexpr qint64 bytesAheadBudget = qint64(256) << 20;

} // namespace

// Fills the slots before starting any thread. The vector never grows afterwards, so references to
// slots stay valid while the mutex is released.
PayloadStager::PayloadStager(std::vector<Job> jobs, Stage stage, Discard discard, int threads, std::stop_token stop)
    : m_stage(std::move(stage))
    , m_discard(std::move(discard))
    , m_outerStop(std::move(stop), std::function<void()>([this] {
        // Runs at once, inside the constructor, if the outer stop was already requested. `m_stop`
        // and `m_changed` must therefore stay declared before `m_outerStop`.
        m_stop.request_stop();
        m_changed.notify_all();
    }))
{
    m_slots.reserve(jobs.size());
    for (const Job &job : jobs)
        m_slots.push_back(Slot { job });
    // Each thread has one archive under way and one waiting for the apply.
    m_window = std::max<qsizetype>(1, qsizetype(threads) * 2);
    // Never more threads than jobs. With no threads at all, `take` does the staging itself.
    const qsizetype count = std::min<qsizetype>(threads, qsizetype(m_slots.size()));
    for (qsizetype n = 0; n < count; ++n)
        m_threads.emplace_back([this] { work(); });
}

PayloadStager::~PayloadStager()
{
    m_stop.request_stop();
    m_changed.notify_all();
    m_threads.clear(); // joins
    // With the threads joined, no slot can change any more, so the states are read without the
    // lock. Failed jobs are `done` too, and what they began to stage is discarded as well.
    for (Slot &slot : m_slots) {
        if (slot.state == State::done)
            m_discard(slot.job.index);
    }
}

int PayloadStager::defaultThreads()
{
    // Half the processors: the apply, the library's own threads and the
    // rest of the machine keep the other half.
    return std::clamp(QThread::idealThreadCount() / 2, 1, 4);
}

qsizetype PayloadStager::nextStartable() const
{
    // The window moves with the front: with 4 threads it spans 8 slots, so at front 10 slots 10 to
    // 17 may start.
    const qsizetype end = std::min<qsizetype>(qsizetype(m_slots.size()), m_front + m_window);
    for (qsizetype i = m_front; i < end; ++i) {
        const Slot &slot = m_slots[size_t(i)];
        if (slot.state != State::waiting)
            continue;
        // With 200 MiB ahead, a 100 MiB job has to wait, and smaller jobs behind it are not
        // started in its place. With nothing ahead, a job of any size may start.
        if (m_bytesAhead > 0 && m_bytesAhead + std::max<qint64>(0, slot.job.byteSize) > bytesAheadBudget)
            return -1;
        return i;
    }
    return -1;
}

void PayloadStager::work()
{
    const std::stop_token stop = m_stop.get_token();
    std::unique_lock lock(m_mutex);
    for (;;) {
        qsizetype next = -1;
        m_changed.wait(lock, stop, [&] { return (next = nextStartable()) >= 0; });
        // A stop also ends the wait, possibly with `next` still -1, so this check must come before
        // the slot is indexed.
        if (stop.stop_requested())
            return;
        Slot &slot = m_slots[size_t(next)];
        // Claimed and counted before unlocking; otherwise another thread could start the same job
        // or overrun the budget.
        slot.state = State::running;
        m_bytesAhead += std::max<qint64>(0, slot.job.byteSize);
        lock.unlock();
        std::optional<QString> failure = m_stage(slot.job.index, stop);
        lock.lock();
        slot.failure = std::move(failure);
        slot.state = State::done;
        m_changed.notify_all();
    }
}

bool PayloadStager::has(qsizetype index) const
{
    std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_slots.begin() + m_front, m_slots.end(),
        [&](const Slot &slot) { return slot.job.index == index; });
    return found != m_slots.end() && found->state != State::taken;
}

void PayloadStager::passOver(qsizetype position, std::unique_lock<std::mutex> &lock)
{
    while (m_front < position) {
        Slot &slot = m_slots[size_t(m_front)];
        // Removing files while a job still writes them could leave some behind, so a running job
        // is waited out first. A job still waiting has nothing to remove.
        m_changed.wait(lock, [&] { return slot.state != State::running; });
        const bool staged = slot.state == State::done;
        if (staged)
            m_bytesAhead -= std::max<qint64>(0, slot.job.byteSize);
        slot.state = State::taken;
        // Moved past the slot before the lock is released for the removal, so no other call finds
        // it.
        ++m_front;
        if (staged) {
            lock.unlock();
            m_discard(slot.job.index);
            lock.lock();
        }
    }
    m_changed.notify_all();
}

std::optional<QString> PayloadStager::take(qsizetype index)
{
    std::unique_lock lock(m_mutex);
    const auto found = std::find_if(m_slots.begin() + m_front, m_slots.end(),
        [&](const Slot &slot) { return slot.job.index == index; });
    // Also the answer for a job already taken or passed over, as the search begins at the front.
    if (found == m_slots.end())
        return QStringLiteral("not staged");
    const qsizetype position = found - m_slots.begin();
    passOver(position, lock);
    Slot &slot = m_slots[size_t(position)];
    // The window and the budget are not asked here: the apply needs this job now, and waiting for
    // a thread could take longer or never end.
    if (slot.state == State::waiting) {
        // Not begun yet: staged here rather than waited for.
        slot.state = State::running;
        m_bytesAhead += std::max<qint64>(0, slot.job.byteSize);
        lock.unlock();
        slot.failure = m_stage(slot.job.index, m_stop.get_token());
        lock.lock();
        slot.state = State::done;
    }
    // Returns at once if the job was staged just above or earlier; otherwise a thread has it under
    // way.
    m_changed.wait(lock, [&] { return slot.state == State::done; });
    // Marked as taken so that the destructor leaves the files to the caller.
    slot.state = State::taken;
    m_bytesAhead -= std::max<qint64>(0, slot.job.byteSize);
    ++m_front;
    m_changed.notify_all();
    return std::move(slot.failure);
}
