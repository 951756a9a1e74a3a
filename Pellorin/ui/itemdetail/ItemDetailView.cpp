// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/ItemDetailView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppearanceSettings.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemdetail/ItemHeaderView.h"
#include "Pellorin/ui/itemdetail/ItemInfoView.h"
#include "Pellorin/ui/mainwindow/ToolbarButtonStyle.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/ReaderTypographyControls.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContext.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows one item, or a notice that it was removed, and supplies the toolbar that acts on it.
// setItem is the way in: it drops reading state of the previous item, watches the new item's
// ModelContext, hands the item to header and tabs and ends in updateRemovedState, which picks the
// page and refreshes title and toolbar. Actions change the item or call a function in m_services,
// and changes reported by the context come back through the same refresh methods. The info sheet
// and the export alert are opened by signals of m_model, not called directly.
struct ExportEntry {
    ItemExportKind kind;
    const char *text;
    const char *symbol;
    const char *role;
};

// Rows appear in the options menu in this order. QT_TRANSLATE_NOOP only marks the text for
// translation; fillOptionsMenu looks it up with tr(), so the context given here has to stay the
// class name. The mnemonics P, W, A, M, H and K differ from each other and from the U, C, S and D
// used by the menu's other entries, and a new row needs a free letter too.
const ExportEntry exportEntries[] = {
    {ItemExportKind::pdf, QT_TRANSLATE_NOOP("ItemDetailView", "Export as &PDF"), "arrow.down.doc", "export-pdf"},
    {ItemExportKind::warc, QT_TRANSLATE_NOOP("ItemDetailView", "Export as &WARC"), "archivebox", "export-warc"},
    {ItemExportKind::webarchive, QT_TRANSLATE_NOOP("ItemDetailView", "Export as .web&archive"), "safari", "export-webarchive"},
    {ItemExportKind::mhtml, QT_TRANSLATE_NOOP("ItemDetailView", "Export as &MHTML"), "doc.richtext", "export-mhtml"},
    {ItemExportKind::html, QT_TRANSLATE_NOOP("ItemDetailView", "Export as &HTML"), "doc.text", "export-html"},
    {ItemExportKind::markdown, QT_TRANSLATE_NOOP("ItemDetailView", "Export as Mar&kdown"), "doc.plaintext", "export-markdown"},
};

// The icon is found by role, while the symbol is only stored as a property and not drawn. The menu
// owns the action; it is returned so that the caller can connect it.
QAction *entry(QMenu *menu, const QString &role, const QString &text, const QString &symbol, const QString &name)
{
    QAction *action = menu->addAction(AppIcons::icon(role), text);
    action->setObjectName(name);
    action->setProperty("symbol", symbol);
    return action;
}

// The object name gets a prefix, so "favorite" becomes "detail-favorite", whereas toolbarButton()
// is asked for the bare name.
QToolButton *makeToolbarButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("detail-") + name);
    button->setAutoRaise(true);
    return button;
}

// A toolbar control's look drawn from the item each time.
void dress(QToolButton *button, const QString &role, const QString &symbol, const QString &text, const QString &help)
{
    button->setIcon(AppIcons::icon(role));
    button->setProperty("symbol", symbol);
    button->setText(text);
    button->setToolTip(help);
}

} // namespace

// The order of construction matters. The model and the navigation state exist before the header
// and the tabs that are given them, and buildToolbar runs before updateToolbar, which returns at
// once while there is no toolbar.
ItemDetailView::ItemDetailView(ItemDetailServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_model(new ItemDetailViewModel(this))
    , m_navState(new ReaderNavigationState(this))
{
    setObjectName(QStringLiteral("itemDetailView"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    outer->addWidget(m_stack);

    m_content = new QWidget(m_stack);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Starts without an item; setItem passes one to the header and the tabs later.
    m_header = new ItemHeaderView(nullptr, m_model, m_navState, m_services, m_content);
    m_header->setAutoFillBackground(true);
    m_header->setBackgroundRole(QPalette::Window);
    column->addWidget(m_header);
    m_rule = new QFrame(m_content);
    m_rule->setObjectName(QStringLiteral("headerRule"));
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setFrameShadow(QFrame::Plain);
    m_rule->setFixedHeight(1);
    m_rule->setStyleSheet(QStringLiteral("color: palette(mid);"));
    column->addWidget(m_rule);
    m_tabs = new ItemContentTabView(m_model, m_navState, m_content);
    column->addWidget(m_tabs, 1);
    m_stack->addWidget(m_content);

    m_removed = new QWidget(m_stack);
    m_removed->setObjectName(QStringLiteral("itemRemoved"));
    auto *removedColumn = new QVBoxLayout(m_removed);
    removedColumn->addStretch();
    auto *trash = new QLabel(m_removed);
    trash->setObjectName(QStringLiteral("itemRemovedSymbol"));
    trash->setProperty("symbol", QStringLiteral("trash"));
    trash->setPixmap(AppIcons::icon(QStringLiteral("delete")).pixmap(48, 48, QIcon::Disabled));
    removedColumn->addWidget(trash, 0, Qt::AlignHCenter);
    auto *removedTitle = new QLabel(tr("Item Removed"), m_removed);
    removedTitle->setObjectName(QStringLiteral("itemRemovedTitle"));
    QFont titleFont = removedTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setWeight(QFont::DemiBold);
    removedTitle->setFont(titleFont);
    removedColumn->addWidget(removedTitle, 0, Qt::AlignHCenter);
    auto *removedText = new QLabel(tr("This item was deleted on another device."), m_removed);
    removedColumn->addWidget(removedText, 0, Qt::AlignHCenter);
    removedColumn->addStretch();
    m_stack->addWidget(m_removed);

    // The rule is hidden together with the header, or a stray line would remain above the content.
    connect(m_navState, &ReaderNavigationState::chromeHiddenChanged, this, [this](bool hidden) {
        m_header->setVisible(!hidden);
        m_rule->setVisible(!hidden);
    });
    connect(m_model, &ItemDetailViewModel::selectedFormatChanged, this, &ItemDetailView::showTypographyFor);
    connect(m_model, &ItemDetailViewModel::showingExportErrorChanged, this, [this](bool showing) {
        if (showing)
            presentExportError();
    });
    connect(m_model, &ItemDetailViewModel::showingInfoViewChanged, this, &ItemDetailView::presentInfoSheet);

    buildToolbar();
    // The signal reports whichever setting was written, so its key is compared with those that
    // concern the toolbar. A new setting that updateToolbar reads has to join this list, or its
    // change would show only at the next refresh.
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        for (const char *watched : {AppearanceSettings::showFavoriteButton.name, AppearanceSettings::showMarkReadButton.name,
                                    AppearanceSettings::showOptionsButton.name, AppearanceSettings::showDeleteButton.name,
                                    AppearanceSettings::toolbarDisplayModeKey}) {
            if (key == QLatin1String(watched)) {
                updateToolbar();
                return;
            }
        }
    });
    // With no item yet, this leaves the JavaScript button hidden and the other buttons disabled in
    // their places, as far as the settings show them.
    updateToolbar();
}

ItemDetailView::~ItemDetailView()
{
    // Cut first, so that a change or save reported during destruction cannot call into a view that
    // is partly gone.
    disconnect(m_itemWatch);
    disconnect(m_saveWatch);
    // Placed in a window's toolbar, the controls belong to it; otherwise to us.
    if (m_toolbar && !m_toolbar->parent())
        delete m_toolbar.data();
}

// A null item clears the pane but leaves m_lastUUID alone. Going from A to nothing and back to A
// therefore keeps the reading state, while A, nothing, B resets it. The first item ever shown does
// not count as a change, since there is no earlier UUID to compare with.
void ItemDetailView::setItem(std::shared_ptr<Item> item)
{
    // Compared with the last item shown, so a selection cleared in between still counts as a change.
    const bool otherItem = item && m_lastUUID && *m_lastUUID != item->uuid();
    if (item)
        m_lastUUID = item->uuid();
    m_item = std::move(item);
    if (otherItem) {
        // What belongs to one item does not carry over; the tabs pick the new item's first viewer themselves.
        m_navState->reset();
        m_model->setReaderRevealed(false);
    }
    watchItem();
    m_header->setItem(m_item);
    m_tabs->setItem(m_item);
    // The sheet was built for the item shown before and is not handed the new one, so it is
    // closed. Its finished signal then clears the model's flag.
    if (m_infoSheet)
        m_infoSheet->reject();
    updateRemovedState();
}

// Having no item is not the same as a removed one: the content page stays up then. An item without
// a context counts as removed even if it is not flagged deleted, which lets callers that get past
// this check use the context.
bool ItemDetailView::isShowingRemoved() const
{
    return m_item && (m_item->isDeleted() || !m_item->context());
}

// Moves both subscriptions to the current item. The old ones are dropped first, because each call
// to setItem would otherwise add another pair and the previous item's context would still cause
// refreshes.
void ItemDetailView::watchItem()
{
    disconnect(m_itemWatch);
    disconnect(m_saveWatch);
    if (!m_item || !m_item->context())
        return;
    // A plain pointer is enough, as it is only compared and never followed, and the connection
    // does not keep the item alive.
    ModelObject *watched = m_item.get();
    m_itemWatch = connect(m_item->context(), &ModelContext::objectChanged, this,
                          [this, watched](ModelObject *object, const QString &property) {
                              if (object != watched)
                                  return;
                              // A new title also changes the window title, which
                              // updateRemovedState announces before it refreshes the toolbar
                              // itself. For other properties the toolbar alone is enough.
                              if (property == QLatin1String("title"))
                                  updateRemovedState();
                              else
                                  updateToolbar();
                          });
    // A delete, here or merged in from sync, shows at the next save.
    m_saveWatch = connect(m_item->context(), &ModelContext::didSave, this, &ItemDetailView::updateRemovedState);
}

void ItemDetailView::updateRemovedState()
{
    const bool removed = isShowingRemoved();
    m_stack->setCurrentWidget(removed ? m_removed : m_content);
    // The title is empty both with nothing selected and for a removed item, so the window does not
    // go on naming an item that is gone.
    const QString title = m_item && !removed ? m_item->title() : QString();
    if (title != m_title) {
        // Stored before the signal goes out, so a slot that calls windowTitleText() already gets
        // the new title. An unchanged title sends no signal, however often this method runs.
        m_title = title;
        emit windowTitleTextChanged(m_title);
    }
    updateToolbar();
}

QString ItemDetailView::windowTitleText() const
{
    return m_title;
}

// --- Toolbar ---

void ItemDetailView::buildToolbar()
{
    // Created without a parent so that a window can place it in its own toolbar. Whether it has a
    // parent by then tells the destructor who deletes it.
    m_toolbar = new QWidget;
    m_toolbar->setObjectName(QStringLiteral("detailToolbar"));
    auto *row = new QHBoxLayout(m_toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Only these two formats have typography controls. Each gets its own button, kept in
    // m_typography under its format, and showTypographyFor picks between them.
    for (SnapshotType tab : {SnapshotType::article, SnapshotType::markdown}) {
        auto *button = new ReaderTypographyToolbarButton(m_navState, tab, m_toolbar);
        button->setObjectName(QStringLiteral("detail-typography-") + rawValue(tab));
        row->addWidget(button);
        m_typography[tab] = button;
    }
    m_javascript = makeToolbarButton(QStringLiteral("javascript"), m_toolbar);
    connect(m_javascript, &QToolButton::clicked, this, [this] { toggleItemFlag(Flag::scriptsEnabledInViewer); });
    row->addWidget(m_javascript);
    m_favorite = makeToolbarButton(QStringLiteral("favorite"), m_toolbar);
    connect(m_favorite, &QToolButton::clicked, this, [this] { toggleItemFlag(Flag::isFavorite); });
    row->addWidget(m_favorite);
    m_markRead = makeToolbarButton(QStringLiteral("markRead"), m_toolbar);
    connect(m_markRead, &QToolButton::clicked, this, [this] { toggleItemFlag(Flag::isRead); });
    row->addWidget(m_markRead);
    m_options = makeToolbarButton(QStringLiteral("options"), m_toolbar);
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_optionsMenu = new QMenu(m_toolbar);
    m_optionsMenu->setObjectName(QStringLiteral("detailOptionsMenu"));
    // Built as it opens, from the item and the settings of that moment.
    connect(m_optionsMenu, &QMenu::aboutToShow, this, &ItemDetailView::fillOptionsMenu);
    m_options->setMenu(m_optionsMenu);
    row->addWidget(m_options);
    // There is no item yet, so this hides both typography buttons.
    showTypographyFor(m_model->selectedFormat());
}

// Shows at most one button, the one for the given format, and none without an item or for a
// removed one. Controls are switched off on each button about to be hidden. The button that stays
// is left alone, so the frequent calls from updateToolbar do not close controls the user has open.
void ItemDetailView::showTypographyFor(SnapshotType format)
{
    const bool shown = m_item && !isShowingRemoved();
    for (const auto &[tab, button] : m_typography) {
        if (tab != format || !shown)
            button->setShowControls(false);
        button->setVisible(shown && tab == format);
    }
}

// Works out every control afresh from the item, the settings and the script consent, so callers
// need not say what changed and may call it at any time. The buttons are children of m_toolbar and
// go with it, hence the check before they are touched.
void ItemDetailView::updateToolbar()
{
    if (!m_toolbar)
        return;
    const Settings &settings = Settings::shared();
    const Qt::ToolButtonStyle style = currentToolButtonStyle();
    const bool hasItem = m_item != nullptr;
    const bool removed = isShowingRemoved();
    // A removed item places no controls; with nothing selected they keep their places, disabled.
    const bool shows = !removed;
    for (QToolButton *button : {m_javascript, m_favorite, m_markRead, m_options}) {
        button->setToolButtonStyle(style);
        button->setEnabled(hasItem);
    }
    const Item *item = hasItem ? m_item.get() : nullptr;
    // On only where they run: the flag as it came in and this device's consent.
    const bool scripts = item && ScriptConsent::shared().allowsScripts(*item);
    dress(m_javascript, QStringLiteral("crawl-javascript"),
          scripts ? QStringLiteral("curlybraces.square.fill") : QStringLiteral("curlybraces.square"), tr("JavaScript"),
          scripts ? tr("Disable JavaScript for this saved page")
                  : tr("Run the saved page's JavaScript offline - features that need the original server won't work"));
    // Checkable has to come first, since Qt ignores setChecked on a button that is not checkable.
    // A click flips such a button by itself before the handler runs, so the checked state is put
    // back to the real one here on each refresh.
    m_javascript->setCheckable(true);
    m_javascript->setChecked(scripts);
    // Unlike the other buttons this one does not keep a disabled place with nothing selected,
    // because only an item can tell whether there are scripts to run.
    m_javascript->setVisible(shows && item && item->hasScripts());

    const bool favorite = item && item->isFavorite();
    dress(m_favorite, favorite ? QStringLiteral("favorite") : QStringLiteral("favorite-outline"),
          favorite ? QStringLiteral("heart.fill") : QStringLiteral("heart"), favorite ? tr("Unfavorite") : tr("Favorite"),
          favorite ? tr("Remove from favorites") : tr("Add to favorites"));
    m_favorite->setVisible(shows && AppearanceSettings::read(settings, AppearanceSettings::showFavoriteButton));

    // The heart shows the present state, but this icon shows the state a click would bring: a read
    // item gets the empty circle and the text "Mark Unread".
    const bool read = item && item->isRead();
    // The role "unread" is the empty circle, "read-status" the filled one.
    dress(m_markRead, read ? QStringLiteral("unread") : QStringLiteral("read-status"),
          read ? QStringLiteral("circle") : QStringLiteral("circle.fill"), read ? tr("Mark Unread") : tr("Mark Read"),
          read ? tr("Mark as unread") : tr("Mark as read"));
    m_markRead->setVisible(shows && AppearanceSettings::read(settings, AppearanceSettings::showMarkReadButton));

    dress(m_options, QStringLiteral("options"), QStringLiteral("ellipsis.circle"), tr("Options"),
          tr("Export, Copy URL, Show in File Manager, Delete"));
    m_options->setVisible(shows && AppearanceSettings::read(settings, AppearanceSettings::showOptionsButton));
    showTypographyFor(m_model->selectedFormat());
}

// Returns a button only if updateToolbar or showTypographyFor has left it shown, and null for an
// unknown name. The name "typography" means the button of the selected format. isHidden is asked
// because isVisible would also be false whenever the toolbar as a whole is not on screen.
QToolButton *ItemDetailView::toolbarButton(const QString &name) const
{
    if (name == QLatin1String("typography")) {
        const auto found = m_typography.find(m_model->selectedFormat());
        return found != m_typography.end() && !found->second->isHidden() ? found->second : nullptr;
    }
    QToolButton *button = name == QLatin1String("javascript") ? m_javascript
                          : name == QLatin1String("favorite") ? m_favorite
                          : name == QLatin1String("markRead") ? m_markRead
                          : name == QLatin1String("options")  ? m_options
                                                              : nullptr;
    return button && !button->isHidden() ? button : nullptr;
}

// Finds the button whether or not it is shown, unlike toolbarButton(); null means the format has
// no typography controls.
ReaderTypographyToolbarButton *ItemDetailView::typographyButton(SnapshotType tab) const
{
    const auto found = m_typography.find(tab);
    return found == m_typography.end() ? nullptr : found->second;
}

// Without an item, or with a removed one, the menu is left empty after the clear, so no action can
// be started from it.
void ItemDetailView::fillOptionsMenu()
{
    m_optionsMenu->clear();
    if (!m_item || isShowingRemoved())
        return;
    connect(entry(m_optionsMenu, QStringLiteral("link"), tr("Copy &URL"), QStringLiteral("link"), QStringLiteral("copyURL")),
            &QAction::triggered, this, &ItemDetailView::copyURL);
    for (const ExportEntry &exported : exportEntries) {
        QAction *action = entry(m_optionsMenu, QString::fromLatin1(exported.role), tr(exported.text),
                                QString::fromLatin1(exported.symbol), QStringLiteral("export-") + rawValue(exported.kind));
        // The lambda runs long after the loop has ended, so it keeps its own copy of the row's
        // kind.
        connect(action, &QAction::triggered, this, [this, kind = exported.kind] { exportItem(kind); });
    }
    // Only an item saved as part of a crawl carries a session ID, and exportWholeCrawl needs one.
    if (m_item->crawlSessionID()) {
        m_optionsMenu->addSeparator();
        QMenu *crawl = m_optionsMenu->addMenu(AppIcons::icon(QStringLiteral("stack")), tr("Export Whole &Crawl"));
        crawl->setObjectName(QStringLiteral("exportWholeCrawl"));
        // The parent menu lists the submenu's action, not the submenu, so both get the name and
        // can be found either way.
        crawl->menuAction()->setObjectName(QStringLiteral("exportWholeCrawl"));
        crawl->menuAction()->setProperty("symbol", QStringLiteral("square.stack.3d.up"));
        connect(entry(crawl, QStringLiteral("combined-pdf"), tr("Export as Combined &PDF"), QStringLiteral("doc.on.doc"),
                      QStringLiteral("exportCombinedPDF")),
                &QAction::triggered, this, [this] { exportWholeCrawl(CrawlExportFormat::pdf); });
        connect(entry(crawl, QStringLiteral("combined-warc"), tr("Export as Combined &WARC"), QStringLiteral("shippingbox"),
                      QStringLiteral("exportCombinedWARC")),
                &QAction::triggered, this, [this] { exportWholeCrawl(CrawlExportFormat::warc); });
    }
    m_optionsMenu->addSeparator();
    connect(entry(m_optionsMenu, QStringLiteral("folder"), tr("&Show in File Manager"), QStringLiteral("folder"),
                  QStringLiteral("showInFileManager")),
            &QAction::triggered, this, &ItemDetailView::revealInFileManager);
    if (AppearanceSettings::read(Settings::shared(), AppearanceSettings::showDeleteButton)) {
        m_optionsMenu->addSeparator();
        connect(entry(m_optionsMenu, QStringLiteral("delete"), tr("&Delete"), QStringLiteral("trash"), QStringLiteral("delete")),
                &QAction::triggered, this, &ItemDetailView::requestDelete);
    }
}

// --- Actions ---

void ItemDetailView::toggleItemFlag(Flag flag)
{
    // An item without a context counts as removed, so it is turned away here, ahead of the save
    // below that goes through the context.
    if (!m_item || isShowingRemoved())
        return;
    Item &item = *m_item;
    switch (flag) {
    case Flag::scriptsEnabledInViewer:
        // Scripts run only with both the item's flag and this device's consent, so switching off
        // withdraws both. Should the flag later come back on from elsewhere, the user is asked
        // again.
        if (ScriptConsent::shared().allowsScripts(item)) {
            item.setScriptsEnabledInViewer(false);
            ScriptConsent::shared().revoke(item.uuid());
            break;
        }
        if (!askScriptConsent(item)) {
            // The click has already flipped the button, so after a refusal it has to be set back
            // to unchecked.
            updateToolbar();
            return;
        }
        ScriptConsent::shared().grant(item.uuid());
        if (item.scriptsEnabledInViewer()) {
            // On already, as it came from elsewhere: only this device's consent was missing.
            updateToolbar();
            // Nothing in the item has changed, so it gets no new time stamp and neither the store
            // nor the metadata file is written.
            return;
        }
        item.setScriptsEnabledInViewer(true);
        break;
    case Flag::isFavorite:
        item.setIsFavorite(!item.isFavorite());
        break;
    case Flag::isRead:
        item.setIsRead(!item.isRead());
        break;
    }
    // Reached only after one of the flags has really changed; refusing scripts or merely granting
    // consent returns earlier.
    item.setUpdatedAt(QDateTime::currentDateTimeUtc());
    // The flag stays changed in memory whichever write fails.
    (void)item.context()->save();
    (void)FileStructureManager::shared().writeMetadata(item);
    // The context reports changes to the item, but consent is kept outside it, so the JavaScript
    // button needs this refresh once consent has been granted or revoked.
    updateToolbar();
}

// A function in m_askScriptConsent answers in place of the dialog when one is set. Otherwise the
// dialog blocks in exec() until it is answered.
bool ItemDetailView::askScriptConsent(const Item &item)
{
    if (m_askScriptConsent)
        return m_askScriptConsent(item);
    QMessageBox question(QMessageBox::Question, tr("Run Saved JavaScript?"),
                         tr("The saved page \"%1\" will run its own scripts on this computer. They stay offline and see "
                            "only this page's files. Allow them?")
                             .arg(item.title()),
                         QMessageBox::NoButton, window());
    question.addButton(tr("Don't Allow"), QMessageBox::RejectRole);
    QPushButton *allow = question.addButton(tr("Allow"), QMessageBox::AcceptRole);
    question.setDefaultButton(allow);
    question.exec();
    // exec() gives no meaningful standard result for custom buttons, so the clicked button is
    // compared. Anything but Allow counts as a refusal, including Escape, which stands for the
    // button with the reject role.
    return question.clickedButton() == allow;
}

void ItemDetailView::copyURL()
{
    if (m_item)
        QApplication::clipboard()->setText(m_item->url());
}

void ItemDetailView::exportItem(ItemExportKind kind)
{
    if (!m_item || !m_services.exportItem)
        return;
    // The export may outlast the view, so the coroutine gets a guarded pointer and checks it after
    // waiting.
    QPointer<ItemDetailView> self(this);
    // Everything is passed as a parameter and nothing captured. Parameters are copied into the
    // coroutine's frame, whereas the lambda object is a temporary that is gone after this
    // statement, and captures would be gone with it at the first suspension. The copies also keep
    // the item and the export function alive until the export ends.
    [](std::shared_ptr<Item> item, ItemExportKind kind, decltype(ItemDetailServices::exportItem) exporting,
       QPointer<ItemDetailView> self) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> running = exporting(item, kind);
        const std::optional<QString> failed = co_await std::move(running);
        if (!failed || !self)
            co_return;
        // The message has to be set before the flag, because raising the flag opens the alert,
        // which reads the message.
        self->m_model->setExportErrorMessage(*failed);
        self->m_model->setShowingExportError(true);
    }(m_item, kind, m_services.exportItem, self);
}

void ItemDetailView::exportWholeCrawl(CrawlExportFormat format)
{
    if (!m_item || !m_services.exportWholeCrawl)
        return;
    const std::optional<QString> session = m_item->crawlSessionID();
    if (!session)
        return;
    // The task is not waited for and nothing returns to this view, so no guarded pointer is needed
    // here.
    m_services.exportWholeCrawl(format, *session, m_item->title(), m_item->context());
}

void ItemDetailView::revealInFileManager()
{
    if (!m_item)
        return;
    // The lookup logs its own line when there is no folder.
    if (const auto folder = findItemDirectory(*m_item); folder && m_services.openFolder)
        m_services.openFolder(*folder);
}

QString ItemDetailView::deleteConfirmationMessage() const
{
    return tr("Are you sure you want to delete \"%1\"?").arg(m_item ? m_item->title() : QString());
}

void ItemDetailView::requestDelete()
{
    if (!m_item)
        return;
    // Asking again replaces an alert that is still open, so there is never a second one to
    // confirm. Deletion is deferred in case the old alert is still handling an event.
    if (m_deleteAlert)
        m_deleteAlert->deleteLater();
    m_deleteAlert = new QMessageBox(QMessageBox::Warning, tr("Delete Item"), deleteConfirmationMessage(),
                                    QMessageBox::NoButton, window());
    m_deleteAlert->setObjectName(QStringLiteral("deleteItemAlert"));
    m_deleteAlert->setAttribute(Qt::WA_DeleteOnClose);
    m_deleteAlert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton *confirm = m_deleteAlert->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("confirmDelete"));
    // Tied to this one button and not to the dialog finishing, so Cancel, Escape and closing the
    // window delete nothing.
    connect(confirm, &QPushButton::clicked, this, &ItemDetailView::deleteItem);
    // Returns at once, unlike the exec() used for script consent; the deletion happens later, in
    // the button's handler.
    m_deleteAlert->open();
}

void ItemDetailView::deleteItem()
{
    // Checked again because the alert does not block: the item may have been removed while the
    // question was open.
    if (!m_item || isShowingRemoved() || !m_services.deleteItems)
        return;
    m_services.deleteItems({m_item});
    // Switches to the removed page straight away if the item now counts as removed, without
    // waiting for the context to report a save.
    updateRemovedState();
}

void ItemDetailView::presentExportError()
{
    if (m_exportAlert)
        m_exportAlert->deleteLater();
    const std::optional<QString> message = m_model->exportErrorMessage();
    m_exportAlert = new QMessageBox(QMessageBox::Warning, tr("PDF Export Error"), message.value_or(QString()),
                                    QMessageBox::NoButton, window());
    m_exportAlert->setObjectName(QStringLiteral("exportErrorAlert"));
    m_exportAlert->setAttribute(Qt::WA_DeleteOnClose);
    m_exportAlert->addButton(tr("OK"), QMessageBox::RejectRole);
    // Lowers the flag once the alert is gone, so that the next failed export can raise it and open
    // an alert again.
    connect(m_exportAlert, &QMessageBox::finished, this, [this] { m_model->setShowingExportError(false); });
    m_exportAlert->open();
}

void ItemDetailView::presentInfoSheet(bool showing)
{
    // The model asks for the sheet to go, for example after its flag was cleared elsewhere. If the
    // user has already closed it, there is nothing left to do.
    if (!showing) {
        if (m_infoSheet)
            m_infoSheet->reject();
        return;
    }
    // Two cases end here. With a sheet already open the flag is right and stays raised. With no
    // sheet and no item to show, the flag is lowered again, or the model would go on claiming that
    // a sheet is open.
    if (m_infoSheet || !m_item || isShowingRemoved()) {
        if (!m_infoSheet)
            m_model->setShowingInfoView(false);
        return;
    }
    m_infoSheet = new ItemInfoView(m_item, m_services.timers, window());
    m_infoSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_infoSheet->setWindowModality(Qt::WindowModal);
    // However the sheet is closed, by the user, by setItem or through the model, the flag follows,
    // so it can be opened again.
    connect(m_infoSheet, &QDialog::finished, this, [this] { m_model->setShowingInfoView(false); });
    m_infoSheet->open();
}
