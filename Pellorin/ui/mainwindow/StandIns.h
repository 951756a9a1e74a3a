// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Small stand-ins for the columns and sheets that neighbouring windows
// provide. Each offers what the main window calls, so the real view takes
// its place with a one-line change.

#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

// The link graph of one crawl folder.
class CrawlGraphViewStandIn : public QWidget
{
    Q_OBJECT
public:
    CrawlGraphViewStandIn(const QUrl &crawlFolderURL, const std::optional<QString> &currentItemUUID,
                          QWidget *parent = nullptr);
    QUrl crawlFolderURL() const { return m_folder; }
    std::optional<QString> currentItemUUID() const { return m_current; }
    void setCurrentItemUUID(const std::optional<QString> &uuid) { m_current = uuid; }

signals:
    // The page whose item uuid the user opened.
    void openNode(const QString &uuid);
    void closeRequested();

private:
    QUrl m_folder;
    std::optional<QString> m_current;
};
