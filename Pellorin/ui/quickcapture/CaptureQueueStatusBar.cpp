// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureQueueStatusBar.h"

#include "CaptureQueueRow.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "platform/objectstore/ModelContainer.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

// Keeps the bar's rows in step with two lists of the pipeline, the queued entries and the refused
// orders. A change to either leads to rebuild, which throws the old rows away, reads both lists
// again and ties each new row's buttons to the pipeline by the entry's id. Actions that need a
// ModelContext go through withContext and do nothing while there is no container. The consent
// browser serves one entry at a time: closing it retries the entry that asked last.
CaptureQueueStatusBar::CaptureQueueStatusBar(CapturePipeline &pipeline, ContainerProvider container, QWidget *parent)
    : QWidget(parent), m_pipeline(pipeline), m_container(std::move(container))
{
    setObjectName(QStringLiteral("captureQueueStatusBar"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    layout->addWidget(divider);
    m_rowsHolder = new QWidget(this);
    m_rowsLayout = new QVBoxLayout(m_rowsHolder);
    m_rowsLayout->setContentsMargins(12, 6, 12, 6);
    m_rowsLayout->setSpacing(4);
    layout->addWidget(m_rowsHolder);
    // However many were refused, the bar stays a bar: their rows scroll.
    m_refusedArea = new QScrollArea(this);
    m_refusedArea->setObjectName(QStringLiteral("refusedCaptures"));
    m_refusedArea->setFrameShape(QFrame::NoFrame);
    // The holder takes the viewport's width and follows the height its rows need, so rows can come
    // and go without sizing it by hand.
    m_refusedArea->setWidgetResizable(true);
    m_refusedArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_refusedHolder = new QWidget(m_refusedArea);
    m_refusedLayout = new QVBoxLayout(m_refusedHolder);
    m_refusedLayout->setContentsMargins(12, 0, 12, 6);
    m_refusedLayout->setSpacing(4);
    m_refusedArea->setWidget(m_refusedHolder);
    layout->addWidget(m_refusedArea);
    connect(&m_pipeline, &CapturePipeline::queueEntriesChanged, this, &CaptureQueueStatusBar::rebuild);
    connect(&m_pipeline, &CapturePipeline::refusedCapturesChanged, this, &CaptureQueueStatusBar::rebuild);
    // The signals report later changes, so entries already in the pipeline need this first fill.
    rebuild();
}

// Reads the rows from the widget tree, in place of a list of its own that would have to follow
// each deletion.
QList<CaptureQueueRow *> CaptureQueueStatusBar::rows() const
{
    return m_rowsHolder->findChildren<CaptureQueueRow *>(Qt::FindDirectChildrenOnly);
}

QList<CaptureQueueRow *> CaptureQueueStatusBar::refusedRows() const
{
    return m_refusedHolder->findChildren<CaptureQueueRow *>(Qt::FindDirectChildrenOnly);
}

// Asks the provider anew for each action and holds the container until the action has returned.
// The check for an unset provider comes first, since calling an empty std::function throws.
template <typename Action> void CaptureQueueStatusBar::withContext(Action action)
{
    if (const StoreContainerPtr container = m_container ? m_container() : nullptr)
        action(container->mainContext());
}

void CaptureQueueStatusBar::rebuild()
{
    // Deleted at once, not with deleteLater: rows still waiting for deletion would stay in the
    // layout and be returned by rows() beside the new ones.
    for (CaptureQueueRow *row : rows())
        delete row;
    for (CaptureQueueRow *row : refusedRows())
        delete row;
    const QList<CaptureQueueEntry> entries = m_pipeline.queueEntries();
    const QList<CapturePipeline::RefusedCapture> refused = m_pipeline.refusedCaptures();
    setVisible(!entries.isEmpty() || !refused.isEmpty());
    m_rowsHolder->setVisible(!entries.isEmpty());
    m_refusedArea->setVisible(!refused.isEmpty());
    // With eight entries the first five get a row; a later one moves up when an entry before it
    // leaves and the list is rebuilt.
    for (qsizetype i = 0; i < entries.size() && i < maximumRows; ++i) {
        auto *row = new CaptureQueueRow(entries[i], m_rowsHolder);
        // Copied into the lambdas, because the local list is gone by the time a queued action
        // runs.
        const QString id = entries[i].id;
        const QUrl url = entries[i].request.url;
        // Each action reaches the pipeline on a later turn: it rebuilds the rows, this one among them.
        connect(row, &CaptureQueueRow::removeRequested, this,
                [this, id] { m_pipeline.cancel(id); }, Qt::QueuedConnection);
        connect(row, &CaptureQueueRow::saveDuplicateRequested, this,
                [this, id] { withContext([&](ModelContext &c) { m_pipeline.saveAsDuplicate(id, c); }); },
                Qt::QueuedConnection);
        connect(row, &CaptureQueueRow::retryRequested, this,
                [this, id] { withContext([&](ModelContext &c) { m_pipeline.retry(id, false, c); }); },
                Qt::QueuedConnection);
        // Differs from the plain retry just in the true it passes, as the retry after the consent
        // browser does.
        connect(row, &CaptureQueueRow::fixWithCookiesRequested, this,
                [this, id] { withContext([&](ModelContext &c) { m_pipeline.retry(id, true, c); }); },
                Qt::QueuedConnection);
        connect(row, &CaptureQueueRow::openBrowserRequested, this,
                [this, id, url] { openConsentBrowser(id, url); }, Qt::QueuedConnection);
        connect(row, &CaptureQueueRow::openExistingRequested, this,
                [this, uuid = entries[i].state.existingUUID] { emit openItemRequested(uuid); }, Qt::QueuedConnection);
        m_rowsLayout->addWidget(row);
    }
    // Starts with the holder's bottom margin and adds height and spacing for at most five rows.
    // With rows 30 high, two give 6 + 34 + 34 = 74, and seven give 6 + 5 * 34 = 176 while the rest
    // scroll.
    int refusedHeight = 6;
    for (qsizetype i = 0; i < refused.size(); ++i) {
        // Dressed as a failed entry so that the same row widget can show it. Its id belongs to the
        // refused list, hence dismissRefused and retryRefused below.
        CaptureQueueEntry shown{ refused[i].id, refused[i].request,
            CaptureQueueEntryState::makeFailed(refused[i].message, false), QDateTime() };
        // Refused orders are told apart by their whole address, not their host.
        if (!shown.request.displayTitle || shown.request.displayTitle->isEmpty())
            shown.request.displayTitle = shown.request.url.toDisplayString();
        auto *row = new CaptureQueueRow(shown, m_refusedHolder);
        const QString id = refused[i].id;
        connect(row, &CaptureQueueRow::removeRequested, this,
                [this, id] { m_pipeline.dismissRefused(id); }, Qt::QueuedConnection);
        connect(row, &CaptureQueueRow::retryRequested, this,
                [this, id] { withContext([&](ModelContext &c) { m_pipeline.retryRefused(id, c); }); },
                Qt::QueuedConnection);
        m_refusedLayout->addWidget(row);
        if (i < maximumRows)
            refusedHeight += row->sizeHint().height() + m_refusedLayout->spacing();
    }
    m_refusedArea->setFixedHeight(refusedHeight);
}

// A browser that is already open stays as it is: just the entry to retry and the recorded address
// change.
void CaptureQueueStatusBar::openConsentBrowser(const QString &id, const QUrl &url)
{
    m_consentBrowserEntryID = id;
    m_consentBrowserURL = url.toString(QUrl::FullyEncoded);
    if (m_consentBrowser)
        return;
    m_consentBrowser = new LoginBrowserView(m_consentBrowserURL, window());
    // The QPointer turns null once the closed dialog is deleted, which lets the next request
    // create a new one.
    m_consentBrowser->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_consentBrowser, &QDialog::finished, this, &CaptureQueueStatusBar::consentBrowserClosed);
    m_consentBrowser->open();
}

// Takes the id out before retrying, so one closing leads to one retry at most.
void CaptureQueueStatusBar::consentBrowserClosed()
{
    // However it was closed: the cookies accepted there are tried once.
    const std::optional<QString> id = std::exchange(m_consentBrowserEntryID, std::nullopt);
    if (id)
        withContext([&](ModelContext &c) { m_pipeline.retry(*id, true, c); });
}
