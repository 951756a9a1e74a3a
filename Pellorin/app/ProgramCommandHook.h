// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class AppState;
class QSocketNotifier;

// Lets a test drive a running program the way a person would, through the
// same operations its windows call: with PELLORIN_COMMANDS_FROM_STDIN=1 the
// program reads one command a line from its standard input and prints
// "✅ command <n> done" or "❌ command <n> failed: <why>" for the n-th line.
// Arguments are tab-separated; items are named by their address, folders by
// their path below Archiv and collections by their name:
//   folder <path>              a new folder, as the sidebar makes it
//   rename <path> <new name>   renames a folder
//   move <address> <path>      moves an item into a folder
//   delete <address>           deletes an item
//   tag <address> <tag>        adds a tag, as the tag editor saves it
//   collection <name>          a new top-level collection
//   add <address> <name>       adds an item to a collection
//   search <text>              searches All Items with page content, prints
//                              'search "<text>" found <n> items; notice: "<notice>"'
//   crawl <address> <pages>    crawls a site as the crawler window does (depth
//                              100, at most <pages> pages, every page kept), with
//                              the crawl settings as they stand; prints
//                              "crawl of <address> ended: <n> saved, <m> failed"
//   crawl-done                 lets the finished crawl go, as the window's Done
//   answer <button>            presses "Capture" or "Cancel" on the local-address
//                              question on screen (needs no library)
//   view <address> <tab>       opens the item in the main window as a
//                              notification's Open does and picks its tab
//                              ("saved", "reader" or "markdown"); once the
//                              tab's page is loaded, has every link of a
//                              reader or Markdown page clicked by script
//                              (never a person's click there), and 3 s later prints
//                              'view <tab> of <address>: <JSON>' with the
//                              page's address, title and markup, the type of
//                              the page's own `window.pwned` ("page scripts
//                              off" when its scripts cannot run), the
//                              address the view shows and whether the page
//                              is on show
//                              (or 'view <tab> of <address>: not shown')
// Unset, nothing reads the input.
class ProgramCommandHook : public QObject
{
    Q_OBJECT
public:
    static void installIfAsked(AppState &appState, QObject *owner);

    // One command line; the failure's description, or nothing.
    static std::optional<QString> run(AppState &appState, const QString &line);

private:
    ProgramCommandHook(AppState &appState, QObject *parent);
    void readInput();

    AppState &m_appState;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_pending;
    int m_count = 0;
};
