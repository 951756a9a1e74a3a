// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/web/WebError.h"
#include "platform/web/cdp/OneShot.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class OffscreenPage;

// Why a compressed page could not be expanded.
struct ReaderDecompressionError {
    enum Kind {
        timeout,         // no expanded document in time (also: the loader showed its own error)
        invalidResponse, // the document could not be read back as expected
        web,             // the page failed to load, or the check script failed
        needsScripts,    // only the page's own scripts could expand it, and they may not run here
    };
    Kind kind = timeout;
    WebError webError; // for `web`

    QString message() const;
};

// Expands a self-extracting compressed page that the native unpacker refused.
// When this device allowed the item's scripts, the loader's own script runs
// in an off-screen page that may load nothing, and the first document that is
// no longer the loader is read back. Otherwise no script of the page runs:
// our own code reads the payload the way the loader would, and a page it
// cannot read is shown as it stands without scripts, unless it is still a
// loader, which fails, without a browser when the file says so. One instance serves one extraction; it runs on the
// main thread.
class CompressedArchiveHTMLExtractor : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{std::chrono::seconds(10)};
    // The page replaces the loader by writing its document, which the browser
    // may not report as a new load; the document is looked at this often too.
    static constexpr std::chrono::milliseconds pollInterval{std::chrono::milliseconds(200)};

    explicit CompressedArchiveHTMLExtractor(QObject *parent = nullptr);
    ~CompressedArchiveHTMLExtractor() override;

    // Counts from the start of the extraction, not from the last load.
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    // Whether the saved page's own scripts may run (ScriptConsent::allowsScripts
    // for its item); off unless set. Before start().
    void setPageScripts(bool allowed) { m_pageScripts = allowed; }

    // The expanded page: the outer HTML of the expanded document's root
    // element (no doctype), or, when our own code unpacked it, the page's text.
    // `baseURL` as OffscreenPage::loadHTML takes it.
    QCoro::Task<Expected<QString, ReaderDecompressionError>> start(QString html, QUrl baseURL = {});

    // Evaluated in the page after each load and poll; exactly this text.
    static QString extractionScript();
    // Whether the file, shown with its scripts off, is a loader by the
    // extraction script's signs; false also when that cannot be told.
    static bool staysLoader(const QString &html);

private:
    enum class Trigger { load, poll };
    QCoro::Task<> check(Trigger trigger);
    void finish(Expected<QString, ReaderDecompressionError> result);

    // The probe's world: the page's own while its scripts run (the loader
    // expands there), else one of ours, since the page's world runs nothing.
    QString probeWorld() const;

    std::chrono::milliseconds m_timeLimit = defaultTimeLimit;
    bool m_pageScripts = false;
    std::unique_ptr<OffscreenPage> m_page;
    std::optional<OneShot<Expected<QString, ReaderDecompressionError>>> m_result;
    QTimer m_deadline;
    QTimer m_poll;
};
