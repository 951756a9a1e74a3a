// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PellorinApp.h"

#include "ProgramStyle.h"
#include "WindowPlacement.h"

#include "AppIcons.h"
#include "AppState.h"
#include "CaptureNotices.h"
#include "CaptureURLRequest.h"
#include "DebugLogger.h"
#include "FocusKeyMonitor.h"
#include "LaunchTasks.h"
#include "LocalizationManager.h"
#include "ProgramBackup.h"
#include "ProgramCapture.h"
#include "ProgramCommandHook.h"
#include "ProgramSync.h"
#include "ActiveWindowKeeper.h"
#include "ProgramExport.h"
#include "Relaunch.h"
#include "ProgramArguments.h"
#include "SingleInstance.h"
#include "UndoKeyMonitor.h"
#include "UndoRedoCommands.h"

#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/library/disk/DataLoadingService.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/web/view/ItemScheme.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

// When no library loads (onboarding, a failed start), the cookies are read anyway after this long.
constexpr std::chrono::seconds cookieWarmUpLatest{10};

PellorinApp::MainWindowFactory &mainWindowFactory()
{
    static PellorinApp::MainWindowFactory factory;
    return factory;
}

// Lets the program's own tests, which drive a separate process, answer the
// local-address question: only a process's starter sets its environment.
PellorinApp::LocalAddressQuestion answerFromEnvironment()
{
    const QString answer = qEnvironmentVariable("PELLORIN_LOCAL_ADDRESS_ANSWER");
    if (answer != QLatin1String("capture") && answer != QLatin1String("cancel"))
        return {};
    return [capture = answer == QLatin1String("capture")](const QUrl &, std::function<void(bool)> reply) {
        QTimer::singleShot(0, qApp, [reply = std::move(reply), capture] { reply(capture); });
    };
}

void askAboutLocalAddress(const QUrl &address, std::function<void(bool)> answer)
{
    auto *box = new QMessageBox(QMessageBox::Question, PellorinApp::tr("Capture a Local Address?"),
                                PellorinApp::tr("A link from another program asks Pellorin to capture %1. This "
                                                "address is on this computer or your local network, where a page can "
                                                "reach devices and services that are not on the internet.\n\nCapture "
                                                "this page?")
                                    .arg(address.toDisplayString(QUrl::RemoveUserInfo)),
                                QMessageBox::NoButton, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("localAddressQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *capture = box->addButton(PellorinApp::tr("Capture"), QMessageBox::AcceptRole);
    QPushButton *cancel = box->addButton(PellorinApp::tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    QObject::connect(box, &QMessageBox::finished, box, [box, capture, answer = std::move(answer)] {
        answer(box->clickedButton() == capture);
    });
    box->open();
}

PellorinApp::LocalAddressQuestion &localAddressQuestion()
{
    static PellorinApp::LocalAddressQuestion question = [] {
        PellorinApp::LocalAddressQuestion fromEnvironment = answerFromEnvironment();
        return fromEnvironment ? fromEnvironment : PellorinApp::LocalAddressQuestion(&askAboutLocalAddress);
    }();
    return question;
}

} // namespace

void PellorinApp::setLocalAddressQuestion(LocalAddressQuestion question)
{
    localAddressQuestion() = question ? std::move(question) : LocalAddressQuestion(&askAboutLocalAddress);
}

void PellorinApp::setMainWindowFactory(MainWindowFactory factory)
{
    mainWindowFactory() = std::move(factory);
}

PellorinApp::PellorinApp(Options options, QObject *parent) : QObject(parent), m_options(std::move(options))
{
    if (!m_options.debugLog)
        m_options.debugLog = &DebugLogger::shared();
    Settings::shared().registerDefaults({{QStringLiteral("toolTipDelay"), 500}});
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setStyle(new ProgramStyle(Settings::shared().intValue(QStringLiteral("toolTipDelay"))));
    m_appState = new AppState(std::make_unique<AppStateCore>(m_options.services, m_options.timing), this);
    m_commands = new PellorinCommands(*m_appState, m_options.commandHooks, this);
    ProgramBackup::install(*LibraryBackupService::shared());

    NotificationCenter::shared().observe(QStringLiteral("OpenSettingsTab"), this, [this](const QVariantMap &info) {
        // An open window hears the request itself; one made for it is told here.
        const bool existed = m_settingsWindow;
        openWindow(QStringLiteral("settings"));
        if (!existed && m_settingsWindow)
            QMetaObject::invokeMethod(m_settingsWindow, "openTab", Q_ARG(QVariant, info.value(QStringLiteral("object"))));
    });
    // Said once the library is open, never in the way of the window.
    NotificationCenter::shared().observe(QStringLiteral("LibraryRestoreRecovered"), this, [this](const QVariantMap &info) {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        auto *box = new QMessageBox(QMessageBox::Information, tr("Library Restore"),
                                    info.value(QStringLiteral("message")).toString(), QMessageBox::Ok, mainWindow());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    NotificationCenter::shared().observe(QStringLiteral("OpenCompactQuickCapture"), this,
                                         [this](const QVariantMap &) { openWindow(QStringLiteral("compactquickcapture")); });
}

PellorinApp::~PellorinApp()
{
    for (const auto &window : std::as_const(m_mainWindows))
        delete window.data();
    delete m_settingsWindow.data();
    delete m_crawlerWindow.data();
    delete m_quickCaptureWindow.data();
    delete m_compactQuickCaptureWindow.data();
}

std::optional<int> PellorinApp::handOverToRunningInstance(int argc, char **argv)
{
    // Only the program's own arguments: Qt's options (`-platform offscreen`)
    // are no links.
    const QStringList arguments = ProgramArguments::ownArguments(argc, argv);
    // A relaunch replaces the instance that is ending: it never hands over to it.
    if (arguments.contains(QLatin1String(relaunchArgument)))
        return std::nullopt;
    const QString openedURL = arguments.value(0);
    if (openedURL.isEmpty())
        return std::nullopt;
    bool reached = false;
    const auto forwarded = SingleInstance::forward(openedURL, SingleInstance::defaultRuntimeFolder(),
                                                   std::chrono::seconds(12), &reached);
    if (forwarded)
        return 0;
    if (!reached)
        return std::nullopt;
    Log::error(QStringLiteral("PellorinApp: could not hand the URL to the running instance: ") + forwarded.error());
    return 1;
}

int PellorinApp::main(int argc, char **argv, std::shared_ptr<DestinationChooser> exportSavePanel)
{
    // Before anything can start the on-screen engine.
    ItemScheme::prepareEngine();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pellorin"));
    QApplication::setApplicationName(QStringLiteral("Pellorin"));
    QApplication::setApplicationVersion(QStringLiteral(PELLORIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("pellorin"));
    QApplication::setWindowIcon(AppIcons::applicationIcon());

    // By the rule the hand-over above reads them by.
    QStringList arguments = ProgramArguments::ownArguments(app.arguments().mid(1));
    const bool relaunched = arguments.removeAll(QString::fromLatin1(relaunchArgument)) > 0;
    const QString openedURL = arguments.value(0);

    SingleInstance instance;
    const bool locked = instance.tryLock(relaunched ? std::chrono::seconds(10) : std::chrono::seconds(0));
    if (!locked && !openedURL.isEmpty()) {
        // A launch that brings a link is only a messenger: whatever the hand-over
        // gives, it never goes on to open the library the running instance holds.
        const auto forwarded = SingleInstance::forward(openedURL);
        if (forwarded)
            return 0;
        Log::error(QStringLiteral("PellorinApp: could not hand the URL to the running instance: ")
                   + forwarded.error());
        return 1;
    }

    // Before anything opens the store: a second copy must not touch the library
    // unless the user says so.
    Settings &settings = Settings::shared();
    LaunchTasks::registerDefaults(settings);
    LaunchTasks::startDebugLogIfAsked(settings, DebugLogger::shared());
    // Before any alert or window: the language chosen at the last run.
    LocalizationManager::shared().installTranslations();
    if (!LaunchTasks::checkSingleInstance(instance.isAnotherInstanceRunning(), &LaunchTasks::askToQuitThisInstance))
        return 0;

    // Listening before any question below: a later launch's link is received
    // while the user answers, and handled once the library is open.
    QStringList arrivedEarly;
    QMetaObject::Connection earlyArrival;
    if (locked) {
        if (auto listening = instance.listen(); !listening)
            Log::warning(QStringLiteral("PellorinApp: cannot receive URLs from other launches: ") + listening.error());
        earlyArrival = QObject::connect(&instance, &SingleInstance::urlReceived, &instance,
                                        [&arrivedEarly](const QString &url) { arrivedEarly.append(url); });
    }

    // A library on a drive not mounted, mounted read-only or gone is asked
    // about, never silently swapped for the default one.
    if (!LibraryManager::shared().settleMissingLibrary([](const LibraryManager::LibraryProblem &problem) {
            return LaunchTasks::askAboutMissingLibrary(problem, &LaunchTasks::chooseLibraryFolder);
        }))
        return 0;
    // A restore the last run did not end is taken back first: until then the
    // library's folders may be half swapped, and the checks below would judge
    // them (or fill in what looks missing).
    {
        const QString chosen = LibraryManager::shared().libraryToOpen();
        if (QFileInfo(chosen).isDir())
            LibraryBackupService::recoverFolders(chosen);
    }
    // Taken once, before any window: it also records a library found from an earlier run.
    LibraryManager::needsOnboarding();
    // Before the start-up sequence, which restores the persisted capture queue into it.
    ProgramCapture capture;
    ProgramExport exports(std::move(exportSavePanel));
    // Before the start-up sequence, which starts sync.
    ProgramSync sync;
    PellorinApp pellorin({LifecycleServices::standard(), {}, LaunchTasks::initializationTimeout, nullptr, {}});
    // Links wait until the library is open: before, the store is not the
    // library's, and a capture would land elsewhere.
    auto waitingLinks = std::make_shared<QStringList>(arrivedEarly);
    if (!openedURL.isEmpty())
        waitingLinks->prepend(openedURL);
    const auto handleWaitingLinks = [&pellorin, waitingLinks] {
        for (const QString &url : std::exchange(*waitingLinks, {}))
            pellorin.handleOpenURL(url);
    };
    QObject::connect(&pellorin.appState(), &AppState::isInitializedChanged, &pellorin,
                     [handleWaitingLinks](bool initialized) {
                         if (initialized)
                             handleWaitingLinks();
                     });
    if (locked) {
        QObject::disconnect(earlyArrival);
        QObject::connect(&instance, &SingleInstance::urlReceived, &pellorin, [&pellorin, waitingLinks](const QString &url) {
            if (pellorin.appState().isInitialized())
                pellorin.handleOpenURL(url);
            else
                waitingLinks->append(url);
        });
    }
    ProgramCommandHook::installIfAsked(pellorin.appState(), &pellorin);
    // A crawl's pages, parsers and writers are freed when it stops, and the
    // finished session's records when the crawler window lets it go (Done,
    // Back): what the allocator keeps of them goes back to the system.
    QObject::connect(&CrawlSessionController::shared(), &CrawlSessionController::phaseChanged, &pellorin,
                     [busy = false, idle = true]() mutable {
                         const CrawlSessionController &session = CrawlSessionController::shared();
                         const bool nowBusy = session.isBusy();
                         const bool nowIdle = session.phase().phase == CrawlPhase::Case::idle;
                         if ((busy && !nowBusy) || (nowIdle && !idle))
                             FreeMemory::releaseInBackground();
                         busy = nowBusy;
                         idle = nowIdle;
                     });
    pellorin.openMainWindow();
    // Reading the saved cookies starts the web engine (a profile and a page
    // process): it waits until the library is on screen, which needs neither.
    // Captures read the cookies on demand; this only has them ready sooner.
    // The capture's off-screen browser, started cold, would hold the first
    // capture back by seconds (more on a busy machine): it starts in the
    // background once the library is on screen and waits idle for the first one.
    const auto warmUp = [&capture] {
        ProgramCapture::readSavedCookies();
        capture.startBrowser();
    };
    QObject::connect(&DataLoadingService::shared(), &DataLoadingService::libraryLoaded, &pellorin,
                     [warmUp] { QTimer::singleShot(0, warmUp); }, Qt::SingleShotConnection);
    QTimer::singleShot(cookieWarmUpLatest, &pellorin, warmUp);
    if (pellorin.appState().isInitialized())
        QTimer::singleShot(0, &pellorin, handleWaitingLinks);
    const int status = app.exec();
    // The last lines still in the log's pipes reach the terminal and the file.
    DebugLogger::shared().stop();
    return status;
}

QMainWindow *PellorinApp::openMainWindow()
{
    QMainWindow *window = nullptr;
    if (mainWindowFactory()) {
        window = mainWindowFactory()(*this);
    } else {
        // Without the program's windows (a test of the services alone) an empty frame stands in.
        window = new QMainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_mainWindows.append(window);
    window->show();
    // The launch tasks start once the first window is on screen, after its first paint is queued.
    if (!m_launched)
        QMetaObject::invokeMethod(this, &PellorinApp::onLaunch, Qt::QueuedConnection);
    return window;
}

QMainWindow *PellorinApp::mainWindow() const
{
    for (const auto &window : m_mainWindows) {
        if (window)
            return window;
    }
    return nullptr;
}

void PellorinApp::onLaunch()
{
    // Once per process, however many main windows open: one start-up sequence,
    // one watchdog, one key monitor.
    if (m_launched)
        return;
    m_launched = true;
    LaunchTasks::initializationTask(*m_appState, m_options.watchdogTimeout);
    installCaptureNotices();
    AppState *state = m_appState;
    qApp->installEventFilter(new UndoKeyMonitor([state](bool isRedo) { return UndoRedoCommands::perform(isRedo, *state); }, this));
    qApp->installEventFilter(new FocusKeyMonitor(state->appStateCore().keyboardShortcutManager(),
                                                 state->appStateCore().focusManager(), this));
    WindowPlacement::placeDialogs(this);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        new ActiveWindowKeeper(this);
}

void PellorinApp::installCaptureNotices()
{
    CaptureNotices::Hooks hooks;
    hooks.windowCanShow = [this] {
        return std::any_of(m_mainWindows.cbegin(), m_mainWindows.cend(),
                           [](const auto &window) { return window && window->isVisible() && !window->isMinimized(); });
    };
    hooks.showWindow = [this] { activateMainWindow(); };
    // The library window that takes the program's requests shows the item, or the notice.
    hooks.openItem = [this](const QString &uuid) {
        activateMainWindow();
        NotificationCenter::shared().post(QStringLiteral("ShowExistingItem"), {{QStringLiteral("object"), uuid}});
    };
    hooks.showAlreadyInLibrary = [](const QString &uuid, const QString &title) {
        NotificationCenter::shared().post(QStringLiteral("ShowAlreadyInLibrary"),
                                          {{QStringLiteral("object"), uuid}, {QStringLiteral("title"), title}});
    };
    hooks.retryRefused = [this](const QString &id) {
        const StoreContainerPtr container = m_appState->appStateCore().lifecycleManager().modelContainer();
        if (!container) {
            Log::warning(QStringLiteral("PellorinApp: no store to retry a refused capture in"));
            return;
        }
        CapturePipeline::shared().retryRefused(id, container->mainContext());
    };
    m_captureNotices = new CaptureNotices(CapturePipeline::shared(), UserNotifier::shared(), std::move(hooks), this);
}

namespace {
PellorinApp::SettingsWindowFactory &settingsWindowFactory()
{
    static PellorinApp::SettingsWindowFactory factory;
    return factory;
}

PellorinApp::CrawlerWindowFactory &crawlerWindowFactory()
{
    static PellorinApp::CrawlerWindowFactory factory;
    return factory;
}
} // namespace

void PellorinApp::setSettingsWindowFactory(SettingsWindowFactory factory)
{
    settingsWindowFactory() = std::move(factory);
}

void PellorinApp::setCrawlerWindowFactory(CrawlerWindowFactory factory)
{
    crawlerWindowFactory() = std::move(factory);
}

namespace {
PellorinApp::QuickCaptureWindowFactory &quickCaptureWindowFactory()
{
    static PellorinApp::QuickCaptureWindowFactory factory;
    return factory;
}

PellorinApp::QuickCaptureWindowFactory &compactQuickCaptureWindowFactory()
{
    static PellorinApp::QuickCaptureWindowFactory factory;
    return factory;
}
} // namespace

void PellorinApp::setCompactQuickCaptureWindowFactory(QuickCaptureWindowFactory factory)
{
    compactQuickCaptureWindowFactory() = std::move(factory);
}

void PellorinApp::setQuickCaptureWindowFactory(QuickCaptureWindowFactory factory)
{
    quickCaptureWindowFactory() = std::move(factory);
}

void PellorinApp::openWindow(const QString &identifier)
{
    QWidget *target = nullptr;
    if (identifier == QLatin1String("settings")) {
        if (!m_settingsWindow && settingsWindowFactory())
            m_settingsWindow = settingsWindowFactory()(*m_appState, *m_options.debugLog);
        target = m_settingsWindow;
    } else if (identifier == QLatin1String("crawler")) {
        if (!m_crawlerWindow && crawlerWindowFactory())
            m_crawlerWindow = crawlerWindowFactory()(*m_appState);
        target = m_crawlerWindow;
    } else if (identifier == QLatin1String("quickcapture")) {
        // The window takes the pending address itself, when shown or while open.
        if (!m_quickCaptureWindow && quickCaptureWindowFactory())
            m_quickCaptureWindow = quickCaptureWindowFactory()(*m_appState);
        target = m_quickCaptureWindow;
    } else if (identifier == QLatin1String("compactquickcapture")) {
        if (!m_compactQuickCaptureWindow && compactQuickCaptureWindowFactory())
            m_compactQuickCaptureWindow = compactQuickCaptureWindowFactory()(*m_appState);
        target = m_compactQuickCaptureWindow;
    }
    if (!target)
        return;
    // The window it is opened from places it the first time; the library window owns it.
    QWidget *opener = QApplication::activeWindow();
    if (opener == target)
        opener = nullptr;
    QWidget *owner = qobject_cast<QMainWindow *>(opener);
    if (!owner)
        owner = mainWindow();
    if (!opener)
        opener = owner;
    WindowPlacement *placement = WindowPlacement::of(target);
    if (!placement) {
        placement = WindowPlacement::attach(target, identifier);
        WindowPlacement::addCloseKeys(target);
    }
    placement->show(opener, owner);
}

QWidget *PellorinApp::window(const QString &identifier) const
{
    if (identifier == QLatin1String("settings"))
        return m_settingsWindow;
    if (identifier == QLatin1String("crawler"))
        return m_crawlerWindow;
    if (identifier == QLatin1String("quickcapture"))
        return m_quickCaptureWindow;
    if (identifier == QLatin1String("compactquickcapture"))
        return m_compactQuickCaptureWindow;
    return nullptr;
}

bool PellorinApp::handleOpenURL(const QString &openedURL, AppState &appState, const std::function<void()> &activate)
{
    const std::optional<CaptureURLRequest> request = CaptureURLRequest::parse(openedURL);
    if (!request)
        return false;
    if (activate)
        activate();
    // "quickurl" captures at once, "quickcapture" fills the window; any other
    // spelling is no request to capture at once, and takes the window's way.
    if (request->mode != QLatin1String("quickurl") && request->mode != QLatin1String("quickcapture"))
        Log::warning(QStringLiteral("PellorinApp: Unknown capture mode, opening Quick Capture: ") + request->mode);
    const auto deliver = [state = QPointer<AppState>(&appState), request = *request] {
        if (!state)
            return;
        state->setPendingExtensionURL(request.url);
        state->setPendingExtensionMode(request.mode);
    };
    // Whatever the mode, nothing is fetched from this computer or the local
    // network on a link's word alone: the quick-capture window would fetch
    // the page's title at once. A name that leads there counts as well.
    CaptureURLRequest::checkLocalNetwork(request->url, &appState, [deliver, url = request->url](bool local) {
        if (!local) {
            deliver();
            return;
        }
        const QString shown = Log::redactedURL(url);
        Log::info(QStringLiteral("PellorinApp: asking before capturing a local-network address: ") + shown);
        localAddressQuestion()(url, [deliver, shown](bool capture) {
            if (!capture) {
                Log::info(QStringLiteral("PellorinApp: capture of a local-network address cancelled: ") + shown);
                return;
            }
            deliver();
        });
    });
    return true;
}

void PellorinApp::handleOpenURL(const QString &openedURL)
{
    handleOpenURL(openedURL, *m_appState, [this] { activateMainWindow(); });
}

void PellorinApp::activateMainWindow()
{
    QMainWindow *window = mainWindow();
    if (!window)
        window = openMainWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

QString PellorinApp::aboutCredits(int year)
{
    return tr("© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.").arg(year)
        + QLatin1Char('\n') + tr("Saves web pages and whole websites into your own offline library.");
}

void PellorinApp::showAbout()
{
    QDialog panel(mainWindow());
    panel.setWindowTitle(tr("About Pellorin"));
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(28, 20, 28, 16);
    layout->setSpacing(8);
    panel.setMinimumWidth(420);
    auto *name = new QLabel(QStringLiteral("Pellorin"), &panel);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    name->setFont(nameFont);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(tr("Version %1").arg(QApplication::applicationVersion()), &panel), 0,
                      Qt::AlignHCenter);

    auto *credits = new QLabel(aboutCredits(QDate::currentDate().year()), &panel);
    credits->setTextFormat(Qt::PlainText);
    credits->setAlignment(Qt::AlignCenter);
    credits->setWordWrap(true);
    // A caption under the version, smaller than the text around it in any
    // desktop font, and wrapped rather than stretching the panel edge to edge.
    QFont creditsFont = credits->font();
    creditsFont.setPointSizeF(creditsFont.pointSizeF() * 0.85);
    credits->setFont(creditsFont);
    QPalette palette = credits->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    credits->setPalette(palette);
    layout->addWidget(credits);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &panel);
    connect(buttons, &QDialogButtonBox::rejected, &panel, &QDialog::reject);
    layout->addWidget(buttons);
    panel.exec();
}

void PellorinApp::checkForUpdates()
{
    QMessageBox::information(mainWindow(), tr("Check for Updates…"),
                             tr("Pellorin is updated by your distribution's package manager.\n\n"
                                "To get a newer version, update the system's packages with its software "
                                "updater (for example \"sudo apt update && sudo apt upgrade\")."));
}

void PellorinApp::retryInitialization()
{
    AppLifecycleManager &lifecycle = m_appState->appStateCore().lifecycleManager();
    lifecycle.retryStoreOpening();
}
