// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionRow.h"
#include "Pellorin/ui/quickcapture/compact/SectionHeader.h"
#include "Pellorin/ui/quickcapture/compact/StatusCard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// An empty search matches every name, so the full lists show until something is typed. Otherwise
// the text may stand anywhere in the name and case is ignored: "read" finds both "Reading List"
// and "Spreadsheets". The search is not trimmed, so spaces in it count.
bool matches(const QString &name, const QString &search)
{
    return search.isEmpty() || name.contains(search, Qt::CaseInsensitive);
}

} // namespace

// The two lists are taken over as they stand and kept for the life of the sheet. The selections
// are not copied: they stay with the caller and are reached through the bindings, so whatever
// those functions capture must outlive the sheet.
CollectionSelectionView::CollectionSelectionView(QList<std::shared_ptr<Collection>> collections,
    QList<std::shared_ptr<SmartCollection>> smartCollections, SelectionBinding selectedCollections,
    SelectionBinding selectedSmartCollections, std::function<void()> onDismiss, QWidget *parent)
    : QDialog(parent)
    , m_collections(std::move(collections))
    , m_smartCollections(std::move(smartCollections))
    , m_selectedCollections(std::move(selectedCollections))
    , m_selectedSmartCollections(std::move(selectedSmartCollections))
    , m_onDismiss(std::move(onDismiss))
{
    setObjectName(QStringLiteral("collectionSelection"));
    setWindowTitle(tr("Select Collections"));
    resize(380, 560);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *searchArea = new QWidget(this);
    auto *searchMargins = new QVBoxLayout(searchArea);
    searchMargins->setContentsMargins(16, 16, 16, 12);
    auto *searchBar = new QFrame(searchArea);
    searchBar->setObjectName(QStringLiteral("searchBar"));
    // The "#searchBar" selector needs the object name set above. Without a selector the style
    // would also reach the icon, field and button inside the frame.
    searchBar->setStyleSheet(QStringLiteral("#searchBar { background: palette(alternate-base); border-radius: 8px; }"));
    auto *searchRow = new QHBoxLayout(searchBar);
    searchRow->setContentsMargins(12, 8, 12, 8);
    auto *magnifier = new QLabel(searchBar);
    magnifier->setPixmap(
        StatusCard::tinted(AppIcons::icon(QStringLiteral("search")), 16, palette().color(QPalette::PlaceholderText)));
    searchRow->addWidget(magnifier);
    m_search = new QLineEdit(searchBar);
    m_search->setPlaceholderText(tr("Search collections..."));
    m_search->setFrame(false);
    m_search->setStyleSheet(QStringLiteral("background: transparent;"));
    searchRow->addWidget(m_search, 1);
    m_clear = new QPushButton(AppIcons::icon(QStringLiteral("clear-text")), tr("Clear"), searchBar);
    m_clear->setFlat(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them. Clear and Cancel opt out, which leaves Enter to "Done".
    m_clear->setAutoDefault(false);
    m_clear->hide();
    searchRow->addWidget(m_clear);
    searchMargins->addWidget(searchBar);
    layout->addWidget(searchArea);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget(scroll);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(16, 12, 16, 12);
    m_listLayout->setSpacing(16);
    scroll->setWidget(m_list);
    layout->addWidget(scroll, 1);

    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(16, 10, 16, 12);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAutoDefault(false);
    m_done = new QPushButton(tr("Done"), this);
    QFont semibold = m_done->font();
    semibold.setWeight(QFont::DemiBold);
    m_done->setFont(semibold);
    m_done->setDefault(true);
    toolbar->addWidget(m_cancel);
    toolbar->addStretch();
    toolbar->addWidget(m_done);
    layout->addLayout(toolbar);

    // Typing rebuilds the list at once, without queueing: the sender is the search field, which
    // lies outside the list and survives the rebuild. Clear only empties the field and so comes
    // through here too.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        rebuild();
    });
    connect(m_clear, &QPushButton::clicked, m_search, &QLineEdit::clear);
    for (QPushButton *button : { m_cancel, m_done })
        connect(button, &QPushButton::clicked, this, [this] {
            // Looked up at the click and not at construction, so an action given later through
            // setDismissAction() takes effect. With no action set the buttons do nothing.
            if (m_onDismiss)
                m_onDismiss();
        });
    rebuild();
}

// "Work/Notes" gives "Notes", and a path without "/" gives itself. The split yields at least one
// piece even for an empty path, so last() has something to return.
QString CollectionSelectionView::displayName(const QString &path)
{
    return path.split(QLatin1Char('/')).last();
}

// Searches the shown name and not the whole path: "work" does not find "Work/Notes".
QList<std::shared_ptr<Collection>> CollectionSelectionView::filteredCollections() const
{
    QList<std::shared_ptr<Collection>> shown;
    for (const auto &collection : m_collections)
        if (matches(displayName(collection->path()), m_search->text()))
            shown.append(collection);
    return shown;
}

QList<std::shared_ptr<SmartCollection>> CollectionSelectionView::filteredSmartCollections() const
{
    QList<std::shared_ptr<SmartCollection>> shown;
    for (const auto &collection : m_smartCollections)
        if (matches(collection->name(), m_search->text()))
            shown.append(collection);
    return shown;
}

// Works on a copy of the caller's set and hands the whole set back. remove() tells whether the key
// was there: with {a, b}, key b gives {a}, and a second call with b gives {a, b} again. Keys are
// paths for collections and ids for smart collections.
void CollectionSelectionView::toggle(SelectionBinding &binding, const QString &key)
{
    QSet<QString> selection = binding.get();
    if (!selection.remove(key))
        selection.insert(key);
    binding.set(selection);
    // After this turn: the row that was pressed is still handling its click.
    QMetaObject::invokeMethod(this, &CollectionSelectionView::rebuild, Qt::QueuedConnection);
}

// Throws the whole list away and builds it anew from the search text, the two section flags and
// the caller's selections. Nothing worth keeping may live in the list's widgets. Call it queued
// from a signal of a row or header, as these are replaced here.
void CollectionSelectionView::rebuild()
{
    // A layout item does not own its widget, so both have to go. The stretch at the end has no
    // widget, hence the test. Deleting a section takes its header and rows along as children.
    while (QLayoutItem *item = m_listLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // The old widgets live on until the event loop deletes them, so the accessors must let go of
    // them now.
    m_collectionsHeader = nullptr;
    m_smartHeader = nullptr;
    m_collectionRows.clear();
    m_smartRows.clear();
    m_emptyState = nullptr;

    const auto collections = filteredCollections();
    const auto smartCollections = filteredSmartCollections();
    // `showing` is one of the two member flags, so the reference held by the connection stays
    // valid as long as the sheet. The header is made for a folded section as well, since it is the
    // way to open it again.
    const auto block = [this](const QString &title, int count, bool &showing) {
        auto *section = new QWidget(m_list);
        auto *column = new QVBoxLayout(section);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto *header = new SectionHeader(title, count, showing, section);
        connect(header, &SectionHeader::expandedChanged, this, [this, &showing](bool expanded) {
            showing = expanded;
            QMetaObject::invokeMethod(this, &CollectionSelectionView::rebuild, Qt::QueuedConnection);
        });
        column->addWidget(header);
        auto *rows = new QVBoxLayout;
        rows->setSpacing(8);
        column->addLayout(rows);
        m_listLayout->addWidget(section);
        return std::pair { header, rows };
    };

    // A section with no match is left out, header included. A folded one keeps its header with the
    // count, but gets no rows.
    if (!collections.isEmpty()) {
        auto [header, rows] = block(tr("Collections"), int(collections.size()), m_showingCollections);
        m_collectionsHeader = header;
        if (m_showingCollections) {
            const QSet<QString> selected = m_selectedCollections.get();
            for (const auto &collection : collections) {
                const QString path = collection->path();
                // The row's action carries the path by value, because it runs long after this
                // loop. Selection goes by path, so "Work/Notes" and "Home/Notes" both read "Notes"
                // yet are chosen separately.
                auto *row = new CollectionRow(displayName(path), 0, selected.contains(path), std::nullopt,
                    [this, path] { toggle(m_selectedCollections, path); });
                rows->addWidget(row);
                m_collectionRows.append(row);
            }
        }
    }
    if (!smartCollections.isEmpty()) {
        auto [header, rows] = block(tr("Smart Collections"), int(smartCollections.size()), m_showingSmartCollections);
        m_smartHeader = header;
        if (m_showingSmartCollections) {
            const QSet<QString> selected = m_selectedSmartCollections.get();
            for (const auto &collection : smartCollections) {
                const QString id = collection->id();
                const QString color = collection->color();
                // An empty colour text is passed on as no colour, which makes the row fall back to
                // its default.
                auto *row = new SmartCollectionRow(collection->name(), int(collection->explicitItems().size()),
                    selected.contains(id), color.isEmpty() ? std::nullopt : std::optional(color),
                    [this, id] { toggle(m_selectedSmartCollections, id); });
                rows->addWidget(row);
                m_smartRows.append(row);
            }
        }
    }
    // Tests the filtered lists and not the rows, so folding both sections does not bring up this
    // notice.
    if (collections.isEmpty() && smartCollections.isEmpty()) {
        m_emptyState = new QWidget(m_list);
        m_emptyState->setObjectName(QStringLiteral("emptyState"));
        auto *column = new QVBoxLayout(m_emptyState);
        column->setSpacing(16);
        column->setContentsMargins(16, 16, 16, 16);
        auto *symbol = new QLabel(m_emptyState);
        symbol->setPixmap(StatusCard::tinted(
            AppIcons::icon(QStringLiteral("question")), 32, palette().color(QPalette::PlaceholderText)));
        column->addWidget(symbol, 0, Qt::AlignHCenter);
        column->addWidget(StatusCard::headlineLabel(tr("No Collections Found"), m_emptyState));
        QLabel *hint = StatusCard::captionLabel(m_emptyState);
        hint->setText(tr("Try adjusting your search terms or create new collections."));
        column->addWidget(hint);
        m_listLayout->addWidget(m_emptyState);
    }
    // Takes up the spare height, which keeps a short list at the top of the scroll area.
    m_listLayout->addStretch();
}
