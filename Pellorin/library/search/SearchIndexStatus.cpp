// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/search/SearchIndexStatus.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>

// Keeps one mutex-guarded record of the index work under way and words it for the user. The begin
// calls hand out a number that advance and finish take back, so overlapping runs can be told
// apart. State changes under the lock and is announced once that is released; listeners then read
// it through progress() or the notices.
SearchIndexStatus::SearchIndexStatus(QObject *parent) : QObject(parent) {}

SearchIndexStatus &SearchIndexStatus::shared()
{
    static SearchIndexStatus *instance = [] {
        // The calling thread creates the object and so owns it, which moveToThread needs to hand
        // it over.
        auto *status = new SearchIndexStatus;
        // The first report may come from a rebuild's worker thread; the
        // item list listens on the main thread.
        if (QCoreApplication *app = QCoreApplication::instance())
            status->moveToThread(app->thread());
        return status;
    }();
    return *instance;
}

SearchIndexStatus::Progress SearchIndexStatus::progress() const
{
    std::lock_guard lock(m_mutex);
    return m_progress;
}

QString SearchIndexStatus::notice() const
{
    // One copy serves the whole text, so the flags and counts belong to the same moment.
    const Progress now = progress();
    if (!now.rebuilding)
        return {};
    if (now.checking)
        return tr("Checking the search index: page text may not be searched in full yet.");
    if (now.total == 0)
        return tr("Rebuilding the search index: page text is not searched in full yet.");
    const QLocale locale;
    return tr("Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.", nullptr,
              now.total)
        .arg(locale.toString(now.indexed));
}

QString SearchIndexStatus::partialNotice() const
{
    const QString now = notice();
    return now.isEmpty() ? tr("Rebuilding the search index: page text is not searched in full yet.") : now;
}

int SearchIndexStatus::begin()
{
    return start(false);
}

int SearchIndexStatus::beginCheck()
{
    return start(true);
}

int SearchIndexStatus::start(bool checking)
{
    int rebuild;
    {
        std::lock_guard lock(m_mutex);
        rebuild = ++m_latest;
        ++m_running;
        // A rebuild begun while a check runs is what the list is told of.
        m_progress = {true, checking && (m_running == 1 || m_progress.checking), 0, 0, m_progress.generation + 1};
    }
    announce();
    return rebuild;
}

void SearchIndexStatus::advance(int rebuild, int indexed, int total)
{
    {
        std::lock_guard lock(m_mutex);
        // Of two rebuilds at once, the later one speaks.
        if (rebuild != m_latest || m_running == 0)
            return;
        m_progress.indexed = indexed;
        m_progress.total = total;
    }
    announce();
}

void SearchIndexStatus::finish(int rebuild)
{
    {
        std::lock_guard lock(m_mutex);
        // Taken before the reset below, which would put the count back to 0: from 4, a begin and
        // its finish lead to 6.
        const quint64 generation = m_progress.generation + 1;
        if (--m_running == 0)
            m_progress = {};
        else if (rebuild == m_latest)
            m_progress.indexed = m_progress.total;
        m_progress.generation = generation;
    }
    announce();
}

void SearchIndexStatus::announce()
{
    // Emits at once on this object's own thread and is queued from others. A listener called
    // directly may lock the mutex again through progress(), so callers must have released it.
    QMetaObject::invokeMethod(this, [this] { emit changed(); }, Qt::AutoConnection);
}
