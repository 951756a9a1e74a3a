// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StandIns.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/ItemViewerPane.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ItemDetailViewStandIn::ItemDetailViewStandIn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("itemDetailView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_viewers = new ItemViewerPane(this);
    layout->addWidget(m_viewers);
}

void ItemDetailViewStandIn::setItem(const std::shared_ptr<Item> &item)
{
    m_item = item;
    m_viewers->setItem(item);
}

TagEditorViewStandIn::TagEditorViewStandIn(std::shared_ptr<Item> item, QWidget *parent)
    : QDialog(parent), m_item(std::move(item))
{
    setObjectName(QStringLiteral("tagEditor"));
    setWindowTitle(tr("Edit Tags"));
    auto *layout = new QVBoxLayout(this);
    auto *tags = new QLabel(m_item ? m_item->tags().join(QStringLiteral(", ")) : QString(), this);
    tags->setTextFormat(Qt::PlainText);
    layout->addWidget(tags);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
