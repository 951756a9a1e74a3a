// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlerWindow.h"

#include <QLabel>
#include <QVBoxLayout>

CrawlerWindow::CrawlerWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("crawler"));
    setWindowTitle(tr("Crawler"));
    resize(480, 640);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Crawl a website into the library."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
