// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

// The crawler window ("crawler"): where a website crawl is set up and followed.
class CrawlerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlerWindow(QWidget *parent = nullptr);
};
