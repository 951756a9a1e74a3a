// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/reader/ReaderExtraction.h"
#include "platform/core/Expected.h"
#include "platform/web/cdp/OneShot.h"

#include <QJsonValue>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class OffscreenPage;

// One article extraction in an off-screen page of the headless browser. The
// page is written from the sanitised text with no base, may load nothing at
// all, and gets the three reader scripts evaluated in an isolated world of
// its own; the entry is then called with the options as an argument (never
// as script text). The call ends exactly once: by the entry's answer, a
// failed load, the time limit, or cancel(). One instance serves one
// extraction, on the main thread.
class ReaderExtractionService : public QObject
{
    Q_OBJECT
public:
    using Result = Expected<ReaderExtraction, ReaderExtractionError>;

    // Where each step went, in milliseconds; -1 for a step not reached.
    struct Timings {
        qint64 pageMs = -1;    // the off-screen page made ready
        qint64 loadMs = -1;    // the text written and loaded
        qint64 scriptsMs = -1; // the three scripts evaluated
        qint64 extractMs = -1; // the entry's run
    };

    static constexpr std::chrono::milliseconds defaultTimeout{std::chrono::seconds(15)};
    static constexpr std::chrono::milliseconds minimumTimeout{std::chrono::seconds(1)};
    static QString extractionWorld() { return QStringLiteral("pellorin-reader"); }
    static const QStringList &scriptNames();

    explicit ReaderExtractionService(QObject *parent = nullptr);
    ~ReaderExtractionService() override;

    QCoro::Task<Result> perform(QString html, ReaderExtractionOptions options = {},
                                std::chrono::milliseconds timeout = defaultTimeout);
    // Ends a running extraction with the `cancelled` error; nothing is logged.
    void cancel();

    const Timings &timings() const { return m_timings; }

    // The three script texts, read from the resources folder once per run
    // (per folder) and kept; a failed read keeps nothing.
    static Expected<QStringList, ReaderExtractionError> loadReaderScripts();
    // What the entry's answer means (`undefined` or null: no answer).
    static Result handleScriptResult(const QJsonValue &value);

private:
    QCoro::Task<> drive(OffscreenPage *page, QString html, QStringList scripts, QString optionsJSON);
    void finish(Result result);

    std::unique_ptr<OffscreenPage> m_page;
    std::optional<OneShot<Result>> m_result;
    QTimer m_timeout;
    Timings m_timings;
    bool m_used = false;
};
