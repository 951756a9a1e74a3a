// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/ItemHeaderView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppearanceSettings.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemdetail/PageStatusIndicator.h"
#include "Pellorin/ui/itemdetail/TagChips.h"
#include "Pellorin/ui/itemdetail/TagEditorView.h"
#include "Pellorin/viewer/views/CenteredClusterLayout.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ViewerModeControls.h"
#include "platform/core/Settings.h"
#include "platform/core/WebURL.h"
#include "platform/objectstore/ModelContext.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// Shows one item's address, viewer controls, tags and size in a row, and handles copying and
// opening the address. setItem is the way in: it stores the item, moves the change watch to it,
// passes it to the child controls and refills the fields. refreshFields runs again when the
// watched item's address, tags or size changes, or when the file size setting does, so what is
// shown is derived from m_item and not edited in place. ElidingButton keeps the whole address
// beside the shortened text it displays.
constexpr std::chrono::milliseconds badgeDuration{2000};
// Both the width the tag row is built for and the maximum width it may take, so the two stay
// equal.
constexpr int tagRowWidth = 200;
constexpr int tagRowChips = 3;

QFont caption(const QWidget &widget)
{
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

// Sets WindowText for labels and ButtonText for buttons, because the size label and the address
// button share this helper.
void setSecondary(QWidget *widget)
{
    QPalette palette = widget->palette();
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    palette.setColor(QPalette::WindowText, secondary);
    palette.setColor(QPalette::ButtonText, secondary);
    widget->setPalette(palette);
}

QToolButton *iconButton(const QString &role, const QString &symbol, const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(AppIcons::icon(role));
    button->setIconSize(QSize(13, 13));
    button->setProperty("symbol", symbol);
    button->setToolTip(help);
    return button;
}

} // namespace

// --- ElidingButton ---

ElidingButton::ElidingButton(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; text-align: left; }"));
}

// The text is stored before updateGeometry because sizeHint measures m_fullText. elide is called
// directly too: a new text that leaves the width unchanged brings no resize event to redo the cut.
void ElidingButton::setFullText(const QString &text)
{
    m_fullText = text;
    // An address reads in its own direction whatever the program's language:
    // its slashes and dots stay where the address has them.
    setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    updateGeometry();
    elide();
}

// Measures the whole text, not the shortened one, so a squeezed button still asks for its full
// width and can grow back. The 4 pixels are those elide takes off: a 100 px address asks for 104,
// and at that width has its 100 px again and is shown uncut.
QSize ElidingButton::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(m_fullText) + 4, QPushButton::sizeHint().height());
}

void ElidingButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // Cuts afresh from m_fullText, so widening brings text back. The wanted width stays the same,
    // since sizeHint does not measure the shown text.
    elide();
}

// Shortens first and escapes afterwards, so the cut is measured on what the reader sees and cannot
// split a doubled ampersand: "a?b&c" is set as "a?b&&c" between two isolate characters. text() is
// therefore not the address; use fullText() for that. A width under 4 px counts as 0, not as a
// negative one.
void ElidingButton::elide()
{
    // An address is data: "&" in it stays text.
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, std::max(0, width() - 4));
    // Set apart in its own first-strong direction: the style lays the label
    // out in the window's, which would put a trailing "?" of an address
    // before its "https" in a right-to-left language.
    setText(QChar(0x2068) + QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")) + QChar(0x2069));
}

// --- ItemHeaderView ---

QString ItemHeaderView::sizeText(qint64 bytes)
{
    // Counts in powers of 1000 with one decimal: 1500000 bytes read "1.5 MB" in an English locale.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

ItemHeaderView::ItemHeaderView(std::shared_ptr<Item> item, ItemDetailViewModel *model, ReaderNavigationState *navState,
                               ItemDetailServices services, QWidget *parent)
    : QWidget(parent), m_model(model), m_services(std::move(services))
{
    setObjectName(QStringLiteral("itemHeader"));
    auto *row = new CenteredClusterLayout(12, this);
    row->setContentsMargins(12, 3, 12, 3);

    auto *address = new QWidget(this);
    address->setObjectName(QStringLiteral("addressCluster"));
    auto *addressRow = new QHBoxLayout(address);
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressRow->setSpacing(6);
    m_open = iconButton(QStringLiteral("open-in-browser"), QStringLiteral("safari"), tr("Open in browser"), address);
    m_open->setObjectName(QStringLiteral("openInBrowser"));
    connect(m_open, &QToolButton::clicked, this, &ItemHeaderView::openInBrowser);
    addressRow->addWidget(m_open);
    m_address = new ElidingButton(address);
    m_address->setObjectName(QStringLiteral("copyLink"));
    m_address->setToolTip(tr("Copy link"));
    m_address->setFont(caption(*m_address));
    setSecondary(m_address);
    connect(m_address, &QPushButton::clicked, this, &ItemHeaderView::copyLink);
    addressRow->addWidget(m_address, 1);
    // The badge lies over the start of the address while it shows.
    m_badge = new QLabel(tr("Link copied!"), m_address);
    m_badge->setObjectName(QStringLiteral("linkCopiedBadge"));
    QFont badgeFont = caption(*m_badge);
    badgeFont.setPointSizeF(badgeFont.pointSizeF() * 0.9);
    m_badge->setFont(badgeFont);
    m_badge->setStyleSheet(QStringLiteral("background: #34c759; color: white; border-radius: 4px; padding: 2px 8px;"));
    // The badge is in no layout, so its size and place are set by hand and it takes no room from
    // the address.
    m_badge->adjustSize();
    m_badge->move(0, 0);
    m_badge->hide();
    row->addWidget(address);

    m_controls = new ViewerModeControls(model, navState, this);
    m_controls->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_controls);

    m_status = new QWidget(this);
    m_status->setObjectName(QStringLiteral("statusCluster"));
    m_statusRow = new QHBoxLayout(m_status);
    m_statusRow->setContentsMargins(0, 0, 0, 0);
    m_statusRow->setSpacing(8);
    if (navState) {
        // Starts without an item; setItem at the end of the constructor supplies it. m_services is
        // passed because the services argument has already been moved from.
        m_pageStatus = new PageStatusIndicator(nullptr, model, navState, m_services, m_status);
        m_statusRow->addWidget(m_pageStatus);
    }
    m_tagButton = iconButton(QStringLiteral("tag"), QStringLiteral("tag"), tr("Edit tags"), m_status);
    m_tagButton->setObjectName(QStringLiteral("editTags"));
    connect(m_tagButton, &QToolButton::clicked, this, [this] { setShowingTagEditor(true); });
    m_statusRow->addWidget(m_tagButton);
    m_infoButton = iconButton(QStringLiteral("info"), QStringLiteral("info.circle"), QString(), m_status);
    m_infoButton->setObjectName(QStringLiteral("showInfo"));
    connect(m_infoButton, &QToolButton::clicked, this, [this] {
        // m_model is a QPointer, so a click after the model is destroyed does nothing.
        if (m_model)
            m_model->setShowingInfoView(true);
    });
    m_statusRow->addWidget(m_infoButton);
    m_size = new QLabel(m_status);
    m_size->setObjectName(QStringLiteral("itemSize"));
    m_size->setFont(caption(*m_size));
    setSecondary(m_size);
    m_statusRow->addWidget(m_size);
    row->addWidget(m_status);

    // Other keys are ignored, so they do not rebuild the tag row.
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppearanceSettings::showFileSizesInHeader.name))
            refreshFields();
    });
    // Comes last because it writes to the address, controls, page status, tag row and size label,
    // which must exist by then.
    setItem(std::move(item));
}

ItemHeaderView::~ItemHeaderView()
{
    // QObject would break the connection too, but after this class's members are gone; a change
    // signalled in between would run refreshFields on them.
    disconnect(m_itemWatch);
}

// With a null item the old watch is dropped, the address is emptied, the tag row is removed and
// the size is hidden.
void ItemHeaderView::setItem(std::shared_ptr<Item> item)
{
    m_item = std::move(item);
    watchItem();
    // Suspended just for the switch, so going from one item to another is not animated while later
    // changes can be.
    m_controls->setAnimationsSuspended(true);
    m_controls->setItem(m_item);
    m_controls->setAnimationsSuspended(false);
    if (m_pageStatus)
        m_pageStatus->setItem(m_item);
    refreshFields();
}

// Drops the previous item's watch first, so at most one is held. An item without a context gets
// none, and its fields then stay as they are until the next setItem.
void ItemHeaderView::watchItem()
{
    disconnect(m_itemWatch);
    if (!m_item || !m_item->context())
        return;
    // A plain pointer, used just to compare identity: capturing the shared_ptr would let the
    // connection keep the item alive.
    ModelObject *watched = m_item.get();
    m_itemWatch = connect(m_item->context(), &ModelContext::objectChanged, this,
                          [this, watched](ModelObject *object, const QString &property) {
                              if (object == watched
                                  && (property == QLatin1String("url") || property == QLatin1String("tags")
                                      || property == QLatin1String("sizeBytes")))
                                  refreshFields();
                          });
}

void ItemHeaderView::refreshFields()
{
    m_address->setFullText(m_item ? m_item->url() : QString());
    rebuildTags();
    m_size->setText(m_item ? sizeText(m_item->sizeBytes()) : QString());
    m_size->setVisible(m_item && AppearanceSettings::read(Settings::shared(), AppearanceSettings::showFileSizesInHeader));
    m_status->updateGeometry();
}

void ItemHeaderView::rebuildTags()
{
    // Deleting the row also takes it out of the layout, so the position looked up below is already
    // the right one.
    delete m_tags;
    m_tags = nullptr;
    const QStringList tags = m_item ? m_item->tags() : QStringList();
    if (tags.isEmpty())
        return;
    m_tags = new ResponsiveTagView(tags, tagRowWidth, [this] { setShowingTagEditor(true); }, tagRowChips, m_status);
    m_tags->setMaximumWidth(tagRowWidth);
    // Placed by the tag button's current index, which puts the row just before it whether or not a
    // page status comes first.
    m_statusRow->insertWidget(m_statusRow->indexOf(m_tagButton), m_tags);
}

void ItemHeaderView::copyLink()
{
    if (!m_item)
        return;
    QApplication::clipboard()->setText(m_item->url());
    setShowCopiedMessage(true);
    // Each copy hides the badge 2 s after itself; a later copy does not put the earlier reset off.
    auto timer = m_services.timers ? m_services.timers() : SingleShotTimer::make();
    // With copies at 0 s and 1.5 s the badge goes at 2 s, and the reset at 3.5 s finds it already
    // hidden.
    timer->start(badgeDuration, [this] { setShowCopiedMessage(false); });
    m_badgeTimers.push_back(std::move(timer));
    // Drops the timers that have run out, so repeated copying does not pile them up; the one just
    // started is still active and stays.
    std::erase_if(m_badgeTimers, [](const auto &t) { return !t->isActive(); });
}

void ItemHeaderView::setShowCopiedMessage(bool show)
{
    m_showCopiedMessage = show;
    m_badge->adjustSize();
    m_badge->setVisible(show);
    if (show)
        m_badge->raise();
}

void ItemHeaderView::openInBrowser()
{
    if (!m_item)
        return;
    // The address comes from the item's sidecar or sync: only a web address
    // with a host goes to the browser.
    const auto url = WebURL::parse(m_item->url());
    if (url && m_services.openURL)
        m_services.openURL(*url);
}

// Asking to show an editor that is already open, or to show one without an item, does nothing.
void ItemHeaderView::setShowingTagEditor(bool showing)
{
    if (!showing) {
        if (m_tagEditor)
            m_tagEditor->reject();
        return;
    }
    if (m_tagEditor || !m_item)
        return;
    m_tagEditor = new TagEditorView(m_item, window());
    // The editor is deleted once closed, which turns the QPointer m_tagEditor null and lets the
    // next request open a new one.
    m_tagEditor->setAttribute(Qt::WA_DeleteOnClose);
    m_tagEditor->setWindowModality(Qt::WindowModal);
    // open() returns at once and runs no nested event loop, so the click that led here is over
    // before edited tags make rebuildTags delete the row.
    m_tagEditor->open();
}
