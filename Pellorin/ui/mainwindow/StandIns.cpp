// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StandIns.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the crawl folder's name above a Close button. A click on the button emits closeRequested()
// and does nothing else to the view, so the owner has to take it away.
CrawlGraphViewStandIn::CrawlGraphViewStandIn(const QUrl &crawlFolderURL, const std::optional<QString> &currentItemUUID,
                                             QWidget *parent)
    : QWidget(parent), m_folder(crawlFolderURL), m_current(currentItemUUID)
{
    setObjectName(QStringLiteral("crawlGraphView"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Link graph of %1").arg(QFileInfo(crawlFolderURL.toLocalFile()).fileName()), this);
    // Without this the label would guess the format, and a folder name that looks like markup
    // would be rendered instead of shown.
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);
    layout->addStretch();
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeGraph"));
    connect(close, &QPushButton::clicked, this, &CrawlGraphViewStandIn::closeRequested);
    layout->addWidget(close, 0, Qt::AlignRight);
}
