// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StandIns.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/model/Item.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ItemDetailViewStandIn::ItemDetailViewStandIn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("itemDetailView"));
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("detailTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    QFont font = m_title->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    font.setBold(true);
    m_title->setFont(font);
    m_address = new QLabel(this);
    m_address->setTextFormat(Qt::PlainText);
    m_address->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_address);
    layout->addStretch();
}

void ItemDetailViewStandIn::setItem(const std::shared_ptr<Item> &item)
{
    m_item = item;
    m_title->setText(item ? item->title() : QString());
    m_address->setText(item ? item->url() : QString());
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

CaptureQueueStatusBarStandIn::CaptureQueueStatusBarStandIn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("captureQueueStatusBar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    m_label = new QLabel(this);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    connect(&CapturePipeline::shared(), &CapturePipeline::queueEntriesChanged, this,
            &CaptureQueueStatusBarStandIn::refresh);
    refresh();
}

void CaptureQueueStatusBarStandIn::refresh()
{
    const auto entries = CapturePipeline::shared().queueEntries().size();
    m_label->setText(entries == 0 ? QString() : tr("%n capture(s) in the queue", nullptr, int(entries)));
    setVisible(entries > 0);
}

CrawlGraphViewStandIn::CrawlGraphViewStandIn(const QUrl &crawlFolderURL, const std::optional<QString> &currentItemUUID,
                                             QWidget *parent)
    : QWidget(parent), m_folder(crawlFolderURL), m_current(currentItemUUID)
{
    setObjectName(QStringLiteral("crawlGraphView"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Link graph of %1").arg(QFileInfo(crawlFolderURL.toLocalFile()).fileName()), this);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);
    layout->addStretch();
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeGraph"));
    connect(close, &QPushButton::clicked, this, &CrawlGraphViewStandIn::closeRequested);
    layout->addWidget(close, 0, Qt::AlignRight);
}
