// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/ItemInfoView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemdetail/FlowLayout.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Presents an item's details as a scrolling dialog of titled cards. The constructor builds the
// cards from the item alone; when the dialog is shown, loadFileDetails reads the item's folder,
// keeps the results in members and has rebuild make the cards again with the added rows. rebuild
// replaces every card each time, so whatever must survive it, such as the copied mark, lives in a
// member and not in a widget. The helpers at the top tag their widgets with object names and
// properties, through which cardTitles and rowValue find them again.
QFont sized(QFont font, qreal points, QFont::Weight weight = QFont::Normal)
{
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QFont caption(const QWidget &widget)
{
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

void setSecondary(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    widget->setPalette(palette);
}

QLabel *symbol(const QString &role, QWidget *parent, int size = 12)
{
    auto *label = new QLabel(parent);
    label->setPixmap(AppIcons::icon(role).pixmap(size, size));
    return label;
}

// Powers of 1000 with one decimal, so 2500000 bytes read "2.5 MB" in an English locale.
QString formattedSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// A titled card around its content.
QFrame *infoCard(const QString &title, const QString &iconRole, const QColor &color, QWidget *parent, QVBoxLayout *&content)
{
    // The heading is also kept as a property, which cardTitles reads. The new card's inner layout
    // goes out through content; a caller that reuses one variable for several cards therefore adds
    // to the latest.
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("infoCard"));
    card->setProperty("cardTitle", title);
    card->setStyleSheet(QStringLiteral("#infoCard { background: palette(base); border: 1px solid palette(midlight);"
                                       " border-radius: 10px; }"));
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *column = new QVBoxLayout(card);
    column->setSpacing(12);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(card);
    QPixmap pixmap = AppIcons::icon(iconRole).pixmap(14, 14);
    // The card's colour marks its symbol.
    QPixmap tinted(pixmap.size());
    // pixmap.size() counts device pixels, so the copy needs the same ratio to draw at the same
    // scale: at ratio 2, a 28 px pixmap covers 14 logical pixels.
    tinted.setDevicePixelRatio(pixmap.devicePixelRatio());
    tinted.fill(Qt::transparent);
    {
        QPainter painter(&tinted);
        painter.drawPixmap(0, 0, pixmap);
        // SourceIn keeps the symbol's own transparency and replaces its colour, so the fill
        // colours the drawn shape and leaves the background clear. The block ends the painter
        // before the pixmap is used.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(tinted.rect(), color);
    }
    icon->setPixmap(tinted);
    head->addWidget(icon);
    auto *heading = new QLabel(title, card);
    heading->setFont(sized(card->font(), 14, QFont::DemiBold));
    head->addWidget(heading);
    head->addStretch();
    column->addLayout(head);
    content = new QVBoxLayout;
    content->setSpacing(12);
    column->addLayout(content);
    return card;
}

// One labelled value; the value can be selected.
QWidget *infoRow(const QString &label, const QString &value, const QString &iconRole, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("infoRow"));
    // rowValue finds the row by this property and then reads the child named infoValue, so both
    // must be kept together. statItem follows the same scheme.
    row->setProperty("rowLabel", label);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *icon = symbol(iconRole, row);
    icon->setFixedWidth(16);
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto *name = new QLabel(label, row);
    name->setFont(caption(*row));
    setSecondary(name);
    name->setFixedWidth(80);
    layout->addWidget(name, 0, Qt::AlignTop);
    auto *text = new QLabel(value, row);
    text->setObjectName(QStringLiteral("infoValue"));
    // Titles and addresses are data: without this a label would guess the format and could render
    // markup found in them.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(sized(row->font(), 12));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path or address without spaces must not widen the sheet; the tooltip holds it whole.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setMinimumWidth(0);
    text->setToolTip(value);
    layout->addWidget(text, 1, Qt::AlignTop);
    // The cards scroll; a row is never squeezed below its text.
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return row;
}

QWidget *formatIndicator(const QString &label, bool available, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(symbol(available ? QStringLiteral("done") : QStringLiteral("close"), row));
    auto *text = new QLabel(label, row);
    text->setFont(caption(*row));
    if (!available)
        setSecondary(text);
    layout->addWidget(text);
    return row;
}

QWidget *statItem(const QString &label, const QString &value, QWidget *parent)
{
    auto *item = new QWidget(parent);
    item->setObjectName(QStringLiteral("statItem"));
    item->setProperty("rowLabel", label);
    auto *column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *figure = new QLabel(value, item);
    figure->setObjectName(QStringLiteral("infoValue"));
    figure->setFont(sized(item->font(), 18, QFont::DemiBold));
    figure->setAlignment(Qt::AlignHCenter);
    column->addWidget(figure);
    auto *name = new QLabel(label, item);
    name->setFont(caption(*item));
    setSecondary(name);
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return item;
}

} // namespace

// Tells three cases apart: true when the start of the page names the library, false when it is
// readable and does not, and no value when the file cannot be opened, is empty or is not UTF-8.
// With no value, rebuild leaves out the Snapshot row and does not guess.
std::optional<bool> ItemInfoView::isCompressedSnapshot(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("snapshot.html")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The page may be many megabytes; the loader names its library near the top.
    const QByteArray head = file.read(snapshotProbeBytes);
    if (head.isEmpty())
        return std::nullopt;
    // Stateless treats these bytes as the whole input. Otherwise an unfinished last character
    // would be held back for a next call and not reported as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Must be a QString, not auto: decode returns a lazy object, and the conversion that sets the
    // error flag read below happens in this assignment.
    const QString text = decoder.decode(head);
    // A cut inside a multi-byte character counts as text that is not UTF-8.
    if (decoder.hasError())
        return std::nullopt;
    return text.contains(QLatin1String("fflate"));
}

// Sums up a capture in one line, checking the cases in order: images removed on purpose, nothing
// to save, some missing, all accounted for.
QString ItemInfoView::imageSummary(const CaptureImageStats &stats)
{
    if (stats.imagesRemoved)
        return tr("Removed at capture");
    // The larger of the two counts, not their sum, so an image counted under both is not reported
    // twice.
    const qint64 saved = std::max(stats.inlinedImages, stats.extractedImages);
    if (stats.pageImages == 0 && saved == 0)
        return tr("None on the page");
    qint64 expected = stats.pageImages;
    // When hidden elements were dropped, their images were not expected to be saved, so the total
    // is that of the visible ones. A visible count of 0 is not used, and the page's total stands.
    if (stats.hiddenElementsRemoved && stats.visibleImages > 0)
        expected = stats.visibleImages;
    qint64 missing = stats.emptyImages;
    // Images on hidden elements may be empty without being a loss, so their number is taken off
    // first. With 10 on the page, 6 visible and 5 empty, 4 are hidden and 5 - 4 = 1 is missing; if
    // 5 were saved, the line says 5 of 6 saved and 1 not downloaded. The floor of 0 covers more
    // hidden images than empty ones.
    if (stats.hiddenElementsRemoved)
        missing = std::max<qint64>(0, stats.emptyImages - std::max(0, stats.pageImages - stats.visibleImages));
    // tr fills in %n and picks the plural form by it; the two arg calls then fill %1 and %2.
    if (missing > 0)
        return tr("%1 of %2 saved \u00B7 %n could not be downloaded", nullptr, int(missing)).arg(saved).arg(expected);
    return tr("%1 of %2 saved").arg(saved).arg(expected);
}

QString ItemInfoView::collectionDisplayName(const QString &path)
{
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return QFileInfo(path).fileName();
    return pieces.at(pieces.size() - 2) + QStringLiteral(" \u203A ") + pieces.last();
}

ItemInfoView::ItemInfoView(std::shared_ptr<Item> item, SingleShotTimer::Factory timers, QWidget *parent)
    : QDialog(parent), m_item(std::move(item)), m_timers(std::move(timers))
{
    setObjectName(QStringLiteral("itemInfoView"));
    setWindowTitle(tr("Item Information"));
    setFixedSize(550, 650);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget(this);
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Window);
    auto *headerRow = new QHBoxLayout(header);
    // An invisible twin of "Done" keeps the title in the middle.
    auto *balance = new QPushButton(tr("Done"), header);
    balance->setEnabled(false);
    balance->setFlat(true);
    // Made transparent, not hidden: a hidden widget would give up its place in the row and the
    // title would move off centre.
    auto *hidden = new QGraphicsOpacityEffect(balance);
    hidden->setOpacity(0);
    balance->setGraphicsEffect(hidden);
    headerRow->addWidget(balance);
    headerRow->addStretch();
    auto *title = new QLabel(tr("Item Information"), header);
    title->setFont(sized(title->font(), title->font().pointSizeF(), QFont::Medium));
    headerRow->addWidget(title);
    headerRow->addStretch();
    auto *done = new QPushButton(tr("Done"), header);
    done->setObjectName(QStringLiteral("infoDone"));
    // Push buttons in a dialog are auto-default, which would let Enter press this one.
    done->setAutoDefault(false);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    headerRow->addWidget(done);
    column->addWidget(header);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A bar that is always there keeps the cards' width the same when a rebuild changes their
    // height.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cards = new QWidget(scroll);
    m_cardColumn = new QVBoxLayout(m_cards);
    m_cardColumn->setSpacing(16);
    // The layout is already set on m_cards, as QScrollArea asks. From here the scroll area owns
    // the widget.
    scroll->setWidget(m_cards);
    column->addWidget(scroll, 1);
    // Nothing has been read from disk yet, so this first build has no Location, Snapshot or Images
    // row.
    rebuild();
}

ItemInfoView::~ItemInfoView() = default;

// Spontaneous events come from the window system, for instance on restoring a minimized window;
// they are skipped, so the folder is read when the program shows the dialog.
void ItemInfoView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        loadFileDetails();
}

// Without an item or a folder it returns early and the cards built before stay. Otherwise all
// three results are stored before rebuild, which reads them from the members.
void ItemInfoView::loadFileDetails()
{
    if (!m_item)
        return;
    const std::optional<QString> folder = FileStructureManager::shared().itemDirectory(*m_item);
    if (!folder)
        return;
    m_fileLocation = *folder;
    m_captureStats = CaptureImageStats::read(*folder);
    m_snapshotIsCompressed = isCompressedSnapshot(*folder);
    rebuild();
}

void ItemInfoView::rebuild()
{
    // Takes each entry out of the column and deletes both its widget and the layout item, which
    // does not own the widget. The stretch at the end has no widget, and deleting null does
    // nothing.
    while (QLayoutItem *old = m_cardColumn->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    // The button went with its card, so the pointer is cleared here; setCopied, which a timer may
    // still call, checks it.
    m_copy = nullptr;
    if (!m_item)
        return;
    const Item &item = *m_item;
    QVBoxLayout *content = nullptr;

    // Each infoCard call points content at the new card, so the rows that follow go into that one.
    // The card must be made before its rows.
    m_cardColumn->addWidget(infoCard(tr("Overview"), QStringLiteral("document"), QColor(Qt::blue), m_cards, content));
    // Rows are created under m_cards, but adding them to the card's layout makes them the card's
    // children, so deleting the card later deletes them too.
    content->addWidget(infoRow(tr("Title"), item.title(), QStringLiteral("title"), m_cards));
    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(infoRow(tr("URL"), item.url(), QStringLiteral("link"), m_cards), 1);
    m_copy = new QToolButton(m_cards);
    m_copy->setObjectName(QStringLiteral("infoCopyURL"));
    m_copy->setAutoRaise(true);
    m_copy->setToolTip(tr("Copy URL"));
    connect(m_copy, &QToolButton::clicked, this, &ItemInfoView::copyURL);
    // Gives the new button its icon and carries over a copied mark that is still showing.
    setCopied(m_copied);
    urlRow->addWidget(m_copy, 0, Qt::AlignTop);
    content->addLayout(urlRow);
    content->addWidget(infoRow(tr("Domain"), item.domain(), QStringLiteral("wireless"), m_cards));
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(infoRow(tr("Status"), item.isRead() ? tr("Read") : tr("Unread"),
                                 item.isRead() ? QStringLiteral("done") : QStringLiteral("unread"), m_cards),
                         1);
    if (item.isFavorite())
        statusRow->addWidget(symbol(QStringLiteral("favorite"), m_cards));
    if (item.isPinned())
        statusRow->addWidget(symbol(QStringLiteral("bookmark"), m_cards));
    content->addLayout(statusRow);

    m_cardColumn->addWidget(infoCard(tr("Timeline"), QStringLiteral("calendar"), QColor(Qt::darkGreen), m_cards, content));
    content->addWidget(infoRow(tr("Captured"), QLocale().toString(item.capturedAt().toLocalTime(), QLocale::ShortFormat),
                               QStringLiteral("recent"), m_cards));

    m_cardColumn->addWidget(infoCard(tr("Storage & Technical"), QStringLiteral("export-warc"), QColor(255, 140, 0), m_cards, content));
    content->addWidget(infoRow(tr("File Size"), formattedSize(item.sizeBytes()), QStringLiteral("document"), m_cards));
    content->addWidget(infoRow(tr("UUID"), item.uuid(), QStringLiteral("title"), m_cards));
    if (!m_fileLocation.isEmpty())
        content->addWidget(infoRow(tr("Location"), m_fileLocation, QStringLiteral("folder"), m_cards));
    // Tests whether there is an answer, not what it is: a stored false passes and gives "Plain
    // HTML".
    if (m_snapshotIsCompressed) {
        content->addWidget(infoRow(tr("Snapshot"),
                                   *m_snapshotIsCompressed ? tr("Self-extracting archive (compressed)") : tr("Plain HTML"),
                                   QStringLiteral("stack"), m_cards));
    }
    if (m_captureStats)
        content->addWidget(infoRow(tr("Images"), imageSummary(*m_captureStats), QStringLiteral("photo"), m_cards));
    auto *formats = new QHBoxLayout;
    formats->setSpacing(16);
    formats->setContentsMargins(0, 4, 0, 0);
    formats->addStretch();
    formats->addWidget(formatIndicator(tr("HTML"), item.hasHtmlFormat(), m_cards));
    formats->addWidget(formatIndicator(tr("Markdown"), item.hasMarkdownFormat(), m_cards));
    formats->addStretch();
    content->addLayout(formats);

    if (!item.tags().isEmpty()) {
        m_cardColumn->addWidget(infoCard(tr("Tags"), QStringLiteral("tag"), QColor(128, 0, 128), m_cards, content));
        auto *chips = new QWidget(m_cards);
        auto *flow = new FlowLayout(8, chips);
        for (const QString &tag : item.tags()) {
            auto *chip = new QLabel(tag, chips);
            chip->setObjectName(QStringLiteral("infoTag"));
            chip->setTextFormat(Qt::PlainText);
            chip->setFont(caption(*chips));
            chip->setStyleSheet(QStringLiteral("#infoTag { background: palette(base); border: 1px solid palette(mid);"
                                               " border-radius: 8px; padding: 5px 10px; }"));
            flow->addWidget(chip);
        }
        content->addWidget(chips);
    }

    if (!item.collections().isEmpty()) {
        m_cardColumn->addWidget(infoCard(tr("Located In"), QStringLiteral("folder"), QColor(75, 0, 130), m_cards, content));
        content->setSpacing(8);
        for (const QString &path : item.collections()) {
            auto *row = new QHBoxLayout;
            row->addWidget(symbol(QStringLiteral("folder"), m_cards));
            auto *name = new QLabel(collectionDisplayName(path), m_cards);
            name->setObjectName(QStringLiteral("collectionName"));
            name->setTextFormat(Qt::PlainText);
            name->setFont(sized(name->font(), 12));
            row->addWidget(name);
            row->addStretch();
            content->addLayout(row);
        }
    }

    // Looks the folder up itself and does not use m_fileLocation, which is still empty during the
    // constructor's build, so this card can appear then too.
    if (const std::optional<QString> folder = FileStructureManager::shared().itemDirectory(item)) {
        m_cardColumn->addWidget(infoCard(tr("Statistics"), QStringLiteral("sort"), QColor(0, 128, 128), m_cards, content));
        auto *figures = new QHBoxLayout;
        figures->setSpacing(20);
        figures->addWidget(statItem(tr("Total Size"), formattedSize(item.sizeBytes()), m_cards));
        const QDir dir(*folder);
        // Counts the folder's direct entries, subfolders included, without descending into them. A
        // folder that does not exist gives a dash, so it is not mistaken for an empty one with 0.
        const QString files = dir.exists()
                                  ? QLocale().toString(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size())
                                  : QStringLiteral("\u2014");
        figures->addWidget(statItem(tr("Files"), files, m_cards));
        content->addLayout(figures);
    }
    // Takes up spare height, so a few short cards stay at the top and are not spread out.
    m_cardColumn->addStretch();
}

void ItemInfoView::copyURL()
{
    if (!m_item)
        return;
    QApplication::clipboard()->setText(m_item->url());
    setCopied(true);
    // Each copy clears the mark 2 s after itself; a later copy does not extend an earlier one.
    auto timer = m_timers();
    timer->start(std::chrono::milliseconds(2000), [this] { setCopied(false); });
    // Kept in a member because the local pointer ends with this function, before the 2 s are over.
    m_copyTimers.push_back(std::move(timer));
}

QStringList ItemInfoView::cardTitles() const
{
    QStringList titles;
    for (const QFrame *card : m_cards->findChildren<QFrame *>(QStringLiteral("infoCard")))
        titles << card->property("cardTitle").toString();
    return titles;
}

// Compares with the label as displayed, so a caller must pass the translated text. The first match
// that holds an infoValue label wins; no value means there is no such row, which differs from a
// row with empty text.
std::optional<QString> ItemInfoView::rowValue(const QString &label) const
{
    for (const QWidget *row : m_cards->findChildren<QWidget *>()) {
        if (row->property("rowLabel").toString() != label)
            continue;
        if (const auto *value = row->findChild<QLabel *>(QStringLiteral("infoValue")))
            return value->text();
    }
    return std::nullopt;
}

// Records the state even when there is no button, so the next rebuild can apply it.
void ItemInfoView::setCopied(bool copied)
{
    m_copied = copied;
    if (!m_copy)
        return;
    m_copy->setIcon(AppIcons::icon(copied ? QStringLiteral("checkmark") : QStringLiteral("duplicate")));
    m_copy->setProperty("symbol", copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"));
}
