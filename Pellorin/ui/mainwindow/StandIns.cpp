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

OnboardingViewStandIn::OnboardingViewStandIn(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("onboarding"));
    setWindowTitle(tr("Welcome to Pellorin"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("Pellorin saves web pages and whole sites into your offline library."), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Get Started"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
