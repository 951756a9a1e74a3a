// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WindowTour.h"

#include "TestHelpers.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppLanguage.h"
#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/LocalizationManager.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/crawler/CrawlerWindowView.h"
#include "Pellorin/ui/folders/FolderSheetIcons.h"
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/quickcapture/QuickCaptureView.h"
#include "Pellorin/ui/quickcapture/compact/CompactQuickCaptureWindow.h"
#include "Pellorin/ui/settings/SettingsWindow.h"
#include "Pellorin/ui/settings/onboarding/OnboardingView.h"
#include "Pellorin/ui/sidebar/SmartCollectionCreationView.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QSysInfo>
#include <QTabWidget>

using namespace std::chrono_literals;

namespace {

// Tours the program's windows over a small library of three items and gathers their texts, the
// labels that do not fit and the clashing menu accelerators. The makers from installWindows() have
// to be in place before run() asks the app for windows. run() starts the app, fills the library
// once per process, then opens one window or sheet after another, reading each through the helpers
// of VisibleTexts.h. On its way it notes the library's folder and the path the welcome steps show.
// exemptions() reads both, so it is complete only after run(). The fixture titles and tags here
// serve both: run() stores them, exemptions() excuses them.
const QStringList fixtureTitles{QStringLiteral("Tide tables for the northern coast"),
                                QStringLiteral("Harbour opening hours"), QStringLiteral("Lighthouse history")};
const QStringList fixtureTags{QStringLiteral("harbour"), QStringLiteral("tides")};

// Pads the number to twelve decimal digits for the last group of the identifier, so fixtureID(2)
// ends in 000000000002. The same number gives the same identifier each time, which lets run()
// select an item it may not have inserted itself.
QString fixtureID(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

void settle()
{
    // Two turns: layouts, then what they post.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

void WindowTour::installWindows()
{
    FolderSheetIcons::install(&AppIcons::icon);
    MainWindow::install();
    SettingsWindow::install();
    CrawlerWindowView::install();
    QuickCaptureView::install();
    CompactQuickCaptureWindow::install();
}

WindowTour::WindowTour() = default;

WindowTour::~WindowTour()
{
    // The windows close while the app behind them still exists; only then is the app destroyed,
    // and the events this leaves behind are worked off last.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    m_app.reset();
    settle();
}

bool WindowTour::run()
{
    // Both settings are written before the app is made, so it starts without a stored library
    // bookmark and with onboarding marked as done. The welcome steps are opened by hand further
    // down instead.
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Settings::shared().setValue(QStringLiteral("hasCompletedOnboarding"), true);
    m_app = std::make_unique<PellorinApp>(PellorinApp::Options{LifecycleServices::standard(), {}, 10s, nullptr});
    mainWindow = static_cast<MainWindow *>(m_app->openMainWindow());
    if (!waitUntil([&] { return m_app->appState().isInitialized(); }, 20000)) {
        failure = QStringLiteral("the library did not open");
        return false;
    }

    // A small library: two loose pages and one in a folder of its own, with tags.
    const QString root = m_app->appState().libraryRootURL().toLocalFile();
    m_libraryRoot = root;
    QDir().mkpath(root + QStringLiteral("/Archiv/Harbour"));
    ModelContext &context = m_app->appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    ItemListView *list = mainWindow->contentView()->itemList();
    // At least as many rows as fixture titles. Rows beyond the three do no harm, so this is not a
    // test for equality.
    const auto listed = [&] { return list->model()->displayedRows().size() >= qsizetype(fixtureTitles.size()); };
    // The library lives as long as the process's home: the items go in once.
    static bool inserted = false;
    // exchange() hands back the old value: false the first time, so the items go in, and true for
    // a later tour in the same process, which finds them already saved.
    if (!std::exchange(inserted, true)) {
        for (int n = 0; n < fixtureTitles.size(); ++n) {
            auto item = std::make_shared<Item>(fixtureID(n), QStringLiteral("https://example.org/%1").arg(n),
                                               std::nullopt, fixtureTitles.at(n), QStringList(),
                                               QStringLiteral("example.org"),
                                               QDateTime::currentDateTimeUtc().addSecs(-3600 * n), fixtureTags);
            // Only the third item (n is 2) goes into the Harbour folder made above; the first two
            // are the loose ones.
            item->setPhysicalFolderPath(n == 2 ? QStringLiteral("Harbour") : QStringLiteral("Inbox"));
            item->setHasHtmlFormat(true);
            context.insert(item);
        }
        if (!context.save()) {
            failure = QStringLiteral("the fixture items were not saved");
            return false;
        }
    }
    // Saving does not mean the list shows the items yet, so the tour waits for the rows before it
    // selects one of them.
    if (!waitUntil(listed, 20000)) {
        failure = QStringLiteral("the items did not reach the list: %1 shown").arg(list->model()->displayedRows().size());
        return false;
    }
    list->setSelectedItems({fixtureID(0)});
    settle();
    for (const VisibleText &shown : visibleTexts(mainWindow))
        texts.append({shown.text, QStringLiteral("main window: ") + shown.where});
    clashes = clashingAccelerators(mainWindow);

    // Opens a window by its identifier and waits up to ten seconds until it exists and is visible.
    // Returns null with `failure` set otherwise, so callers only need to pass on the false.
    const auto tour = [&](const QString &identifier) -> QWidget * {
        m_app->openWindow(identifier);
        QWidget *window = nullptr;
        if (!waitUntil([&] { return (window = m_app->window(identifier)) != nullptr && window->isVisible(); }, 10000)) {
            failure = identifier + QStringLiteral(" did not open");
            return nullptr;
        }
        settle();
        return window;
    };
    // Reads one window in its present state: texts and clipped labels are added under the given
    // name, so a failure message tells which window or step a text came from. Whatever should be
    // on screen has to be set up and settled before the call.
    const auto collect = [&](QWidget *window, const QString &name) {
        // Painting draws every icon the window asks for, so a missing one is noted.
        const QPixmap shot = window->grab();
        if (const QString shots = qEnvironmentVariable("PELLORIN_TOUR_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            // For a locale de_DE and the name "settings 0" the file is de_DE-settings-0.png. The
            // name is copied first because replace() changes the string it is called on.
            shot.save(shots + u'/' + QLocale().name() + u'-' + QString(name).replace(u' ', u'-') + QStringLiteral(".png"));
        }
        for (const VisibleText &shown : visibleTexts(window))
            texts.append({shown.text, name + QStringLiteral(": ") + shown.where});
        for (const VisibleText &cut : clippedTexts(window))
            clipped.append({cut.text, name + QStringLiteral(": ") + cut.where});
    };
    // The main window's texts were read above, so collect() would add them twice. It is painted
    // here for its icons only, and then its clipped labels are taken.
    mainWindow->grab();
    for (const VisibleText &cut : clippedTexts(mainWindow))
        clipped.append({cut.text, QStringLiteral("main window: ") + cut.where});

    QWidget *settings = tour(QStringLiteral("settings"));
    if (!settings)
        return false;
    QTabWidget *tabs = static_cast<SettingsWindow *>(settings)->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        // A tab's widgets are visible only while it is the current one, so each tab is brought
        // forward and laid out before it is read.
        tabs->setCurrentIndex(i);
        settle();
        collect(settings, QStringLiteral("settings ") + QString::number(i));
    }
    for (const QString &identifier : {QStringLiteral("quickcapture"), QStringLiteral("compactquickcapture"),
                                      QStringLiteral("crawler")}) {
        QWidget *window = tour(identifier);
        if (!window)
            return false;
        // An address brings up the capture options.
        if (auto *address = window->findChild<QLineEdit *>(QStringLiteral("urlField"))) {
            // Windows without a field of this name are read as they opened. setText() emits
            // textChanged just as typing would, and the window gets time to react before it is
            // read.
            address->setText(QStringLiteral("https://example.org/0"));
            settle();
        }
        collect(window, identifier);
    }

    // The sheets a new user meets first: the welcome steps and a new collection.
    {
        OnboardingView onboarding({}, mainWindow);
        onboarding.show();
        settle();
        // The path depends on the machine and no translation changes it, so it is kept for
        // exemptions().
        m_shownPaths.insert(onboarding.displayPath());
        // Reading comes before moving on, so step 0 is taken as the view opens and each later step
        // after its slide.
        for (int step = 0; step < OnboardingView::totalSteps; ++step) {
            collect(&onboarding, QStringLiteral("onboarding ") + QString::number(step));
            onboarding.moveStep(+1);
            // Each step is read once it has slid into place.
            waitUntil([&] { return !onboarding.isChangingStep(); }, 5000);
            settle();
        }
    }
    {
        SmartCollectionCreationView sheet(std::nullopt, CollectionManager::shared(), &Settings::shared(), mainWindow);
        sheet.show();
        settle();
        collect(&sheet, QStringLiteral("new collection"));
    }
    // For a look at what the tour reads.
    if (qEnvironmentVariableIsSet("PELLORIN_DUMP_TEXTS")) {
        for (const VisibleText &shown : texts)
            qInfo().noquote() << shown.text << "  [" << shown.where << "]";
    }
    // True says only that the tour got through. Clipped texts and clashes do not make it false;
    // they are left in their lists for the caller to judge.
    return true;
}

TextExemptions WindowTour::exemptions() const
{
    TextExemptions exemptions;
    for (const QString &title : fixtureTitles)
        exemptions.data.insert(title);
    for (const QString &tag : fixtureTags)
        exemptions.data.insert(tag);
    for (int n = 0; n < fixtureTitles.size(); ++n)
        exemptions.data.insert(QStringLiteral("https://example.org/%1").arg(n));
    // Example addresses in previews and placeholders, the library's folder and this machine's name.
    exemptions.data.unite(QSet<QString>{QStringLiteral("example.org"), QStringLiteral("Harbour"),
                                        QStringLiteral("example.com"), QStringLiteral("https://wiki.example.org/"),
                                        m_libraryRoot, QSysInfo::machineHostName()});
    exemptions.data.unite(m_shownPaths);
    exemptions.properNames.append(QStringLiteral("Pellorin"));
    // The language menu names each language in its own tongue.
    for (AppLanguage language : allAppLanguages()) {
        // The `system` choice is not exempted here, since it stands for no language of its own.
        if (language != AppLanguage::system)
            exemptions.properNames.append(displayName(language));
    }
    return exemptions;
}

// The choice is stored before applyLanguage() is called, which takes no argument, and the
// catalogues are installed last.
void installLanguage(const QString &language, const QString &directory)
{
    Settings::shared().setValue(QStringLiteral("appLanguage"), language);
    LocalizationManager::shared().applyLanguage();
    LocalizationManager::shared().installTranslations(directory);
}
