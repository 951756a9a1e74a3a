// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/TagEditorView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/TagList.h"
#include "Pellorin/ui/itemdetail/FlowLayout.h"
#include "Pellorin/ui/itemdetail/TagChips.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/StoredRow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// Keeps the edited tags in m_currentTags, apart from the item. Each showing of the dialog refills
// that list from the item and then reads the library's tags for suggestions. Typing, clicking a
// suggestion or removing a chip changes only the list and then calls rebuildCurrent, which remakes
// the chips and updates which suggestions can be clicked. saveTags carries the list back to the
// item, the store and the metadata file, in that order.
QString canonical(const QString &tag)
{
    return tag.normalized(QString::NormalizationForm_C);
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Medium);
    label->setFont(font);
    return label;
}

// Makes a label at 85 % of the normal size in the placeholder colour; QLabel draws its text with
// the WindowText role, so that is the role replaced.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

} // namespace

// Duplicates are found by canonical form, but the result keeps the spelling met first: "é" as one
// code point and as "e" plus a combining accent count as one tag. No two entries share a form, so
// the sort has no ties.
QStringList TagEditorView::suggestions(const QStringList &libraryTags, const QStringList &current)
{
    QSet<QString> seen;
    QList<std::pair<std::vector<char32_t>, QString>> remaining;
    for (const QString &tag : libraryTags) {
        const QString form = canonical(tag);
        if (seen.contains(form) || TagList::contains(current, tag))
            continue;
        seen.insert(form);
        // In UTF-16, U+1F600 starts with the unit 0xD83D, which is below 0xFF21; as a code point,
        // 0x1F600 is above it. Expanding the form makes the comparison see the second order.
        const QList<uint> scalars = form.toUcs4();
        remaining.append({std::vector<char32_t>(scalars.cbegin(), scalars.cend()), tag});
    }
    // Code points, not UTF-16 units: a tag beyond the basic plane sorts after
    // one in the upper part of it.
    std::sort(remaining.begin(), remaining.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList result;
    for (const auto &entry : std::as_const(remaining)) {
        // The cut comes after the sort, so these are the first ten of the whole library in order,
        // not the first ten read.
        if (result.size() == maxSuggestions)
            break;
        result.append(entry.second);
    }
    return result;
}

TagEditorView::TagEditorView(std::shared_ptr<Item> item, QWidget *parent) : QDialog(parent), m_item(std::move(item))
{
    setObjectName(QStringLiteral("tagEditor"));
    setWindowTitle(tr("Edit Tags"));
    setFixedSize(500, 400);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget(this);
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Window);
    auto *headerRow = new QHBoxLayout(header);
    m_cancel = new QPushButton(tr("Cancel"), header);
    m_cancel->setObjectName(QStringLiteral("tagEditorCancel"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the input
    // would then also press one of them. Every button here turns this off, so that Enter only adds
    // the tag.
    m_cancel->setAutoDefault(false);
    headerRow->addWidget(m_cancel);
    headerRow->addStretch();
    headerRow->addWidget(heading(tr("Edit Tags"), header));
    headerRow->addStretch();
    m_save = new QPushButton(tr("Save"), header);
    m_save->setObjectName(QStringLiteral("tagEditorSave"));
    m_save->setAutoDefault(false);
    headerRow->addWidget(m_save);
    column->addWidget(header);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A bar that is always there keeps the width for the chips the same when the content grows
    // past the viewport.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *body = new QWidget(scroll);
    auto *sections = new QVBoxLayout(body);
    sections->setSpacing(20);

    auto *addCard = new QFrame(body);
    addCard->setObjectName(QStringLiteral("addTagCard"));
    addCard->setStyleSheet(QStringLiteral("#addTagCard { background: palette(base); border-radius: 8px; }"));
    auto *addColumn = new QVBoxLayout(addCard);
    addColumn->setSpacing(12);
    addColumn->addWidget(heading(tr("Add Tag"), addCard));
    auto *addRow = new QHBoxLayout;
    m_input = new QLineEdit(addCard);
    m_input->setObjectName(QStringLiteral("tagInput"));
    m_input->setPlaceholderText(tr("Type a tag and press Enter"));
    addRow->addWidget(m_input, 1);
    m_add = new QPushButton(tr("Add"), addCard);
    m_add->setObjectName(QStringLiteral("tagAdd"));
    m_add->setAutoDefault(false);
    // textChanged has not fired for the empty input yet, so the starting state is set by hand.
    m_add->setEnabled(false);
    addRow->addWidget(m_add);
    addColumn->addLayout(addRow);
    addColumn->addWidget(caption(tr("Tip: Press Enter to quickly add a tag"), addCard));
    sections->addWidget(addCard);

    auto *current = new QWidget(body);
    auto *currentColumn = new QVBoxLayout(current);
    currentColumn->setSpacing(12);
    auto *currentHead = new QHBoxLayout;
    currentHead->addWidget(heading(tr("Current Tags"), current));
    currentHead->addStretch();
    m_count = caption(QString(), current);
    m_count->setObjectName(QStringLiteral("tagCount"));
    currentHead->addWidget(m_count);
    currentColumn->addLayout(currentHead);
    m_empty = caption(tr("No tags yet. Add your first tag above!"), current);
    m_empty->setObjectName(QStringLiteral("noTags"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(0, 20, 0, 20);
    currentColumn->addWidget(m_empty);
    m_chips = new QWidget(current);
    m_chipLayout = new FlowLayout(8, m_chips);
    currentColumn->addWidget(m_chips);
    sections->addWidget(current);

    m_suggestionSection = new QWidget(body);
    auto *suggestionColumn = new QVBoxLayout(m_suggestionSection);
    suggestionColumn->setSpacing(12);
    suggestionColumn->addWidget(heading(tr("Suggested Tags"), m_suggestionSection));
    m_suggestionChips = new QWidget(m_suggestionSection);
    m_suggestionLayout = new FlowLayout(8, m_suggestionChips);
    suggestionColumn->addWidget(m_suggestionChips);
    sections->addWidget(m_suggestionSection);
    sections->addStretch();
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    connect(m_input, &QLineEdit::textChanged, this, [this](const QString &text) { m_add->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_input, &QLineEdit::returnPressed, this, &TagEditorView::addTag);
    connect(m_add, &QPushButton::clicked, this, &TagEditorView::addTag);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, [this] {
        saveTags();
        accept();
    });

    // The working copy is still empty here, so this gives the "no tags" state with the suggestions
    // hidden; the item's tags arrive with the first showEvent.
    rebuildCurrent();
    rebuildSuggestions();
}

void TagEditorView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Reloading then would throw away edits not yet saved.
    if (event->spontaneous())
        return;
    // Each showing starts from the stored tags.
    m_currentTags = m_item ? m_item->tags() : QStringList();
    m_input->setFocus();
    // Must follow the refill of m_currentTags, because the item's present tags are left out of the
    // suggestions.
    loadSuggestions();
    rebuildCurrent();
}

void TagEditorView::addTag()
{
    // Enter reaches this slot even while the Add button is disabled, so blank input is turned away
    // here too.
    if (m_input->text().trimmed().isEmpty())
        return;
    // The text is passed on as typed; the trim above only decides whether there is anything to
    // add.
    m_currentTags = TagList::added(m_currentTags, m_input->text());
    m_input->clear();
    m_input->setFocus();
    rebuildCurrent();
}

void TagEditorView::addSuggestedTag(const QString &tag)
{
    // The button of a tag already in the list is disabled, but this method is public and can be
    // called without it.
    if (TagList::contains(m_currentTags, tag))
        return;
    m_currentTags.append(tag);
    rebuildCurrent();
}

void TagEditorView::removeTag(const QString &tag)
{
    // Drops every entry that TagList::same equates with the tag, not only the identical string.
    m_currentTags.removeIf([&](const QString &t) { return TagList::same(t, tag); });
    rebuildCurrent();
}

// The store is saved before the metadata file. If the store refuses, the method returns and the
// file is not touched; if only the file fails, the store already holds the new tags. Without an
// item, or with one that is deleted or has no context, nothing is written.
void TagEditorView::saveTags()
{
    if (!m_item || m_item->isDeleted() || !m_item->context())
        return;
    m_item->setTags(m_currentTags);
    m_item->setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (auto saved = m_item->context()->save(); !saved) {
        std::printf("Failed to save tags: %s\n", qPrintable(saved.error().message()));
        // stdout may be buffered when it is not a terminal; flushing puts the message out at once.
        std::fflush(stdout);
        return;
    }
    if (auto written = FileStructureManager::shared().writeMetadata(*m_item); !written) {
        std::printf("Failed to save tags: %s\n", qPrintable(written.error().message()));
        std::fflush(stdout);
    }
}

void TagEditorView::loadSuggestions()
{
    // Cleared first, so a missing context or a failed read leaves no suggestions from an earlier
    // showing.
    m_suggestedTags.clear();
    if (m_item && m_item->context()) {
        QStringList all;
        // Only the "tags" value of each row is requested, which is why it is read at index 0.
        const auto read = m_item->context()->readValues(FetchDescriptor<Item>{}.request(), {QStringLiteral("tags")},
                                                       [&all](const StoredRow &row) { all << row.textList(0); });
        if (read)
            m_suggestedTags = suggestions(all, m_currentTags);
    }
    rebuildSuggestions();
}

void TagEditorView::rebuildCurrent()
{
    // takeAt hands over the layout item but does not delete its widget, so both are deleted here.
    // The loop ends when takeAt returns null.
    while (QLayoutItem *old = m_chipLayout->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    for (const QString &tag : std::as_const(m_currentTags))
        m_chipLayout->addWidget(new TagChip(tag, [this, tag] { removeTag(tag); }, m_chips));
    const bool none = m_currentTags.isEmpty();
    m_empty->setVisible(none);
    m_chips->setVisible(!none);
    m_count->setVisible(!none);
    // The number agrees with its noun; languages with more forms translate the numerus entry.
    const int count = int(m_currentTags.size());
    m_count->setText(tr("%n tags", nullptr, count));
    // Changes to the working copy end in this method, so the suggestion buttons are brought into
    // step here.
    updateSuggestionStates();
}

void TagEditorView::rebuildSuggestions()
{
    while (QLayoutItem *old = m_suggestionLayout->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    // The buttons were just deleted; pointers left in this list would be dereferenced by
    // updateSuggestionStates.
    m_suggestionButtons.clear();
    for (const QString &tag : std::as_const(m_suggestedTags)) {
        // "&" in a tag is text, not a shortcut mark.
        auto *button = new QPushButton(AppIcons::icon(QStringLiteral("add-circle")), QString(tag).replace(QLatin1Char('&'), QStringLiteral("&&")),
                                       m_suggestionChips);
        // The label of "R&D" is "R&&D", so the unaltered tag is kept as a property for later
        // lookups.
        button->setProperty("tag", tag);
        button->setObjectName(QStringLiteral("suggestedTag"));
        button->setFlat(true);
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("QPushButton { padding: 5px 10px; border-radius: 8px; color: palette(highlight);"
                                             " background: rgba(61, 174, 233, 0.2); }"
                                             "QPushButton:disabled { color: palette(mid); }"));
        // The tag is captured by value, so the button does not depend on m_suggestedTags staying
        // unchanged.
        connect(button, &QPushButton::clicked, this, [this, tag] { addSuggestedTag(tag); });
        m_suggestionLayout->addWidget(button);
        m_suggestionButtons.append(button);
    }
    m_suggestionSection->setVisible(!m_suggestedTags.isEmpty());
    updateSuggestionStates();
}

// A suggestion that has been added stays in place but disabled, and can be clicked again once the
// tag is removed. The list itself is only recomputed at the next showing.
void TagEditorView::updateSuggestionStates()
{
    for (QPushButton *button : std::as_const(m_suggestionButtons))
        button->setEnabled(!TagList::contains(m_currentTags, button->property("tag").toString()));
}

// Compares the exact string, unlike the TagList checks elsewhere, and returns null when no button
// carries it.
QPushButton *TagEditorView::suggestionButton(const QString &tag) const
{
    for (QPushButton *button : m_suggestionButtons) {
        if (button->property("tag").toString() == tag)
            return button;
    }
    return nullptr;
}
