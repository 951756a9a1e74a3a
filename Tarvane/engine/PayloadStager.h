// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

// Stages the payloads a pull is about to apply a few operations ahead of the
// apply, on threads of its own: fetching, checking and unpacking one archive
// waits on the disk and the decompressor, applying waits on the library, and
// the two overlap. Operations are still applied one by one in their order;
// only their staging runs early, and what it leaves unused is removed.
class PayloadStager {
public:
    struct Job {
        qsizetype index = 0; // the operation's place in the batch
        qint64 byteSize = 0; // the archive's size, as its record gives it
    };
    // Stages one job; the failure's description, if any. Called on the
    // stager's threads, several at once, each job once.
    using Stage = std::function<std::optional<QString>(qsizetype index, std::stop_token stop)>;
    // Removes what a job staged (or began to stage) and nobody took.
    using Discard = std::function<void(qsizetype index)>;

    // `jobs` in the order they will be asked for; `stop` ends the staging
    // early as the pull's own stop does.
    PayloadStager(std::vector<Job> jobs, Stage stage, Discard discard, int threads, std::stop_token stop = {});
    // Stops the threads, waits for the jobs under way and discards every
    // staged job not taken.
    ~PayloadStager();
    PayloadStager(const PayloadStager &) = delete;
    PayloadStager &operator=(const PayloadStager &) = delete;

    // Whether `index` was given as a job and not yet taken.
    bool has(qsizetype index) const;
    // Waits for the job at `index` and hands over its result; the staged
    // files are the caller's from then on. Jobs before it that were not
    // taken are discarded.
    std::optional<QString> take(qsizetype index);

    // Threads a stager of this machine uses.
    static int defaultThreads();

private:
    enum class State { waiting, running, done, taken };
    struct Slot {
        Job job;
        State state = State::waiting;
        std::optional<QString> failure;
    };

    void work();
    // Discards the jobs before `position` not yet taken; under the lock,
    // which it releases while files are removed.
    void passOver(qsizetype position, std::unique_lock<std::mutex> &lock);
    // The next job a thread may start, or -1; under the lock.
    qsizetype nextStartable() const;

    Stage m_stage;
    Discard m_discard;
    std::vector<Slot> m_slots;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::stop_source m_stop;
    std::stop_callback<std::function<void()>> m_outerStop;
    qsizetype m_window = 1;
    // The first job not yet taken or passed over.
    qsizetype m_front = 0;
    qint64 m_bytesAhead = 0;
    std::vector<std::jthread> m_threads;
};
