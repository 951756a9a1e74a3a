// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The phase of a crawl session; `failed` carries its message.
struct CrawlPhase {
    enum class Case {
        idle,
        discovering,
        reviewing,
        running,
        paused,
        rewritingLinks,
        recapturing,
        finished,
        cancelled,
        failed
    };
    Case phase = Case::idle;
    QString message; // only for `failed`

    static CrawlPhase failedWith(const QString &message) { return { Case::failed, message }; }

    bool operator==(const CrawlPhase &other) const
    {
        return phase == other.phase && (phase != Case::failed || message == other.message);
    }
};
