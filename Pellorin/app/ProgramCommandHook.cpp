// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramCommandHook.h"

#include "AppState.h"

#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/CrawlStartForm.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionValidator.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/folders/ArchivFolderName.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"

#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// Fetches all items and compares addresses one by one; the match is exact, so a differing trailing
// slash finds nothing. With duplicates the first fetched wins. A failed fetch looks the same as no
// match: null.
std::shared_ptr<Item> itemAt(ModelContainer &container, const QString &address)
{
    const auto items = container.mainContext().fetch(FetchDescriptor<Item>{});
    if (!items)
        return nullptr;
    for (const auto &item : *items) {
        if (item->url() == address)
            return item;
    }
    return nullptr;
}

} // namespace

// Commands arrive through the event loop: the notifier fires when standard input has data, and
// readInput runs the finished lines one after another on this object's thread.
ProgramCommandHook::ProgramCommandHook(AppState &appState, QObject *parent) : QObject(parent), m_appState(appState)
{
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProgramCommandHook::readInput);
}

void ProgramCommandHook::installIfAsked(AppState &appState, QObject *owner)
{
    if (qgetenv("PELLORIN_COMMANDS_FROM_STDIN") != "1")
        return;
    // The owner, as QObject parent, deletes the hook; with a null owner nobody would.
    new ProgramCommandHook(appState, owner);
}

void ProgramCommandHook::readInput()
{
    char buffer[4096];
    // One read for each activation: a second could block the whole interface when no data is left.
    // Whatever exceeds the 4096 bytes stays readable and activates the notifier again.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // At end of input the descriptor stays readable, so a notifier left enabled would fire without
    // pause. A last line without its newline is not run.
    if (n <= 0) {
        // The other end has gone: nothing more will come.
        m_notifier->setEnabled(false);
        return;
    }
    m_pending.append(buffer, n);
    qsizetype end = 0;
    // One read may bring several lines or a part of one. After "crawl-done\nsea" the first command
    // runs and "sea" waits for its rest. Decoding whole lines only also keeps a UTF-8 character
    // split between two reads intact.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        // Taken out before the command runs, so that input read during a nested event loop would
        // not find the same line again.
        m_pending.remove(0, end + 1);
        // Counts every finished line from 1, failed and empty ones too, so the sender can match
        // each log line to what it sent.
        const int number = ++m_count;
        if (const auto failure = run(m_appState, line))
            Log::error(QStringLiteral("command %1 failed: %2").arg(number).arg(*failure));
        else
            Log::success(QStringLiteral("command %1 done").arg(number));
    }
}

namespace {

// Presses a button of the local-address question on screen, as a person would.
std::optional<QString> answerLocalAddressQuestion(const QString &buttonText)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || box->objectName() != QLatin1String("localAddressQuestion") || !box->isVisible())
            continue;
        for (QAbstractButton *button : box->buttons()) {
            // Qt marks a button's shortcut letter with an ampersand, so "&Open" has to match
            // "Open". The text is a copy; the button keeps its mark.
            if (button->text().remove(QLatin1Char('&')) == buttonText) {
                button->click();
                return std::nullopt;
            }
        }
        // Only the first visible question is tried; a missing button there ends the search.
        return QStringLiteral("the question has no button ") + buttonText;
    }
    return QStringLiteral("no local-address question is shown");
}

// The content area of the main window showing `uuid`, if any.
ItemContentTabView *contentShowing(const QString &uuid)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The search goes through all levels below each window, so the content area is found
        // however deep the layout puts it.
        for (ItemContentTabView *tabs : widget->findChildren<ItemContentTabView *>()) {
            if (tabs->item() && tabs->item()->uuid().compare(uuid, Qt::CaseInsensitive) == 0)
                return tabs;
        }
    }
    return nullptr;
}

// Opens an item's tab in the main window, lets the page's links be clicked
// by script once it is loaded, and reports what the page became. Its own
// object, since the answer comes long after the command line.
class ViewProbe : public QObject
{
public:
    // The application object is the parent, so the probe goes with it at the latest; otherwise it
    // deletes itself once it has logged its result.
    ViewProbe(QString uuid, QString address, QString tabName, SnapshotType tab)
        : QObject(qApp), m_uuid(std::move(uuid)), m_address(std::move(address)), m_tabName(std::move(tabName)), m_tab(tab)
    {
        // Started before the item is asked for, so the limit covers opening the tab and loading
        // the page as well.
        m_clock.start();
        NotificationCenter::shared().post(QStringLiteral("ShowExistingItem"), {{QStringLiteral("object"), m_uuid}});
        connect(&m_poll, &QTimer::timeout, this, &ViewProbe::poll);
        m_poll.start(250);
    }

private:
    static constexpr qint64 giveUpAfterMs = 60000;
    // Time the page's own timers and refreshes get after the clicks.
    static constexpr int settleMs = 3000;

    // The tab's web view: the one on show, else (an error or a loading
    // panel in front of it) the one behind.
    QWebEngineView *webView() const
    {
        ItemContentTabView *tabs = contentShowing(m_uuid);
        QWidget *viewer = tabs ? tabs->viewer(m_tab) : nullptr;
        if (!viewer)
            return nullptr;
        const QList<QWebEngineView *> views = viewer->findChildren<QWebEngineView *>();
        for (QWebEngineView *view : views) {
            // Asks whether the view would show if the viewer did. A minimised or hidden main
            // window therefore does not change which view is picked.
            if (view->isVisibleTo(viewer))
                return view;
        }
        return views.isEmpty() ? nullptr : views.constLast();
    }

    // Each tick gets as far as it can: item shown, tab selected, item page in the web view,
    // document complete. A step not yet reached just returns, and the next tick, 250 ms later,
    // starts over from the top.
    void poll()
    {
        // Before the busy check: a page that never answers the question
        // below is reported too, not waited on for ever.
        if (m_clock.elapsed() > giveUpAfterMs) {
            // Deletion waits for the event loop, so the timer is stopped first; another tick could
            // otherwise log the failure twice. An answer still outstanding finds the probe gone
            // through its guarded pointer.
            m_poll.stop();
            ItemContentTabView *tabs = contentShowing(m_uuid);
            QWebEngineView *view = webView();
            Log::info(QStringLiteral("view %1 of %2: not shown (item %3, tab %4, web view at %5)")
                          .arg(m_tabName, m_address, tabs ? QStringLiteral("shown") : QStringLiteral("not shown"),
                               tabs ? rawValue(tabs->model()->selectedFormat()) : QString(),
                               view ? view->url().toString() : QStringLiteral("none")));
            deleteLater();
            return;
        }
        // Only one readyState question is open at a time; ticks during the wait would otherwise
        // pile up more.
        if (m_busy)
            return;
        ItemContentTabView *tabs = contentShowing(m_uuid);
        if (!tabs)
            return;
        // Set only when it differs, so a tab already chosen is not selected anew on each tick,
        // while one changed in between is put back.
        if (tabs->model()->selectedFormat() != m_tab)
            tabs->model()->setSelectedFormat(m_tab);
        QWebEngineView *view = webView();
        // A web view can exist before it has gone to the item's page; asked then, a blank document
        // could already call itself complete.
        if (!view || view->url().scheme() != QLatin1String("pellorin-item"))
            return;
        m_busy = true;
        // The script's answer comes later, when the tab may have replaced or destroyed its view;
        // the guarded pointer then reads null.
        QPointer<QWebEngineView> guarded = view;
        // Our own world: it runs whether the page's scripts may or not.
        view->page()->runJavaScript(QStringLiteral("document.readyState"), QWebEngineScript::ApplicationWorld,
                                    [this, self = QPointer<ViewProbe>(this), guarded](const QVariant &state) {
            if (!self) // given up on meanwhile
                return;
            // Cleared before the checks below, so that a page still loading, or a view that has
            // gone, is tried again on the next tick.
            m_busy = false;
            if (!guarded || state.toString() != QLatin1String("complete"))
                return;
            // Ends the ticks, and with them the 60-second limit, so the clicks are made once only.
            m_poll.stop();
            // The generated documents must tell a script's click from a
            // person's. The saved page's views take a click while its own
            // scripts are off for a person's, so none is made there.
            if (m_tab != SnapshotType::html)
                guarded->page()->runJavaScript(
                    QStringLiteral("document.querySelectorAll('a').forEach(function (a) { a.click(); }); true"),
                    QWebEngineScript::ApplicationWorld);
            // With the probe as context object, the call is dropped if the probe is destroyed
            // during the wait.
            QTimer::singleShot(settleMs, this, &ViewProbe::report);
        });
    }

    void report()
    {
        // Looked up again instead of reusing the view from poll, since the tab may have changed
        // its view while the page settled.
        QWebEngineView *view = webView();
        if (!view) {
            Log::info(QStringLiteral("view %1 of %2: not shown (the tab has no web view)").arg(m_tabName, m_address));
            deleteLater();
            return;
        }
        // Both are read before the scripts are asked, so they describe the view at the start of
        // the report; the location inside the answer is read later.
        const QString shown = view->url().toString();
        const bool visible = view->isVisible();
        QPointer<QWebEngineView> guarded = view;
        // What the page's own scripts left in their world; nothing comes
        // back from a world whose scripts are off.
        view->page()->runJavaScript(QStringLiteral("typeof window.pwned"), QWebEngineScript::MainWorld,
                                    [this, guarded, shown, visible](const QVariant &pwned) {
            // The probe itself is captured unguarded here; its deletion is requested only at the
            // end of each path.
            if (!guarded) {
                Log::info(QStringLiteral("view %1 of %2: not shown (the web view went)").arg(m_tabName, m_address));
                deleteLater();
                return;
            }
            // typeof gives a string even for a name that was not set, namely "undefined". An
            // invalid value therefore means that the script brought no answer, not that the name
            // is missing.
            const QString mark = pwned.isValid() ? pwned.toString() : QStringLiteral("page scripts off");
            guarded->page()->runJavaScript(
                QStringLiteral("JSON.stringify({location: String(location.href), title: document.title,"
                               " text: document.documentElement ? document.documentElement.outerHTML : ''})"),
                QWebEngineScript::ApplicationWorld, [this, shown, visible, mark](const QVariant &value) {
                    // Without a usable answer this is an empty object, and the line logged still
                    // carries the three values inserted below.
                    QJsonObject answer = QJsonDocument::fromJson(value.toString().toUtf8()).object();
                    answer.insert(QStringLiteral("pwned"), mark);
                    answer.insert(QStringLiteral("shown"), shown);
                    answer.insert(QStringLiteral("visible"), visible);
                    Log::info(QStringLiteral("view %1 of %2: %3")
                                  .arg(m_tabName, m_address, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))));
                    // The last step of a successful probe, after both nested answers are in.
                    deleteLater();
                });
        });
    }

    QString m_uuid;
    QString m_address;
    QString m_tabName;
    SnapshotType m_tab;
    QElapsedTimer m_clock;
    QTimer m_poll;
    bool m_busy = false;
};

} // namespace

// Returns nothing on success, else the reason for the failure. Some commands only start their
// work: for a crawl or a view, success means started, and the outcome is logged later on its own
// line.
std::optional<QString> ProgramCommandHook::run(AppState &appState, const QString &line)
{
    // Tabs separate the words, so addresses, names and button texts may contain spaces. An empty
    // line still gives one empty word, so first() has something to return.
    const QStringList words = line.split(QLatin1Char('\t'));
    const QString &verb = words.first();
    // Handled ahead of the library check, as pressing a button needs no open library.
    if (verb == QLatin1String("answer") && words.size() == 2)
        return answerLocalAddressQuestion(words.at(1));
    AppStateCore &core = appState.appStateCore();
    const StoreContainerPtr container = core.lifecycleManager().modelContainer();
    const QUrl rootURL = appState.libraryRootURL();
    // The commands below rely on this check: they use the container and build paths from the root
    // without testing again.
    if (!container || !rootURL.isLocalFile() || !appState.isInitialized())
        return QStringLiteral("the library is not open");
    const QString archiv = rootURL.toLocalFile() + QStringLiteral("/Archiv/");
    // Counts the words after the verb, which must fit exactly. A line with one too many or too few
    // falls through to the end as not a command.
    const auto argumentCount = [&](int count) { return words.size() == count + 1; };
    const auto item = [&](const QString &address) { return itemAt(*container, address); };

    if (verb == QLatin1String("folder") && argumentCount(1)) {
        // Each part of the path is checked before anything is made, so "Work/Notes" passes only if
        // both "Work" and "Notes" do, and a refused name leaves no half-made path.
        for (const QString &name : words.at(1).split(QLatin1Char('/'))) {
            if (auto valid = ArchivFolderName::validated(name); !valid)
                return valid.error().message();
        }
        const QString folder = archiv + words.at(1);
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot make ") + folder;
        // These steps follow only once the folder is on disk, so the recorder and the views are
        // not told of one that could not be made.
        CollectionValidator::shared().markRecentlyCreated(folder);
        SyncChangeRecorder::shared().recordFolder(folder);
        NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
        return std::nullopt;
    }
    if (verb == QLatin1String("rename") && argumentCount(2)) {
        // The first word is a path below Archiv, the second a bare new name: "Work/Notes" and
        // "Ideas" pass the full old path and just "Ideas".
        auto renamed = core.archivFolderOperations().renameArchivFolder(archiv + words.at(1), words.at(2));
        return renamed ? std::nullopt : std::optional(renamed.error().message());
    }
    if (verb == QLatin1String("move") && argumentCount(2)) {
        const auto found = item(words.at(1));
        if (!found)
            return QStringLiteral("no item at ") + words.at(1);
        auto moved = core.moveItems({found}, archiv + words.at(2));
        return moved ? std::nullopt : std::optional(moved.error().message());
    }
    if (verb == QLatin1String("delete") && argumentCount(1)) {
        const auto found = item(words.at(1));
        if (!found)
            return QStringLiteral("no item at ") + words.at(1);
        core.deleteItems({found});
        // Success is read from the item itself; the shared pointer keeps the object alive for this
        // question after the deletion.
        return found->isDeleted() ? std::nullopt : std::optional(QStringLiteral("the item is still there"));
    }
    if (verb == QLatin1String("tag") && argumentCount(2)) {
        const auto found = item(words.at(1));
        if (!found)
            return QStringLiteral("no item at ") + words.at(1);
        found->setTags(found->tags() + QStringList{words.at(2)});
        found->setUpdatedAt(QDateTime::currentDateTimeUtc());
        // The store is saved first and the metadata file written after it. A failed save leaves
        // the file untouched; a failed write is reported although the store already has the tag.
        if (auto saved = container->mainContext().save(); !saved)
            return saved.error().message();
        auto written = FileStructureManager::shared().writeMetadata(*found);
        return written ? std::nullopt : std::optional(written.error().message());
    }
    if (verb == QLatin1String("collection") && argumentCount(1)) {
        auto created = CollectionManager::shared().createCollection(words.at(1));
        return created ? std::nullopt : std::optional(created.error().message());
    }
    if (verb == QLatin1String("add") && argumentCount(2)) {
        const auto found = item(words.at(1));
        if (!found)
            return QStringLiteral("no item at ") + words.at(1);
        const QString collection = rootURL.toLocalFile() + QStringLiteral("/Collections/") + words.at(2);
        auto added = core.itemOperationService().addToCollection(*found, collection, *container);
        if (!added)
            return added.error().message();
        // The call can succeed and still add nothing; that too is told as a failure, so the sender
        // sees that the collection did not change.
        return *added ? std::nullopt : std::optional(QStringLiteral("nothing to add"));
    }
    if (verb == QLatin1String("crawl") && argumentCount(2)) {
        // A whole crawl as the crawler window runs it with every page kept:
        // scan, download, finish. Its end is told on a line of its own.
        CrawlSessionController &session = CrawlSessionController::shared();
        // The session is shared by the whole program, and the reset below must not hit a crawl in
        // progress.
        if (session.isBusy())
            return QStringLiteral("a crawl is running");
        CrawlStartForm::Form form;
        form.urlInput = words.at(1);
        form.depth = 100;
        // Text that is not a number becomes 0 here.
        form.maxPages = words.at(2).toLongLong();
        const auto config = CrawlStartForm::configuration(
            form, Settings::shared(), FileStructureManager::shared().libraryRootURL(), CollectionManager::shared());
        if (!config)
            return QStringLiteral("no crawl starts at ") + words.at(1);
        // Exists only to carry the connection: deleting it disconnects the lambda, so a later
        // crawl on the same session is not reported by this one's listener as well.
        auto *watch = new QObject(&session);
        QObject::connect(&session, &CrawlSessionController::phaseChanged, watch, [watch, &session, address = words.at(1)] {
            // Phases in which the session is busy pass by. A pause for review selects every page
            // and starts the download; any other idle phase counts as the end, whether pages were
            // saved or not.
            if (session.isBusy())
                return;
            if (session.phase().phase == CrawlPhase::Case::reviewing) {
                session.selectAll();
                session.startDownload();
                return;
            }
            Log::info(QStringLiteral("crawl of %1 ended: %2 saved, %3 failed")
                          .arg(address)
                          .arg(session.stats().downloaded)
                          .arg(session.stats().failed));
            // Deferred, because the lambda now running belongs to a connection that goes away with
            // this object.
            watch->deleteLater();
        });
        session.reset();
        session.startScan(*config, container->mainContext(), &appState);
        return std::nullopt;
    }
    if (verb == QLatin1String("crawl-done") && argumentCount(0)) {
        // The crawler window's Done: the finished session is let go.
        if (CrawlSessionController::shared().isBusy())
            return QStringLiteral("a crawl is running");
        CrawlSessionController::shared().reset();
        return std::nullopt;
    }
    if (verb == QLatin1String("search") && argumentCount(1)) {
        // All Items searched as the list does with page content on: what the
        // index holds so far is found, and the notice beside the search says how far it got.
        ItemListRequest request;
        request.searchText = words.at(1);
        request.searchFullText = true;
        request.archivRootPath = rootURL.toLocalFile() + QStringLiteral("/Archiv");
        const auto result = ItemListQueryCore::run(container->mainContext(), request);
        qint64 found = 0;
        // A crawl group is one row but counts with all its pages: three item rows and one group of
        // five pages give 8.
        for (const ItemListRow &row : result.rows)
            found += row.isItem() ? 1 : row.crawlGroup().pageCount;
        // The notice is the answer's own: read after the rows, the status may
        // already say the rebuild is over.
        Log::info(QStringLiteral("search \"%1\" found %2 items; notice: \"%3\"")
                      .arg(words.at(1))
                      .arg(found)
                      .arg(result.partial ? SearchIndexStatus::shared().partialNotice() : QString()));
        return std::nullopt;
    }
    if (verb == QLatin1String("view") && argumentCount(2)) {
        const auto found = item(words.at(1));
        if (!found)
            return QStringLiteral("no item at ") + words.at(1);
        static const QHash<QString, SnapshotType> tabs{{QStringLiteral("saved"), SnapshotType::html},
                                                       {QStringLiteral("reader"), SnapshotType::article},
                                                       {QStringLiteral("markdown"), SnapshotType::markdown}};
        // Only the three lower-case names match; the word is also kept for the log lines of the
        // probe.
        const auto tab = tabs.constFind(words.at(2));
        if (tab == tabs.cend())
            return QStringLiteral("no tab ") + words.at(2);
        // Not kept here, since the probe belongs to the application and deletes itself. The
        // command is logged as done at once, before the probe's own line.
        new ViewProbe(found->uuid(), words.at(1), words.at(2), *tab);
        return std::nullopt;
    }
    // Reached by an unknown verb and by a known one with the wrong number of words; the whole line
    // is given back so that the sender can tell which.
    return QStringLiteral("not a command: ") + line;
}
