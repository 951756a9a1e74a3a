// SPDX-License-Identifier: AGPL-3.0-or-later
#include "InterruptedCrawlsView.h"

#include "Pellorin/crawler/CrawlRecovery.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

// Shows the interrupted crawls found under the library root, one row each, and carries out the two
// actions a row offers. refresh() reads the list on a worker thread and showCrawls() rebuilds the
// rows from what came back; m_generation tells a current reading from an outdated one. Resuming
// and finishing both lead back to refresh(), so the rows follow the disk and not the click. The
// controller's busy state and m_finishing together decide whether the buttons can be pressed.
InterruptedCrawlsView::InterruptedCrawlsView(CrawlSessionController &controller, LibraryRoot libraryRoot,
    Context context, QPointer<QObject> appState, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_libraryRoot(std::move(libraryRoot))
    , m_context(std::move(context))
    , m_appState(appState)
{
    setObjectName(QStringLiteral("crawlInterrupted"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);
    auto *heading = new QLabel(tr("Interrupted Crawls"), this);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    auto *caption = new QLabel(tr("These crawls were cut short before their download ended. Resume downloads the "
                                  "pages chosen and not saved; Finish keeps the crawl as it is."),
        this);
    caption->setWordWrap(true);
    caption->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(caption);
    m_rows = new QVBoxLayout();
    m_rows->setSpacing(4);
    layout->addLayout(m_rows);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("crawlInterruptedError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #d9730d;"));
    m_error->hide();
    layout->addWidget(m_error);
    // A resumed crawl that ended is no longer interrupted; one that is
    // stopped again shows here once more.
    connect(&m_controller, &CrawlSessionController::phaseChanged, this, [this] {
        // While a crawl runs the rows stay and their buttons go grey; the disk is read again at
        // the phase change that finds the controller idle.
        if (!m_controller.isBusy())
            refresh();
        else
            enableButtons();
    });
    // Shown once a crawl to list is found.
    hide();
    refresh();
}

void InterruptedCrawlsView::refresh()
{
    // Counted up before the root is looked at, so a library closed meanwhile also outdates a
    // reading under way: if refresh 4 is still waiting when refresh 5 finds no root, 4 wakes, sees
    // 5 and drops its folders.
    const quint64 generation = ++m_generation;
    enableButtons();
    const std::optional<QString> root = m_libraryRoot ? m_libraryRoot() : std::nullopt;
    if (!root) {
        showCrawls({}, {});
        return;
    }
    // Each crawl's state file is read to tell an interrupted one: a walk of
    // the whole Archiv, kept off the window's thread.
    QPointer<InterruptedCrawlsView> self(this);
    // A coroutine's parameters are copied into its frame, while captures would stay in the
    // closure, a temporary gone before the wait ends. So the lambda captures nothing and takes all
    // it needs as arguments.
    [](QPointer<InterruptedCrawlsView> self, QString root, quint64 generation) -> QCoro::Task<> {
        QFuture<QStringList> reading
            = QtConcurrent::run([root] { return CrawlRecovery::interruptedCrawls(root); });
        const QStringList crawlFolders = co_await std::move(reading);
        if (!self || generation != self->m_generation)
            co_return;
        self->showCrawls(QDir(root).filePath(QStringLiteral("Archiv")), crawlFolders);
    }(self, *root, generation);
}

void InterruptedCrawlsView::enableButtons()
{
    const bool idle = !m_controller.isBusy() && !m_finishing;
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setEnabled(idle);
}

// Replaces all rows, settles whether the view is visible, and only then sends the signals. Empty
// arguments clear the list. New buttons get their enabled state here, as enableButtons() ran
// before they existed.
void InterruptedCrawlsView::showCrawls(const QString &archiv, const QStringList &crawlFolders)
{
    m_crawlFolders = crawlFolders;
    // takeAt() gives up the layout item but not the row widget in it, so both need disposing of.
    // The row goes by deleteLater(), since without a library root this runs straight from the
    // click of one of its buttons.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *row = item->widget())
            row->deleteLater();
        delete item;
    }
    const bool idle = !m_controller.isBusy() && !m_finishing;
    // The rows are made after the form around them: Tab reaches their
    // buttons where they stand, after the control above the list and before
    // those below it.
    QWidget *previous = previousInFocusChain();
    // Steps back over widgets that take no focus and over the view's own children, old rows among
    // them. The focus chain is a ring, so the window ends the walk.
    while (previous != window() && (previous->focusPolicy() == Qt::NoFocus || isAncestorOf(previous)))
        previous = previous->previousInFocusChain();
    const auto chain = [&previous](QWidget *button) {
        if (previous->focusPolicy() == Qt::NoFocus)
            return; // nothing above the list takes the focus: they stay last
        QWidget::setTabOrder(previous, button);
        previous = button;
    };
    for (const QString &folder : std::as_const(m_crawlFolders)) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("crawlInterruptedRow"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto *name = new QLabel(tr("%1 • Interrupted").arg(QDir(archiv).relativeFilePath(folder)), row);
        name->setObjectName(QStringLiteral("crawlInterruptedName"));
        name->setToolTip(folder);
        line->addWidget(name, 1);
        auto *resume = new QPushButton(tr("Resume"), row);
        resume->setObjectName(QStringLiteral("crawlResume"));
        resume->setToolTip(tr("Download the pages chosen for this crawl that were not saved, then link its pages"));
        resume->setEnabled(idle);
        connect(resume, &QPushButton::clicked, this, [this, folder] { resumeCrawl(folder); });
        line->addWidget(resume);
        auto *finish = new QPushButton(tr("Finish"), row);
        finish->setObjectName(QStringLiteral("crawlFinish"));
        finish->setToolTip(tr("Keep the crawl with the pages it has"));
        finish->setEnabled(idle);
        connect(finish, &QPushButton::clicked, this, [this, folder] { finishCrawl(folder); });
        line->addWidget(finish);
        m_rows->addWidget(row);
        chain(resume);
        chain(finish);
    }
    // An error keeps the view up even with no rows, or its message would be hidden along with the
    // list.
    setVisible(!m_crawlFolders.isEmpty() || !m_error->text().isEmpty());
    emit listed();
    // The flag is cleared before the signal goes out, so a slot that refreshes again does not get
    // the same finish reported twice.
    if (std::exchange(m_finishedUnlisted, false))
        emit finishedOne();
}

// Without a library context nothing is started. The old error is cleared before the attempt, so a
// message that remains belongs to this one.
void InterruptedCrawlsView::resumeCrawl(const QString &crawlFolder)
{
    ModelContext *context = m_context ? m_context() : nullptr;
    if (!context) {
        m_error->setText(tr("The library is not open."));
        m_error->show();
        return;
    }
    m_error->clear();
    m_error->hide();
    const auto started = m_controller.resumeInterrupted(crawlFolder, *context, m_appState);
    if (!started) {
        m_error->setText(tr("The crawl could not be resumed: %1").arg(started.error()));
        m_error->show();
    }
    refresh();
}

// Runs one finish at a time: m_finishing is set before the first refresh(), which greys the
// buttons, and reset before the second, which frees them if the controller is idle.
void InterruptedCrawlsView::finishCrawl(const QString &crawlFolder)
{
    if (m_finishing)
        return;
    m_finishing = true;
    m_error->clear();
    m_error->hide();
    refresh();
    QPointer<InterruptedCrawlsView> self(this);
    QPointer<ModelContext> context = m_context ? m_context() : nullptr;
    [](QPointer<InterruptedCrawlsView> self, QString crawlFolder, QPointer<ModelContext> context) -> QCoro::Task<> {
        const QString error = co_await CrawlSessionController::finishInterrupted(crawlFolder, context);
        if (!self)
            co_return;
        self->m_finishing = false;
        if (!error.isEmpty()) {
            self->m_error->setText(tr("The crawl could not be finished: %1").arg(error));
            self->m_error->show();
        }
        // Told once the list shows it gone.
        self->m_finishedUnlisted = true;
        // No wait lies between setting the flag and this call, so an older reading is outdated at
        // once and the flag is spent on a list read after the finish.
        self->refresh();
    }(self, crawlFolder, context);
}
