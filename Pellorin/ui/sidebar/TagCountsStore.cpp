// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/TagCountsStore.h"

#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QThreadPool>

#include <algorithm>
#include <exception>

// Counts tags on a worker thread and publishes the sorted list on the main thread. A new
// container, a save or the app's initialised notice all go through scheduleRecount, which takes a
// new generation number and starts the count at once or after the quiet period. The worker's
// result comes back as a queued call and replaces the published list only if its number is still
// current. Without a container, a schedule does nothing.
TagCountsStore::TagCountsStore(SingleShotTimer::Factory timers, QObject *parent)
    : QObject(parent), m_timers(std::move(timers)), m_delay(m_timers())
{
    m_pool.setMaxThreadCount(1);
}

TagCountsStore::~TagCountsStore()
{
    // A count still running posts to this object; it ends before the object does.
    m_pool.waitForDone();
}

void TagCountsStore::setContainer(const std::shared_ptr<ModelContainer> &container)
{
    // A null container is ignored, so the store keeps the one it has and its last counts.
    if (!container || container == m_container)
        return;
    // Otherwise saves in the previous container would go on scheduling counts of the new one.
    if (m_didSave)
        disconnect(m_didSave);
    m_container = container;
    // Saves of any context of the container arrive here, on the main thread.
    m_didSave = connect(container.get(), &ModelContainer::didSave, this, [this] { scheduleRecount(true); });
    // Registered once for the store's lifetime, not per container: the callback goes through
    // scheduleRecount, which uses whichever container is set by then.
    if (!m_observing) {
        m_observing = true;
        NotificationCenter::shared().observe(QStringLiteral("AppStateInitialized"), this,
                                             [this](const QVariantMap &) { scheduleRecount(true); });
    }
    scheduleRecount(false);
}

void TagCountsStore::scheduleRecount(bool delay)
{
    if (!m_container)
        return;
    // The number moves on before the delay, so a running count is outdated at once: if count 4 is
    // running when a save arrives, it returns to find 5 and is dropped, although count 5 has yet
    // to start.
    ++m_generation;
    // An immediate count also cancels a waiting delayed one, which would otherwise count the same
    // data again.
    m_delay->stop();
    if (delay)
        m_delay->start(recountDelay, [this] { startRecount(); });
    else
        startRecount();
}

void TagCountsStore::startRecount()
{
    const quint64 generation = m_generation;
    // The worker's own reference keeps the container alive even if setContainer replaces it during
    // the count.
    std::shared_ptr<ModelContainer> container = m_container;
    emit recountStarted();
    m_pool.start([this, generation, container]() mutable {
        std::optional<QList<TagCount>> counts;
        try {
            counts = computeCounts(*container);
        } catch (const std::exception &error) {
            Log::warning(QStringLiteral("computeCounts(container:): %1").arg(QString::fromUtf8(error.what())));
        } catch (...) {
            Log::warning(QStringLiteral("computeCounts(container:): unknown exception"));
        }
        // Delivered on the main thread, or dropped there with the store; the
        // container is a main-thread object, so its last reference goes there too.
        QMetaObject::invokeMethod(
            this,
            [this, generation, container = std::move(container), counts = std::move(counts)]() mutable {
                container.reset();
                // A count that threw leaves the published list as it was, while an unreadable
                // store yields an empty list, which is published.
                if (!counts || generation != m_generation)
                    return;
                m_tagCounts = std::move(*counts);
                emit tagCountsChanged();
            },
            Qt::QueuedConnection);
    });
}

QList<TagCountsStore::TagCount> TagCountsStore::computeCounts(ModelContainer &container)
{
    auto context = container.makeContext();
    if (!context)
        return {};
    QHash<QString, int> counts;
    const auto read = (*context)->readValues(FetchDescriptor<Item>{}.request(), {QStringLiteral("tags")},
                                             [&counts](const StoredRow &row) {
                                                 for (const QString &tag : row.textList(0))
                                                     ++counts[tag];
                                             });
    if (!read)
        return {};
    QList<TagCount> list;
    list.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        list.append({it.key(), it.value()});
    // QHash iterates in no set order, so the list gets its order only here.
    sortTagCounts(list);
    return list;
}

void TagCountsStore::sortTagCounts(QList<TagCount> &counts)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(counts.begin(), counts.end(),
                     [&collator](const TagCount &a, const TagCount &b) { return collator.compare(a.first, b.first) < 0; });
}
