// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawler/CrawlProgressView.h"

#include <QLocale>

#include "Pellorin/ui/crawler/CrawlCapsuleProgressBar.h"
#include "Pellorin/ui/crawler/CrawlerIconView.h"
#include "Pellorin/ui/crawler/StartAddressRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows a crawl as it goes: phase and address, progress bar, counters, page list, collapsible
// lists of problem pages, and buttons wired straight to the session controller. The view rereads
// the controller instead of tracking changes: its signals run refresh() for phase, stats and
// config, and refreshPages() for the page list and statuses. refreshPages() feeds the list model,
// which turns each status into a symbol drawn by glyph(). refresh() also runs the timer that turns
// the spinners and ends by following the latest current page, which it looks up in the model, so
// the model has to be filled first.
const QColor green(0x34, 0xc7, 0x59);
const QColor red(0xff, 0x3b, 0x30);
const QColor orange(0xff, 0x95, 0x00);
const QColor blue(0x00, 0x7a, 0xff);

// Only spinner uses the step argument of glyph(). For check, cross and warning the given colour
// fills the shape and the mark on it is white; the others are drawn in the colour itself.
enum class Glyph { check, cross, warning, dotted, forward, magnifier, spinner };

// The small status symbols, drawn rather than bundled so they take any colour.
QPixmap glyph(Glyph kind, int size, const QColor &color, int step = 0)
{
    // Twice the logical size, so the symbols stay sharp on dense screens: size 12 makes a 24 by 24
    // pixel picture, while the drawing below keeps to coordinates from 0 to 12.
    const qreal ratio = 2;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, size - 1, size - 1);
    // Strokes grow with the symbol but never get thinner than 1.2: size 22 gives about 2.4, size
    // 10 would give 1.1 and is raised to 1.2.
    const qreal w = qMax(1.2, size / 9.0);
    QPen line(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (kind) {
    case Glyph::check:
    case Glyph::cross:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(box);
        p.setPen(line);
        if (kind == Glyph::check) {
            p.drawPolyline(QPolygonF{{size * 0.28, size * 0.52}, {size * 0.44, size * 0.68}, {size * 0.72, size * 0.34}});
        } else {
            p.drawLine(QPointF(size * 0.33, size * 0.33), QPointF(size * 0.67, size * 0.67));
            p.drawLine(QPointF(size * 0.67, size * 0.33), QPointF(size * 0.33, size * 0.67));
        }
        break;
    case Glyph::warning: {
        QPainterPath triangle;
        triangle.moveTo(size / 2.0, 1);
        triangle.lineTo(size - 1, size - 2);
        triangle.lineTo(1, size - 2);
        triangle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(triangle);
        p.setPen(line);
        p.drawLine(QPointF(size / 2.0, size * 0.38), QPointF(size / 2.0, size * 0.62));
        // The round cap of the pen turns this single point into the dot of the exclamation mark.
        p.drawPoint(QPointF(size / 2.0, size * 0.78));
        break;
    }
    case Glyph::dotted:
        p.setPen(QPen(color, w, Qt::DotLine, Qt::RoundCap));
        p.drawEllipse(box.adjusted(w, w, -w, -w));
        break;
    case Glyph::forward:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // Two triangles side by side, each 0.4 of the size wide: at size 10 they span 1 to 5 and 5
        // to 9.
        for (const qreal x : {size * 0.1, size * 0.5})
            p.drawPolygon(QPolygonF{{x, size * 0.25}, {x + size * 0.4, size * 0.5}, {x, size * 0.75}});
        break;
    case Glyph::magnifier:
        p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QRectF(size * 0.12, size * 0.12, size * 0.55, size * 0.55));
        p.drawLine(QPointF(size * 0.6, size * 0.6), QPointF(size * 0.88, size * 0.88));
        break;
    case Glyph::spinner:
        p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise, so the negative start
        // turns the arc clockwise by 45 degrees a step. The arc spans 270 degrees, and after eight
        // steps the picture repeats.
        p.drawArc(box.adjusted(w, w, -w, -w), -step * 45 * 16, 270 * 16);
        break;
    }
    return pixmap;
}

// Makes a small muted label owned by the parent. The colour is set as a palette role, not a fixed
// value, so it follows the palette; callers that need another colour override it afterwards.
QLabel *caption(QWidget *parent, const char *name, qreal scale = 0.85)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QColor secondary(const QWidget *widget)
{
    return widget->palette().color(QPalette::PlaceholderText);
}

} // namespace

// Replaces the list and its statuses, choosing the gentlest change the view can be told of. If the
// old list is a prefix of the new one, only the tail is inserted: [a, b] to [a, b, c] inserts row
// 2. Any other difference, such as [a, b] to [a, c] or a shorter list, resets the model.
void CrawlPageListModel::setPages(const QStringList &urls, const CrawlPageStatuses &statuses)
{
    // Stored before any signal goes out, since a view may ask data() for symbols as soon as it
    // hears of new rows.
    m_statuses = statuses;
    // New pages arrive at the end during a scan; those are inserted so the
    // view keeps its scroll position.
    if (urls.size() >= m_urls.size() && urls.mid(0, m_urls.size()) == m_urls) {
        if (urls.size() > m_urls.size()) {
            // The last row is inclusive, hence the -1: growing from 2 to 5 pages announces rows 2
            // to 4.
            beginInsertRows({}, int(m_urls.size()), int(urls.size()) - 1);
            m_urls = urls;
            endInsertRows();
        }
        // Statuses can change while the addresses stay the same, so the symbols of all rows are
        // announced as changed. An empty list has no first and last row to name.
        if (!m_urls.isEmpty())
            emit dataChanged(index(0), index(int(m_urls.size()) - 1), {Qt::DecorationRole});
        return;
    }
    // The rows no longer match the old ones, so the view has to drop what it knows of them, its
    // scroll position included.
    beginResetModel();
    m_urls = urls;
    endResetModel();
}

// Moves the spinner on by one step and repaints only rows that are loading; the other symbols
// don't depend on the step. The view's timer calls this on each tick.
void CrawlPageListModel::advanceSpinner()
{
    ++m_spinnerStep;
    for (int row = 0; row < m_urls.size(); ++row) {
        if (m_statuses.value(m_urls[row]) == CrawlPageLiveStatus::loading)
            emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    }
}

// Gives the address as text, tooltip and user data, and the status as a symbol painted afresh on
// each request. Roles not handled here get an empty variant, which leaves them to the view's
// defaults.
QVariant CrawlPageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_urls.size())
        return {};
    const QString &url = m_urls[index.row()];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return url;
    if (role == Qt::UserRole)
        return url;
    if (role == Qt::DecorationRole) {
        const QColor muted = QPalette().color(QPalette::PlaceholderText);
        // A page the controller has given no status yet counts as pending.
        switch (m_statuses.value(url, CrawlPageLiveStatus::pending)) {
        case CrawlPageLiveStatus::pending:
            return glyph(Glyph::dotted, 12, muted);
        case CrawlPageLiveStatus::loading:
            return glyph(Glyph::spinner, 12, muted, m_spinnerStep);
        case CrawlPageLiveStatus::saved:
            return glyph(Glyph::check, 12, green);
        case CrawlPageLiveStatus::failed:
            return glyph(Glyph::cross, 12, red);
        case CrawlPageLiveStatus::skipped:
            return glyph(Glyph::forward, 12, muted);
        }
    }
    return {};
}

QString CrawlProgressView::phaseTitle(CrawlPhase::Case phase)
{
    using Case = CrawlPhase::Case;
    // There is no default case, so a compiler can warn when a new phase lacks a title. A value
    // outside the list falls through to the empty string.
    switch (phase) {
    case Case::idle:
        return tr("Crawler");
    case Case::discovering:
        return tr("Scanning for links…");
    case Case::reviewing:
        return tr("Review pages");
    case Case::running:
        return tr("Downloading pages…");
    case Case::paused:
        return tr("Paused");
    case Case::rewritingLinks:
        return tr("Linking pages for offline use…");
    case Case::recapturing:
        return tr("Reloading pages with the browser engine…");
    case Case::finished:
        return tr("Crawl finished");
    case Case::cancelled:
        return tr("Crawl cancelled");
    case Case::failed:
        return tr("Crawl failed");
    }
    return {};
}

// Takes a fraction, not a percentage: 0.125 becomes 12.5 and is shown as 13. The value isn't
// clamped, so 1.2 would read 120.
QString CrawlProgressView::percentText(double fraction)
{
    // std::round takes halves away from zero.
    return QLocale().toString(qint64(std::round(fraction * 100))) + QStringLiteral(" %");
}

QString CrawlProgressView::countText(qint64 processed, qint64 total)
{
    // The interface language's digits, without grouping.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The processed count is capped for display, so 12 of 10 reads 10/10. Without grouping, 1200
    // stays 1200.
    return locale.toString(qMin(processed, total)) + u'/' + locale.toString(total);
}

// True only after a finished or cancelled crawl, not a failed one, that used static download and
// noted pages relying on JavaScript. The config is tested before it is dereferenced, as there may
// be none. refresh() uses the answer to show or hide the whole hint block.
bool CrawlProgressView::showsBrowserEngineHint(const CrawlSessionController &controller)
{
    const auto phase = controller.phase().phase;
    return (phase == CrawlPhase::Case::finished || phase == CrawlPhase::Case::cancelled) && controller.activeConfig()
        && controller.activeConfig()->engineMode == CrawlEngineMode::staticDownload
        && !controller.stats().jsHintPages.isEmpty();
}

// Builds the widgets for all phases once; refresh() later only shows, hides and fills them. The
// controller is held by reference and must outlive the view's use of it. Signals are connected at
// the end, when the widgets their slots touch exist.
CrawlProgressView::CrawlProgressView(CrawlSessionController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("crawlProgressPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout();
    header->setSpacing(8);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("crawlPhaseIcon"));
    m_icon->setFixedSize(22, 22);
    header->addWidget(m_icon, 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout();
    titles->setSpacing(2);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("crawlPhase"));
    QFont headline = m_title->font();
    headline.setBold(true);
    m_title->setFont(headline);
    titles->addWidget(m_title);
    m_startURL = new StartAddressRow("crawlProgressStartURL", 300, this);
    titles->addWidget(m_startURL);
    // A refused start address would otherwise end in a bare "Crawl failed".
    m_message = caption(this, "crawlFailureMessage");
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: %1;").arg(red.name()));
    titles->addWidget(m_message);
    header->addLayout(titles, 1);
    const auto headerButton = [&](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        header->addWidget(b, 0, Qt::AlignTop);
        return b;
    };
    // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
    m_stopAndReview = headerButton(tr("Stop && Review"), "crawlStopAndReview");
    m_stop = headerButton(tr("Stop"), "crawlStop");
    m_pause = headerButton(tr("Pause"), "crawlPause");
    m_resume = headerButton(tr("Resume"), "crawlResume");
    m_newCrawl = headerButton(tr("New Crawl"), "crawlReset");
    layout->addLayout(header);

    m_progressRow = new QWidget(this);
    auto *progress = new QHBoxLayout(m_progressRow);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(10);
    m_bar = new CrawlCapsuleProgressBar(m_progressRow);
    m_bar->setObjectName(QStringLiteral("crawlProgress"));
    progress->addWidget(m_bar, 1);
    m_percent = caption(m_progressRow, "crawlPercent");
    m_count = caption(m_progressRow, "crawlCount");
    // Digits of equal width keep the bar beside these labels from changing length each time a
    // number changes but keeps its digit count.
    for (QLabel *label : {m_percent, m_count}) {
        QFont font = label->font();
        font.setFamily(QStringLiteral("monospace"));
        label->setFont(font);
        progress->addWidget(label);
    }
    layout->addWidget(m_progressRow);

    auto *tiles = new QHBoxLayout();
    tiles->setSpacing(16);
    struct Tile {
        QString label;
        Glyph symbol;
        QColor color;
        const char *name;
    };
    // The order is a contract with refresh(), which writes its four values into m_tiles by
    // position. A tile added or moved here needs the same change there.
    const QList<Tile> tileList = {{tr("Found"), Glyph::magnifier, blue, "crawlFound"},
                                  {tr("Saved"), Glyph::check, green, "crawlSaved"},
                                  {tr("Failed"), Glyph::cross, red, "crawlFailed"},
                                  {tr("Skipped"), Glyph::forward, secondary(this), "crawlSkipped"}};
    for (const Tile &tile : tileList) {
        auto *column = new QVBoxLayout();
        column->setSpacing(2);
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(tile.name));
        QFont big = value->font();
        big.setPointSizeF(big.pointSizeF() * 1.4);
        value->setFont(big);
        column->addWidget(value);
        auto *labelRow = new QHBoxLayout();
        labelRow->setSpacing(3);
        auto *symbol = new QLabel(this);
        symbol->setPixmap(glyph(tile.symbol, 10, tile.color));
        labelRow->addWidget(symbol);
        auto *label = caption(this, "");
        label->setText(tile.label);
        labelRow->addWidget(label);
        labelRow->addStretch(1);
        column->addLayout(labelRow);
        tiles->addLayout(column);
        m_tiles.append(value);
    }
    tiles->addStretch(1);
    layout->addLayout(tiles);

    m_model = new CrawlPageListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("crawlListedPages"));
    m_list->setModel(m_model);
    // Lets the view measure one row and use that size for the rest, which keeps long page lists
    // quick. It holds because each row is a single line of the same font.
    m_list->setUniformItemSizes(true);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setMinimumHeight(100);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // A bar that came and went would change the width left for the addresses and elide them anew.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont small = m_list->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_list->setFont(small);
    layout->addWidget(m_list, 1);

    // Makes a toggle and the list it opens, closed at first. The list is handed back through the
    // reference to the member pointer, and the caller puts both into a layout and sets the
    // toggle's text.
    const auto disclosure = [&](QWidget *parent, const char *name, QListWidget *&list, int maxHeight) {
        auto *toggle = new QToolButton(parent);
        toggle->setObjectName(QLatin1String(name));
        toggle->setCheckable(true);
        toggle->setAutoRaise(true);
        toggle->setArrowType(Qt::RightArrow);
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        list = new QListWidget(parent);
        list->setMaximumHeight(maxHeight);
        list->setTextElideMode(Qt::ElideMiddle);
        list->setVisible(false);
        list->setFont(small);
        // The lambda copies the list pointer, although the outer parameter is a reference. The
        // list must therefore already be created here, and reassigning the member later wouldn't
        // redirect the toggle.
        connect(toggle, &QToolButton::toggled, list, [toggle, list](bool open) {
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            list->setVisible(open);
        });
        return toggle;
    };
    m_failedSection = new QWidget(this);
    auto *failed = new QVBoxLayout(m_failedSection);
    failed->setContentsMargins(0, 0, 0, 0);
    m_failedToggle = disclosure(m_failedSection, "crawlFailedToggle", m_failedList, 140);
    m_failedToggle->setStyleSheet(QStringLiteral("color: %1;").arg(orange.name()));
    m_failedList->setObjectName(QStringLiteral("crawlFailedPages"));
    failed->addWidget(m_failedToggle);
    failed->addWidget(m_failedList);
    layout->addWidget(m_failedSection);

    m_savedAsLoadedSection = new QWidget(this);
    auto *savedAsLoaded = new QVBoxLayout(m_savedAsLoadedSection);
    savedAsLoaded->setContentsMargins(0, 0, 0, 0);
    m_savedAsLoadedToggle = disclosure(m_savedAsLoadedSection, "crawlSavedAsLoadedToggle", m_savedAsLoadedList, 120);
    m_savedAsLoadedList->setObjectName(QStringLiteral("crawlSavedAsLoadedPages"));
    savedAsLoaded->addWidget(m_savedAsLoadedToggle);
    savedAsLoaded->addWidget(m_savedAsLoadedList);
    layout->addWidget(m_savedAsLoadedSection);

    // Pages the relink could not write: the crawl is not finished until it can.
    m_unlinkedSection = new QWidget(this);
    auto *unlinked = new QVBoxLayout(m_unlinkedSection);
    unlinked->setContentsMargins(0, 0, 0, 0);
    auto *unlinkedRow = new QHBoxLayout();
    m_unlinkedToggle = disclosure(m_unlinkedSection, "crawlUnlinkedToggle", m_unlinkedList, 120);
    m_unlinkedToggle->setStyleSheet(QStringLiteral("color: %1;").arg(orange.name()));
    m_unlinkedList->setObjectName(QStringLiteral("crawlUnlinkedPages"));
    unlinkedRow->addWidget(m_unlinkedToggle);
    unlinkedRow->addStretch(1);
    auto *relink = new QPushButton(tr("Retry"), m_unlinkedSection);
    relink->setObjectName(QStringLiteral("crawlRetryRelink"));
    unlinkedRow->addWidget(relink);
    unlinked->addLayout(unlinkedRow);
    unlinked->addWidget(m_unlinkedList);
    layout->addWidget(m_unlinkedSection);
    connect(relink, &QPushButton::clicked, &m_controller, &CrawlSessionController::retryRelink);

    m_hint = new QWidget(this);
    m_hint->setObjectName(QStringLiteral("crawlBrowserHint"));
    auto *hint = new QVBoxLayout(m_hint);
    hint->setContentsMargins(0, 0, 0, 0);
    hint->setSpacing(6);
    auto *hintRow = new QHBoxLayout();
    hintRow->setSpacing(6);
    m_hintText = caption(m_hint, "crawlBrowserHintText", 0.9);
    // This line is the message itself, so it gets the normal text colour in place of the muted one
    // from caption().
    m_hintText->setForegroundRole(QPalette::WindowText);
    hintRow->addWidget(m_hintText);
    hintRow->addStretch(1);
    auto *reload = new QPushButton(tr("Reload with Browser Engine"), m_hint);
    reload->setObjectName(QStringLiteral("crawlReload"));
    hintRow->addWidget(reload);
    hint->addLayout(hintRow);
    auto *hintNote = caption(m_hint, "", 0.8);
    hintNote->setText(tr("Reloading replaces their static snapshots with browser captures for better compatibility."));
    hintNote->setWordWrap(true);
    hint->addWidget(hintNote);
    m_hintToggle = disclosure(m_hint, "crawlBrowserHintToggle", m_hintList, 120);
    m_hintToggle->setText(tr("Show pages"));
    m_hintList->setObjectName(QStringLiteral("crawlBrowserHintPages"));
    hint->addWidget(m_hintToggle);
    hint->addWidget(m_hintList);
    layout->addWidget(m_hint);

    // Takes the stretch of the page list while that is hidden, so the footer stays at the bottom.
    // refreshPages() shows exactly one of the two.
    m_spacer = new QWidget(this);
    m_spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_spacer, 1);

    auto *footer = new QHBoxLayout();
    m_retry = new QPushButton(tr("Retry Failed"), this);
    m_retry->setObjectName(QStringLiteral("crawlRetry"));
    footer->addWidget(m_retry);
    footer->addStretch(1);
    m_linking = new QLabel(this);
    m_linking->setObjectName(QStringLiteral("crawlLinkingSpinner"));
    footer->addWidget(m_linking);
    m_cancelReload = new QPushButton(tr("Cancel"), this);
    m_cancelReload->setObjectName(QStringLiteral("crawlCancelReload"));
    footer->addWidget(m_cancelReload);
    layout->addLayout(footer);

    m_spinner = new QTimer(this);
    // With 45 degrees a step, a full turn takes eight ticks, or 960 ms.
    m_spinner->setInterval(120);
    connect(m_spinner, &QTimer::timeout, this, [this] {
        m_model->advanceSpinner();
        // This counter belongs to the footer's spinner and is separate from the model's step.
        // Being static, it is shared by all views of this class.
        static int step = 0;
        m_linking->setPixmap(glyph(Glyph::spinner, 16, secondary(this), ++step));
    });

    // Three buttons end in the same stop(); they differ only in their wording and in the phase
    // that shows them.
    connect(m_stopAndReview, &QPushButton::clicked, &m_controller, &CrawlSessionController::stop);
    connect(m_stop, &QPushButton::clicked, &m_controller, &CrawlSessionController::stop);
    connect(m_cancelReload, &QPushButton::clicked, &m_controller, &CrawlSessionController::stop);
    connect(m_pause, &QPushButton::clicked, &m_controller, &CrawlSessionController::pause);
    connect(m_resume, &QPushButton::clicked, &m_controller, &CrawlSessionController::resume);
    connect(m_newCrawl, &QPushButton::clicked, &m_controller, &CrawlSessionController::reset);
    connect(m_retry, &QPushButton::clicked, &m_controller, &CrawlSessionController::retryFailed);
    connect(reload, &QPushButton::clicked, &m_controller, &CrawlSessionController::reloadWithBrowser);
    // The braced list deduces one type for its elements, so a signal can join only if its
    // signature matches the others; one with different parameters needs its own connect.
    for (auto signal : {&CrawlSessionController::phaseChanged, &CrawlSessionController::statsChanged,
                        &CrawlSessionController::activeConfigChanged})
        connect(&m_controller, signal, this, &CrawlProgressView::refresh);
    for (auto signal : {&CrawlSessionController::discoveredPagesChanged, &CrawlSessionController::selectedURLsChanged,
                        &CrawlSessionController::pageStatusesChanged})
        connect(&m_controller, signal, this, &CrawlProgressView::refreshPages);
    // The model is filled first because refresh() ends by looking up the current page's row in it.
    refreshPages();
    refresh();
}

// Reads everything again on show, because refresh() stops the spinner timer when it runs while the
// view is hidden. Without this, a crawl already loading would show still spinners until the next
// signal.
void CrawlProgressView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshPages();
    refresh();
}

// Sets the whole view, apart from the page list, from the controller's present state. It doesn't
// depend on which signal caused it or what was shown before, so extra calls do no harm. Visibility
// is set in both directions each time, which is what clears leftovers of an earlier phase.
void CrawlProgressView::refresh()
{
    using Case = CrawlPhase::Case;
    const CrawlPhase &phase = m_controller.phase();
    const CrawlStats &stats = m_controller.stats();
    const Case c = phase.phase;
    const bool ended = c == Case::finished || c == Case::cancelled || c == Case::failed;

    m_title->setText(phaseTitle(c));
    // Both reasons can apply at once, in which case they appear on two lines.
    QStringList messages;
    if (c == Case::failed && !phase.message.isEmpty())
        messages.append(phase.message);
    if (!stats.libraryRefusal.isEmpty())
        messages.append(tr("The library cannot be written to: %1. Pages saved so far are kept.")
                            .arg(stats.libraryRefusal));
    m_message->setVisible(!messages.isEmpty());
    m_message->setText(messages.join(QLatin1Char('\n')));
    if (c == Case::finished)
        m_icon->setPixmap(glyph(Glyph::check, 22, green));
    else if (c == Case::cancelled)
        m_icon->setPixmap(glyph(Glyph::cross, 22, orange));
    else if (c == Case::failed)
        m_icon->setPixmap(glyph(Glyph::warning, 22, red));
    else
        m_icon->setPixmap(CrawlerIconView::templateImage(22, secondary(this)));
    const auto &config = m_controller.activeConfig();
    m_startURL->setAddress(config ? std::optional(config->startURL) : std::nullopt);

    m_stopAndReview->setVisible(c == Case::discovering);
    m_stop->setVisible(c == Case::running || c == Case::paused);
    m_pause->setVisible(c == Case::running);
    m_resume->setVisible(c == Case::paused);
    m_newCrawl->setVisible(ended);

    const auto fraction = m_controller.progressFraction();
    // In these phases the progress row shows even without a fraction, and the bar then sweeps. In
    // other phases without a fraction the row is hidden, which also stops the sweep.
    const bool working = c == Case::discovering || c == Case::running || c == Case::paused
        || c == Case::rewritingLinks || c == Case::recapturing;
    m_progressRow->setVisible(fraction || working);
    m_bar->setFraction(fraction);
    m_percent->setVisible(fraction.has_value());
    const auto total = m_controller.expectedTotal();
    // The count needs a known total as well as a fraction, so the percentage can stand alone.
    m_count->setVisible(fraction && total);
    if (fraction)
        m_percent->setText(percentText(*fraction));
    if (total)
        m_count->setText(countText(m_controller.processedCount(), *total));

    // Same order as the tiles built in the constructor: found, saved, failed, skipped.
    const std::array<qint64, 4> values = {stats.discovered, stats.downloaded, stats.failed, stats.skipped};
    for (int i = 0; i < 4; ++i)
        m_tiles[i]->setText(QLocale().toString(values[i]));

    m_failedSection->setVisible(!stats.failedPages.isEmpty());
    m_failedToggle->setText(tr("%n failed pages", nullptr, int(stats.failedPages.size())));
    // Cleared and rebuilt, or each refresh would add the same pages again. Whether the section is
    // open is kept by its toggle and survives this.
    m_failedList->clear();
    for (const CrawlFailedPage &page : stats.failedPages) {
        // Passing the list as parent inserts the item and gives the list ownership, so clear()
        // deletes it.
        auto *row = new QListWidgetItem(page.url.toString() + u'\n' + page.message, m_failedList);
        row->setToolTip(page.url.toString());
    }
    m_savedAsLoadedSection->setVisible(!stats.savedAsLoadedPages.isEmpty());
    m_savedAsLoadedToggle->setText(
        tr("%n pages saved as far as they had loaded", nullptr, int(stats.savedAsLoadedPages.size())));
    m_savedAsLoadedList->clear();
    for (const CrawlFailedPage &page : stats.savedAsLoadedPages) {
        auto *row = new QListWidgetItem(page.url.toString() + u'\n' + page.message, m_savedAsLoadedList);
        row->setToolTip(page.url.toString());
    }
    // Shown only once the crawl has ended; until then, pages with links still to rewrite are no
    // news.
    m_unlinkedSection->setVisible(ended && !stats.unlinkedPages.isEmpty());
    m_unlinkedToggle->setText(tr("%n pages still link to the web", nullptr, int(stats.unlinkedPages.size())));
    m_unlinkedList->clear();
    m_unlinkedList->addItems(stats.unlinkedPages);
    m_hint->setVisible(showsBrowserEngineHint(m_controller));
    m_hintText->setText(tr("%n pages use JavaScript-driven layouts", nullptr, int(stats.jsHintPages.size())));
    m_hintList->clear();
    for (const CrawlJSHintPage &page : stats.jsHintPages) {
        // One extra line at most: an error from the last attempt takes precedence over the hint.
        QString text = page.record.url;
        if (page.lastError)
            text += u'\n' + *page.lastError;
        else if (page.record.browserHint)
            text += u'\n' + *page.record.browserHint;
        new QListWidgetItem(text, m_hintList);
    }

    m_linking->setVisible(c == Case::rewritingLinks);
    m_cancelReload->setVisible(c == Case::recapturing);
    m_retry->setVisible(ended && !stats.failedPages.isEmpty());
    const bool loading = std::any_of(m_controller.pageStatuses().begin(), m_controller.pageStatuses().end(),
                                     [](CrawlPageLiveStatus s) { return s == CrawlPageLiveStatus::loading; });
    // The timer is needed for loading rows and for the footer's linking spinner, and only while
    // the view is visible.
    if ((loading || c == Case::rewritingLinks) && isVisible())
        m_spinner->start();
    else
        m_spinner->stop();
    followCurrentPage();
}

// Lists the selected pages in the order they were discovered, hands them to the model with their
// statuses, and scrolls to the end if the reader was there and new pages came in.
void CrawlProgressView::refreshPages()
{
    const QSet<QString> &selected = m_controller.selectedURLs();
    QStringList listed;
    for (const DiscoveredPage &page : m_controller.discoveredPages()) {
        if (selected.contains(page.url))
            listed.append(page.url);
    }
    // The list follows new pages only for a reader already at its end.
    QScrollBar *bar = m_list->verticalScrollBar();
    // Measured before the model changes, since new rows raise the maximum. A bar at 40 of 40
    // counts as pinned, but read after the maximum grew to 55 it would not.
    const bool pinned = bar->value() >= bar->maximum();
    m_model->setPages(listed, m_controller.pageStatuses());
    // Depends on the discovered pages, not the listed ones: if pages were found but none is
    // selected, the list stays visible and empty.
    const bool empty = m_controller.discoveredPages().isEmpty();
    m_list->setVisible(!empty);
    m_spacer->setVisible(empty);
    const qsizetype count = m_controller.discoveredPages().size();
    // Status updates also come through here; with the count unchanged they never scroll.
    if (count != m_lastDiscoveredCount && pinned)
        m_list->scrollToBottom();
    m_lastDiscoveredCount = count;
}

// A row counts as visible even if only part of it shows. Both rectangles are in viewport
// coordinates, so they can be compared directly.
bool CrawlProgressView::rowIsVisible(int row) const
{
    const QRect rect = m_list->visualRect(m_model->index(row));
    return rect.isValid() && m_list->viewport()->rect().intersects(rect);
}

// Centres the latest current page once, when it changes. Later refreshes with the same page return
// early, so a reader can scroll away without being pulled back.
void CrawlProgressView::followCurrentPage()
{
    const auto c = m_controller.phase().phase;
    const QStringList &current = m_controller.stats().currentURLs;
    const QString latest = current.isEmpty() ? QString() : current.last();
    if (latest == m_lastCurrentURL)
        return;
    // Remembered before the phase is checked, so a page first seen while paused isn't followed on
    // resuming; the next new page is.
    m_lastCurrentURL = latest;
    if (latest.isEmpty() || (c != CrawlPhase::Case::running && c != CrawlPhase::Case::recapturing))
        return;
    // A page whose row is off screen never makes the list jump.
    const int row = m_model->rowOf(latest);
    // A negative row means the page isn't in the list.
    if (row >= 0 && rowIsVisible(row))
        m_list->scrollTo(m_model->index(row), QAbstractItemView::PositionAtCenter);
}
