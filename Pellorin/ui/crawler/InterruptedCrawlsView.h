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

    // Lists the interrupted crawls of the library again. Their records are
    // read off this thread (a library may hold many crawls); the rows
    // follow once they are read (listed()).
    void refresh();
    const QStringList &crawlFolders() const { return m_crawlFolders; }

signals:
    // The rows show the crawls the latest refresh read.
    void listed();
    // A crawl was finished as it is (or could not be); the list was refreshed.
    void finishedOne();

private:
    void showCrawls(const QString &archiv, const QStringList &crawlFolders);
    void enableButtons();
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
    // Counts the refreshes: only the latest one's reading is shown.
    quint64 m_generation = 0;
    // A crawl was finished here and the list does not show it gone yet.
    bool m_finishedUnlisted = false;
};
