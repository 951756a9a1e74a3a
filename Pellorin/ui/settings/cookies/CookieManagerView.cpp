// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CookieManagerView.h"

#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"

#include "platform/web/view/CookieStore.h"
#include "platform/core/Mnemonics.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lists the stored cookies by domain in a dialog and lets the user search and delete them. The
// model holds the cookies, the search text and the loading state; buttons, menus and the search
// field call into it, and its changed signal runs refresh, which redraws from the model. refresh
// shows one of three stacked pages, for loading, for no result or for the list, and builds the
// list's rows anew. Loading starts when the dialog is first shown, not when it is constructed. A
// cookie row does not delete anything itself but emits a signal that the dialog passes to the
// model.
constexpr int valueLimit = 80;

// Names, values and domains come from websites. With QLabel's automatic format a text such as
// "<b>x</b>" could be drawn as markup; plain text shows it literally.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QFont monospaced(int pointSize, bool medium)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
    if (medium)
        font.setWeight(QFont::Medium);
    return font;
}

// The button has an icon but no text, so the help serves both as tooltip and as the name read by
// assistive technology.
QToolButton *trashButton(const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(CaptureOptionIconTile::symbolIcon(QStringLiteral("trash")));
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

} // namespace

// Lays out name and flags, value, then expiry and path, with the delete button at the right. The
// current time is passed in so that rows built in one pass are judged against the same moment.
CookieRowView::CookieRowView(const QNetworkCookie &cookie, const QDateTime &now, QWidget *parent)
    : QWidget(parent), m_cookie(cookie)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(3);

    auto *first = new QHBoxLayout;
    m_name = plainLabel(QString::fromUtf8(cookie.name()), this);
    m_name->setFont(monospaced(12, true));
    first->addWidget(m_name);
    first->addStretch();
    if (cookie.isSecure()) {
        auto *lock = new QLabel(QStringLiteral("🔒"), this);
        lock->setToolTip(tr("Secure"));
        lock->setStyleSheet(QStringLiteral("color: #28a745; font-size: 9pt;"));
        first->addWidget(lock);
    }
    if (cookie.isHttpOnly()) {
        auto *http = new QLabel(tr("HTTP"), this);
        http->setStyleSheet(QStringLiteral("color: #ff9500; background: rgba(255,149,0,0.12); border-radius: 3px;"
                                           "padding: 1px 4px; font-size: 9pt; font-weight: 500;"));
        first->addWidget(http);
    }
    lines->addLayout(first);

    // Only the label is shortened; m_cookie keeps the full value.
    m_value = plainLabel(shortenedValue(QString::fromUtf8(cookie.value())), this);
    m_value->setFont(monospaced(11, false));
    m_value->setForegroundRole(QPalette::PlaceholderText);
    lines->addWidget(m_value);

    auto *third = new QHBoxLayout;
    third->setSpacing(12);
    bool expired = false;
    m_expiry = plainLabel(expiryText(cookie, now, &expired), this);
    // Based on the row's own font and shared by the expiry and path labels, so both stay the same
    // size.
    QFont small = font();
    small.setPointSize(10);
    m_expiry->setFont(small);
    m_expiry->setStyleSheet(expired ? QStringLiteral("color: #ff3b30;") : QString());
    // An expired cookie gets its red from the style sheet, so the muted palette colour is set just
    // for the others.
    if (!expired)
        m_expiry->setForegroundRole(QPalette::PlaceholderText);
    third->addWidget(m_expiry);
    // An empty path and "/" say nothing special and are left out; a path such as "/account" is
    // shown.
    if (!cookie.path().isEmpty() && cookie.path() != u"/") {
        auto *path = plainLabel(QStringLiteral("📁 ") + cookie.path(), this);
        path->setFont(small);
        path->setForegroundRole(QPalette::PlaceholderText);
        third->addWidget(path);
    }
    third->addStretch();
    lines->addLayout(third);
    row->addLayout(lines, 1);

    m_delete = trashButton(tr("Delete this cookie"), this);
    connect(m_delete, &QToolButton::clicked, this, &CookieRowView::deleteRequested);
    row->addWidget(m_delete);
}

// Cuts a long value after valueLimit visible characters and adds an ellipsis. It counts graphemes,
// not UTF-16 units, so an emoji or a letter with combining marks is never split in the middle.
QString CookieRowView::shortenedValue(const QString &value)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, value);
    int count = 0;
    qsizetype position = 0;
    while (count < valueLimit) {
        const qsizetype next = graphemes.toNextBoundary();
        // A negative result means the text ended before the limit, so it is returned whole. An
        // empty value ends here on the first pass.
        if (next < 0)
            return value;
        position = next;
        ++count;
    }
    // Exactly 80 characters still fit, so one more step tests whether anything follows. For 80
    // letters it finds no boundary and the value stays as it is; for 81 it finds one, and the
    // result is the first 80 plus the ellipsis.
    if (graphemes.toNextBoundary() < 0)
        return value;
    return value.left(position) + QChar(0x2026);
}

// Returns the text for the expiry label and reports through the optional pointer whether the date
// has passed. The flag is cleared first, so it is defined for session cookies too, which return
// early because they have no date to compare.
QString CookieRowView::expiryText(const QNetworkCookie &cookie, const QDateTime &now, bool *expired)
{
    if (expired)
        *expired = false;
    if (cookie.isSessionCookie())
        return tr("Session");
    // The comparison is strict: a cookie that expires exactly at the given time does not count as
    // expired yet. It compares points in time, so converting to local time matters just for the
    // text below.
    if (expired)
        *expired = cookie.expirationDate() < now;
    return QLocale().toString(cookie.expirationDate().toLocalTime(), QLocale::ShortFormat);
}

// Offers the same action as the trash button by emitting the same signal, so both ways end in one
// handler in the dialog.
void CookieRowView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(CaptureOptionIconTile::symbolIcon(QStringLiteral("trash")), tr("&Delete Cookie"), this,
                   &CookieRowView::deleteRequested);
    menu.exec(event->globalPos());
}

// Builds the fixed layout once; whatever depends on the cookies is filled in by refresh. Without a
// model it creates its own on the saved cookie store.
CookieManagerView::CookieManagerView(QWidget *parent, CookieManagerViewModel *model)
    : QDialog(parent), m_model(model ? model : new CookieManagerViewModel(WebEngineCookieStore::saved()))
{
    // The dialog becomes the owner of the model, including one passed in by the caller, and
    // destroys it along with itself.
    m_model->setParent(this);
    setObjectName(QStringLiteral("cookieManager"));
    setWindowTitle(tr("Cookie Manager"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(fixedWidth, fixedHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 8);
    auto *title = new QLabel(tr("Cookie Manager"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    header->addWidget(title);
    header->addStretch();
    m_badge = new QLabel(this);
    m_badge->setStyleSheet(QStringLiteral("background: rgba(128,128,128,0.15); border-radius: 8px; padding: 3px 8px;"));
    header->addWidget(m_badge);
    layout->addLayout(header);

    auto *searchBox = new QFrame(this);
    searchBox->setStyleSheet(QStringLiteral("QFrame { background: palette(base); border-radius: 8px; }"));
    auto *search = new QHBoxLayout(searchBox);
    search->setContentsMargins(8, 8, 8, 8);
    search->setSpacing(8);
    auto *glass = new QLabel(searchBox);
    glass->setPixmap(CaptureOptionIconTile::symbolIcon(QStringLiteral("magnifyingglass")).pixmap(13, 13));
    search->addWidget(glass);
    m_search = new QLineEdit(searchBox);
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("Search by domain or cookie name…"));
    search->addWidget(m_search, 1);
    m_clear = new QToolButton(searchBox);
    m_clear->setAutoRaise(true);
    m_clear->setText(QStringLiteral("✕"));
    m_clear->setToolTip(tr("Clear"));
    search->addWidget(m_clear);
    auto *searchOuter = new QHBoxLayout;
    searchOuter->setContentsMargins(16, 0, 16, 8);
    searchOuter->addWidget(searchBox);
    layout->addLayout(searchOuter);

    auto divider = [this] {
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    layout->addWidget(divider());

    // The pages are added in the order loading, empty, list. content and refresh convert between
    // the page index and the Content enum, so this order has to match the enum's values.
    m_stack = new QStackedWidget(this);
    auto *loading = new QWidget(m_stack);
    auto *loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addStretch();
    auto *spinner = new QProgressBar(loading);
    // Minimum and maximum both at 0 turn the bar into a busy indicator, as there is no progress to
    // report.
    spinner->setRange(0, 0);
    spinner->setMaximumWidth(160);
    loadingLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    loadingLayout->addWidget(new QLabel(tr("Loading cookies…"), loading), 0, Qt::AlignHCenter);
    loadingLayout->addStretch();
    m_stack->addWidget(loading);

    auto *empty = new QWidget(m_stack);
    auto *emptyLayout = new QVBoxLayout(empty);
    emptyLayout->setSpacing(8);
    emptyLayout->addStretch();
    m_emptyIcon = new QLabel(empty);
    emptyLayout->addWidget(m_emptyIcon, 0, Qt::AlignHCenter);
    m_emptyText = plainLabel(QString(), empty);
    m_emptyText->setForegroundRole(QPalette::PlaceholderText);
    emptyLayout->addWidget(m_emptyText, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_stack->addWidget(empty);

    m_list = new QTreeWidget(m_stack);
    m_list->setHeaderHidden(true);
    m_list->setColumnCount(1);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setRootIsDecorated(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_stack->addWidget(m_list);
    layout->addWidget(m_stack, 1);
    layout->addWidget(divider());

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 12, 16, 12);
    m_deleteAll = new QPushButton(CaptureOptionIconTile::symbolIcon(QStringLiteral("trash")), tr("Delete All Cookies"), this);
    // Push buttons in a dialog can become the default one when focused. Switching that off keeps
    // Enter from triggering the deletion; Done is the default button instead.
    m_deleteAll->setAutoDefault(false);
    footer->addWidget(m_deleteAll);
    footer->addStretch();
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    footer->addWidget(done);
    layout->addLayout(footer);

    // Typing goes to the model, whose changed signal brings it back to refresh. The clear button
    // takes the same path by emptying the field, so the model is not called separately there.
    connect(m_search, &QLineEdit::textChanged, m_model, &CookieManagerViewModel::setSearchText);
    connect(m_clear, &QToolButton::clicked, this, [this] { m_search->clear(); });
    // The lambda drops the checked flag of the signal and leaves the confirm argument at its
    // default, so the message box is used.
    connect(m_deleteAll, &QPushButton::clicked, this, [this] { requestDeleteAll(); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_model, &CookieManagerViewModel::changed, this, &CookieManagerView::refresh);
    refresh();
}

// Show events can arrive more than once. exchange returns the old flag while setting it, so the
// first event sees false and loads, and later ones see true and do nothing.
void CookieManagerView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!std::exchange(m_loadStarted, true))
        m_model->loadCookies();
}

CookieManagerView::Content CookieManagerView::content() const
{
    return Content(m_stack->currentIndex());
}

QString CookieManagerView::countBadgeText() const
{
    return m_badge->text();
}

// isHidden reflects what refresh decided even if the dialog itself is not on screen, where
// isVisible would be false in any case.
bool CookieManagerView::countBadgeShown() const
{
    return !m_badge->isHidden();
}

QString CookieManagerView::emptyMessage() const
{
    return m_emptyText->text();
}

// Collects the row widgets group by group in display order, including those in closed groups. The
// pointers should not be kept, since refresh replaces the rows when it rebuilds the list.
QList<CookieRowView *> CookieManagerView::rows() const
{
    QList<CookieRowView *> all;
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = m_list->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c)
            if (auto *row = qobject_cast<CookieRowView *>(m_list->itemWidget(group->child(c), 0)))
                all.append(row);
    }
    return all;
}

// The count covers the model's full set of cookies, not just those that match the search.
QString CookieManagerView::deleteAllTitle() const
{
    return tr("Delete all %n cookies?", nullptr, int(m_model->cookies().size()));
}

// Asks before deleting everything. A confirm callback receives the title and message and replaces
// the message box; deletion goes ahead if it returns true.
void CookieManagerView::requestDeleteAll(std::function<bool(const QString &, const QString &)> confirm)
{
    const QString message = tr("This will remove all cookies from the in-app browser. You will be logged out of all websites.");
    bool accepted = false;
    if (confirm) {
        accepted = confirm(deleteAllTitle(), message);
    } else {
        QMessageBox box(QMessageBox::Warning, deleteAllTitle(), deleteAllTitle(), QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(message);
        auto *remove = box.addButton(tr("Delete All"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        // Compares the clicked button itself, so Cancel or closing the box with Escape leaves
        // accepted false.
        accepted = box.clickedButton() == remove;
    }
    if (accepted)
        m_model->deleteAllCookies();
}

// Brings the whole dialog in line with the model. It runs once from the constructor and then on
// each changed signal, and it ends early when there is no list to draw.
void CookieManagerView::refresh()
{
    const bool loading = m_model->isLoading();
    m_badge->setVisible(!loading);
    m_badge->setText(tr("%n cookies", nullptr, int(m_model->cookies().size())));
    // Depends on the full set of cookies, so the button stays enabled when a search finds nothing.
    m_deleteAll->setEnabled(!loading && !m_model->cookies().isEmpty());
    m_clear->setVisible(!m_model->searchText().isEmpty());
    // The text is written back only if it differs. While the user types both are equal, so the
    // cursor does not jump and textChanged is not sent again.
    if (m_search->text() != m_model->searchText())
        m_search->setText(m_model->searchText());

    // Returning here leaves the tree as it is. When loading is over, the code below can still read
    // from it which groups were open.
    if (loading) {
        m_stack->setCurrentIndex(int(Content::loading));
        return;
    }
    const QList<CookieManagerViewModel::DomainGroup> groups = m_model->groupedCookies();
    if (groups.isEmpty()) {
        // No groups can mean two things: the search matches nothing, or there are no cookies at
        // all. The search text decides which icon and message appear.
        const bool searching = !m_model->searchText().isEmpty();
        m_emptyIconName = searching ? QStringLiteral("magnifyingglass") : QStringLiteral("tray");
        const QIcon icon = CaptureOptionIconTile::symbolIcon(m_emptyIconName);
        m_emptyIcon->setPixmap(icon.pixmap(32, 32));
        m_emptyText->setText(searching ? tr("No cookies matching \"%1\"").arg(m_model->searchText())
                                       : tr("No cookies stored"));
        m_stack->setCurrentIndex(int(Content::empty));
        return;
    }

    // Groups keep whether they were open across a redraw; new ones start closed.
    QSet<QString> expanded;
    // Must come before the clear call, which discards the items that hold this state.
    for (int g = 0; g < m_list->topLevelItemCount(); ++g)
        if (m_list->topLevelItem(g)->isExpanded())
            expanded.insert(m_list->topLevelItem(g)->data(0, Qt::UserRole).toString());
    m_list->clear();
    // The clock is read once per redraw, so two cookies with the same expiry cannot be judged
    // differently within one list.
    const QDateTime now = m_clock();
    for (const auto &group : groups) {
        auto *item = new QTreeWidgetItem(m_list);
        // The visible domain sits in a label inside the item's widget, so the item keeps its own
        // copy; the loop over open groups above reads it on the next redraw.
        item->setData(0, Qt::UserRole, group.domain);
        auto *header = new QWidget(m_list);
        auto *row = new QHBoxLayout(header);
        row->setContentsMargins(0, 0, 0, 0);
        auto *globe = new QLabel(header);
        globe->setPixmap(CaptureOptionIconTile::symbolIcon(QStringLiteral("globe")).pixmap(12, 12));
        row->addWidget(globe);
        auto *domain = plainLabel(group.domain, header);
        QFont medium = domain->font();
        medium.setPointSize(13);
        medium.setWeight(QFont::Medium);
        domain->setFont(medium);
        row->addWidget(domain);
        row->addStretch();
        auto *count = new QLabel(QLocale().toString(group.cookies.size()), header);
        count->setStyleSheet(QStringLiteral("background: rgba(128,128,128,0.12); border-radius: 7px; padding: 2px 6px;"));
        row->addWidget(count);
        auto *trash = trashButton(tr("Delete all cookies for %1").arg(group.domain), header);
        // The handlers below run long after this loop, when the list of groups is gone. They
        // capture this copy instead of a reference to the group.
        const QString name = group.domain;
        connect(trash, &QToolButton::clicked, this, [this, name] { m_model->deleteCookies(name); });
        row->addWidget(trash);
        header->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(header, &QWidget::customContextMenuRequested, this, [this, header, name](const QPoint &at) {
            QMenu menu(header);
            // In a menu text a single ampersand marks the shortcut letter, as in "&Delete". The
            // domain is therefore passed through withLiteralAmpersands so that its own ampersands
            // are displayed.
            menu.addAction(CaptureOptionIconTile::symbolIcon(QStringLiteral("trash")), tr("&Delete All for %1").arg(withLiteralAmpersands(name)),
                           this, [this, name] { m_model->deleteCookies(name); });
            menu.exec(header->mapToGlobal(at));
        });
        // The tree takes ownership of the widget. This requires the item to be in the tree
        // already, which its constructor took care of.
        m_list->setItemWidget(item, 0, header);
        for (const QNetworkCookie &cookie : group.cookies) {
            auto *child = new QTreeWidgetItem(item);
            auto *cookieRow = new CookieRowView(cookie, now, m_list);
            // The cookie is captured by value, since the loop's reference does not outlive this
            // call.
            connect(cookieRow, &CookieRowView::deleteRequested, this, [this, cookie] { m_model->deleteCookie(cookie); });
            m_list->setItemWidget(child, 0, cookieRow);
        }
        // An item must belong to the tree before it can be expanded. A domain that was not in the
        // previous list is not in the set, so it starts closed.
        item->setExpanded(expanded.contains(group.domain));
    }
    // The page is switched after the list has been filled, so the stack turns to it with its new
    // content in place.
    m_stack->setCurrentIndex(int(Content::list));
}
