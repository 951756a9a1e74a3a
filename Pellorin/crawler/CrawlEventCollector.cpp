// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlEventCollector.h"

void CrawlEventCollector::append(const CrawlEvent &event)
{
    QMutexLocker lock(&m_mutex);
    m_buffer.append(event);
}

QList<CrawlEvent> CrawlEventCollector::drain()
{
    QMutexLocker lock(&m_mutex);
    QList<CrawlEvent> batch;
    // The next batch is about as large as this one; keep room for it.
    batch.reserve(m_buffer.capacity());
    batch.swap(m_buffer);
    return batch;
}
