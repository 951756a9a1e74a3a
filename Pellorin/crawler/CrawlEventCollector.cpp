// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlEventCollector.h"

void CrawlEventCollector::append(const CrawlEvent &event)
{
    QString address = addressText(event.url);
    QMutexLocker lock(&m_mutex);
    m_buffer.events.append(event);
    m_buffer.addresses.append(std::move(address));
}

CrawlEventCollector::Batch CrawlEventCollector::drain()
{
    QMutexLocker lock(&m_mutex);
    Batch batch;
    // The next batch is about as large as this one; keep room for it.
    batch.events.reserve(m_buffer.events.capacity());
    batch.addresses.reserve(m_buffer.addresses.capacity());
    std::swap(batch, m_buffer);
    return batch;
}
