// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlEvent.h"

#include <QList>
#include <QMutex>
#include <QStringList>

// Where the engine's workers leave their events for the session controller,
// which folds them in batches on the main thread. Any thread may append.
class CrawlEventCollector {
public:
    struct Batch {
        QList<CrawlEvent> events;
        QStringList addresses; // addressText of each event's url
    };
    // The text under which the session shows an event's address. Made as
    // the event is appended, on the worker's thread, rather than on the
    // main thread that folds the batch.
    static QString addressText(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }

    void append(const CrawlEvent &event);
    // Everything appended so far, in order; the buffer is left empty.
    Batch drain();

private:
    QMutex m_mutex;
    Batch m_buffer;
};
