// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SettingsPane.h"

#include "rows/CaptureSectionHeader.h"
#include "rows/RowFonts.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

// Builds a scrolling column whose last item is a stretch. addSection() stacks a header, a card and
// perhaps a footnote in one widget and passes it to addWidget(), which inserts before the stretch;
// clearSections() removes everything else. Both count on the stretch being there and last.
SettingsPane::SettingsPane(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget(this);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(24, 20, 24, 20);
    m_column->setSpacing(24);
    m_column->addStretch();
    setWidget(m_content);
}

QWidget *SettingsPane::addSection(const QString &title, QWidget *card, const QString &footnote, QWidget *accessory)
{
    auto *section = new QWidget(m_content);
    section->setObjectName(title);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new CaptureSectionHeader(title, accessory, section));
    // The section now owns the card, so deleting the section, as clearSections() does, deletes the
    // card too.
    card->setParent(section);
    layout->addWidget(card);
    if (!footnote.isEmpty()) {
        auto *note = new QLabel(footnote, section);
        note->setObjectName(QStringLiteral("footnote"));
        note->setWordWrap(true);
        note->setTextFormat(Qt::PlainText);
        RowFonts::makeCaption(note);
        layout->addWidget(note);
    }
    addWidget(section);
    return section;
}

void SettingsPane::addWidget(QWidget *widget)
{
    // Before the closing stretch, which keeps short tabs at the top.
    m_column->insertWidget(m_column->count() - 1, widget);
}

void SettingsPane::clearSections()
{
    // The closing stretch stays; it is the last item.
    while (m_column->count() > 1) {
        // takeAt() hands the item over, so it must be deleted here as well as its widget. The
        // widget goes at once, and pointers to it or to its card are dead afterwards.
        QLayoutItem *item = m_column->takeAt(0);
        if (QWidget *widget = item->widget())
            delete widget;
        delete item;
    }
}

int SettingsPane::contentHeight() const
{
    // At the width the pane shows it: wrapped lines are only as many as that width makes.
    QLayout *layout = m_content->layout();
    // Falls back to the content's own width while the viewport has none. The total height includes
    // the margins: at a width of 600 the sections wrap at 552, after 24 on either side.
    const int width = viewport()->width() > 0 ? viewport()->width() : m_content->width();
    if (layout->hasHeightForWidth() && width > 0)
        return layout->totalHeightForWidth(width);
    return layout->totalSizeHint().height();
}
