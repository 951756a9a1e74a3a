// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class CrawlSessionController;
class ModelContext;
class QLabel;
class QVBoxLayout;

// The crawls a kill cut short in their download, above the crawler's form,
// each with Resume (download what was chosen and not saved, into the same
// folder) and Finish (take it as it is). Hidden while there are none.
class InterruptedCrawlsView : public QWidget
{
    Q_OBJECT
public:
    using LibraryRoot = std::function<std::optional<QString>()>;
    using Context = std::function<ModelContext *()>;
    InterruptedCrawlsView(CrawlSessionController &controller, LibraryRoot libraryRoot, Context context,
        QPointer<QObject> appState, QWidget *parent = nullptr);

    // Lists the interrupted crawls of the library again.
    void refresh();
    const QStringList &crawlFolders() const { return m_crawlFolders; }

signals:
    // A crawl was finished as it is (or could not be); the list was refreshed.
    void finishedOne();

private:
    void resumeCrawl(const QString &crawlFolder);
    void finishCrawl(const QString &crawlFolder);

    CrawlSessionController &m_controller;
    LibraryRoot m_libraryRoot;
    Context m_context;
    QPointer<QObject> m_appState;
    QStringList m_crawlFolders;
    QVBoxLayout *m_rows;
    QLabel *m_error;
    bool m_finishing = false;
};
