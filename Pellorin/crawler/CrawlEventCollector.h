// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlEvent.h"

#include <QList>
#include <QMutex>

// Where the engine's workers leave their events for the session controller,
// which folds them in batches on the main thread. Any thread may append.
class CrawlEventCollector {
public:
    void append(const CrawlEvent &event);
    // Everything appended so far, in order; the buffer is left empty.
    QList<CrawlEvent> drain();

private:
    QMutex m_mutex;
    QList<CrawlEvent> m_buffer;
};
