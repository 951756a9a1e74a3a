// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/SingleShotTimer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <chrono>
#include <memory>
#include <utility>

class ModelContainer;

// How many items carry each tag, counted on a worker with a context of its
// own and counted again 0.4 s after the last of a burst of saves. Only the
// newest count is published: one overtaken by a later schedule is dropped.
// Main thread.
class TagCountsStore : public QObject
{
    Q_OBJECT
public:
    using TagCount = std::pair<QString, int>;

    explicit TagCountsStore(SingleShotTimer::Factory timers = &SingleShotTimer::make, QObject *parent = nullptr);
    ~TagCountsStore() override;

    const QList<TagCount> &tagCounts() const { return m_tagCounts; }
    const std::shared_ptr<ModelContainer> &container() const { return m_container; }
    // The same container again does nothing; another one is counted at once.
    void setContainer(const std::shared_ptr<ModelContainer> &container);
    // With `delay`, the count starts after the quiet period, restarted by each call.
    void scheduleRecount(bool delay);

    // Counts on the calling thread, in a context of its own; empty when the store cannot be read.
    static QList<TagCount> computeCounts(ModelContainer &container);
    // By the user's locale, letter case ignored; texts equal that way stay apart.
    static void sortTagCounts(QList<TagCount> &counts);

    static constexpr std::chrono::milliseconds recountDelay{400};

signals:
    void tagCountsChanged();
    // A count went to the worker (tests count these).
    void recountStarted();

private:
    void startRecount();

    SingleShotTimer::Factory m_timers;
    std::unique_ptr<SingleShotTimer> m_delay;
    std::shared_ptr<ModelContainer> m_container;
    QList<TagCount> m_tagCounts;
    bool m_observing = false;
    QMetaObject::Connection m_didSave;
    // Each schedule takes the next number; a count publishes only while its number is the newest.
    quint64 m_generation = 0;
    // One worker of its own: counts queue behind each other, and the store can wait for them when it goes.
    QThreadPool m_pool;
};
