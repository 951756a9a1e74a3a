// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlerWindow.h"

#include "AppLifecycleManager.h"
#include "AppState.h"
#include "AppStateCore.h"
#include "StoreContainer.h"

#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/CrawlStartForm.h"
#include "Pellorin/crawler/PageTitleFetch.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QWindow>
#include <QPointer>
#include <QTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A plain text field of the form: a little room around the text and a
// rounded, faint outline, in the palette's own colours.
void applyInputFieldChrome(QLineEdit *field)
{
    const QColor outline = field->palette().color(QPalette::Mid);
    field->setFrame(false);
    field->setStyleSheet(QStringLiteral("QLineEdit { padding: 4px 7px; border: 1px solid %1; border-radius: 6px; "
                                        "background: palette(base); }")
                             .arg(outline.name(QColor::HexArgb)));
}

// Borrows CrawlerWindow's translation context, since a free function has none. A failed crawl
// shows the message carried by the phase itself. There is no default label, so a compiler can
// point at a case added later; the final return covers values outside the enum.
QString phaseText(const CrawlPhase &phase)
{
    switch (phase.phase) {
    case CrawlPhase::Case::idle:
        return CrawlerWindow::tr("Enter a start address and scan the site.");
    case CrawlPhase::Case::discovering:
        return CrawlerWindow::tr("Scanning…");
    case CrawlPhase::Case::reviewing:
        return CrawlerWindow::tr("Choose the pages to download.");
    case CrawlPhase::Case::running:
        return CrawlerWindow::tr("Downloading…");
    case CrawlPhase::Case::paused:
        return CrawlerWindow::tr("Paused");
    case CrawlPhase::Case::rewritingLinks:
        return CrawlerWindow::tr("Linking the saved pages…");
    case CrawlPhase::Case::recapturing:
        return CrawlerWindow::tr("Capturing pages again in the browser…");
    case CrawlPhase::Case::finished:
        return CrawlerWindow::tr("Finished");
    case CrawlPhase::Case::cancelled:
        return CrawlerWindow::tr("Stopped");
    case CrawlPhase::Case::failed:
        return phase.message;
    }
    return {};
}

} // namespace

// A null controller means the shared one. It is held by reference, so it must outlive the window.
// The crawl's state lives in the controller, and the widgets here are refreshed from it by its
// signals, so a window opened in the middle of a crawl shows it as it stands.
CrawlerWindow::CrawlerWindow(AppState &appState, CrawlSessionController *controller, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_appState(appState)
    , m_controller(controller ? *controller : CrawlSessionController::shared())
{
    setObjectName(QStringLiteral("crawler"));
    setWindowTitle(tr("Crawler"));
    // The window draws its own header bar and is moved by it.
    setWindowFlag(Qt::FramelessWindowHint);
    resize(480, 640);
    setMinimumSize(480, 520);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("crawlHeader"));
    m_header->setAutoFillBackground(true);
    m_header->installEventFilter(this);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    headerRow->setSpacing(8);
    auto *title = new QLabel(tr("Crawler"), m_header);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    // Buttons stand in the order of these calls. All five exist from the start, and refreshPhase()
    // decides which of them show.
    const auto headerButton = [&](const QString &text, const char *name) {
        auto *b = new QPushButton(text, m_header);
        b->setObjectName(QLatin1String(name));
        headerRow->addWidget(b);
        return b;
    };
    m_cancel = headerButton(tr("Cancel"), "crawlHeaderCancel");
    m_scan = headerButton(tr("Start Crawl"), "crawlScan");
    m_scan->setDefault(true);
    m_back = headerButton(tr("Back"), "crawlHeaderBack");
    m_close = headerButton(tr("Close"), "crawlHeaderClose");
    m_done = headerButton(tr("Done"), "crawlHeaderDone");
    root->addWidget(m_header);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    root->addWidget(line);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("crawlContent"));
    root->addWidget(m_stack, 1);
    // A frameless window has no edges to drag; outside the form it gets a grip.
    m_grip = new QSizeGrip(this);
    root->addWidget(m_grip, 0, Qt::AlignBottom | Qt::AlignRight);

    // A form taller than the screen scrolls.
    auto *formScroll = new QScrollArea(m_stack);
    formScroll->setObjectName(QStringLiteral("crawlFormPage"));
    formScroll->setWidgetResizable(true);
    formScroll->setFrameShape(QFrame::NoFrame);
    m_formPage = new QWidget(formScroll);
    m_formPage->setObjectName(QStringLiteral("crawlForm"));
    auto *layout = new QVBoxLayout(m_formPage);
    layout->setContentsMargins(28, 20, 28, 20);
    layout->setSpacing(8);
    Settings &settings = Settings::shared();
    // Has to run before the widgets below read their stored values.
    CrawlStartForm::registerDefaults(settings);
    const auto section = [&](const QString &title, bool divider) {
        if (divider) {
            layout->addSpacing(4);
            auto *rule = new QFrame(m_formPage);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            layout->addWidget(rule);
            layout->addSpacing(4);
        }
        auto *heading = new QLabel(title, m_formPage);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        layout->addWidget(heading);
    };
    // Adds the label at once, so a caption stands where it is created. Callers that change or hide
    // it later keep the returned pointer.
    const auto caption = [&](const QString &text, const char *name) {
        auto *label = new QLabel(text, m_formPage);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(label);
        return label;
    };

    section(tr("Website"), false);
    m_startURL = new QLineEdit(m_formPage);
    m_startURL->setObjectName(QStringLiteral("crawlStartURL"));
    m_startURL->setPlaceholderText(QStringLiteral("https://wiki.example.org/"));
    layout->addWidget(m_startURL);
    auto *paste = new QPushButton(tr("Paste from Clipboard"), m_formPage);
    paste->setObjectName(QStringLiteral("crawlPaste"));
    paste->setToolTip(tr("Paste URL from clipboard"));
    // setText() emits textChanged, so a pasted address goes through onURLChanged() just as a typed
    // one does.
    connect(paste, &QPushButton::clicked, this,
            [this] { m_startURL->setText(QGuiApplication::clipboard()->text()); });
    layout->addWidget(paste, 0, Qt::AlignLeft);
    caption(tr("Start Crawl first scans the site for links within the chosen depth. You then pick which pages to "
               "download."),
            "crawlWebsiteCaption");

    section(tr("Scope"), true);
    auto *scope = new QFormLayout();
    layout->addLayout(scope);
    const auto [depth, maxPages] = CrawlStartForm::storedDefaults(settings);
    m_depth = new QSpinBox(m_formPage);
    m_depth->setObjectName(QStringLiteral("crawlDepth"));
    m_depth->setRange(0, int(CrawlStartForm::maxDepth));
    m_depth->setValue(int(qMin(depth, CrawlStartForm::maxDepth)));
    m_depth->setToolTip(tr("How many link hops away from the start page the crawler follows"));
    scope->addRow(tr("Link depth"), m_depth);
    m_maxPages = new QSpinBox(m_formPage);
    m_maxPages->setObjectName(QStringLiteral("crawlMaxPages"));
    m_maxPages->setRange(1, int(CrawlStartForm::maxPageLimit));
    m_maxPages->setSingleStep(10);
    // Held within the range while still a 64-bit value and converted to int afterwards, so a huge
    // stored number cannot overflow; a stored 0 becomes 1.
    m_maxPages->setValue(int(qBound(qint64(1), maxPages, CrawlStartForm::maxPageLimit)));
    m_maxPages->setToolTip(tr("Stop the crawl after this many pages have been saved"));
    scope->addRow(tr("Page limit"), m_maxPages);
    auto *toggles = new QHBoxLayout();
    m_subdomains = new QCheckBox(tr("Include subdomains"), m_formPage);
    m_subdomains->setObjectName(QStringLiteral("crawlSubdomains"));
    m_subdomains->setToolTip(tr("Also follow links to subdomains of the start domain, e.g. docs.example.org"));
    // Restored before the connection below is made, so reading the setting does not write it back.
    m_subdomains->setChecked(settings.boolValue(QStringLiteral("crawlerLastIncludeSubdomains")));
    connect(m_subdomains, &QCheckBox::toggled, this,
            [](bool on) { Settings::shared().setValue(QStringLiteral("crawlerLastIncludeSubdomains"), on); });
    toggles->addWidget(m_subdomains);
    m_external = new QCheckBox(tr("Allow external domains"), m_formPage);
    m_external->setObjectName(QStringLiteral("crawlExternal"));
    m_external->setToolTip(tr("Follow links to other websites beyond the start domain"));
    // Must come before the connection: a restored tick would otherwise run refreshScopeCaption()
    // while m_scopeCaption has not been created yet.
    m_external->setChecked(settings.boolValue(QStringLiteral("crawlerLastAllowExternalDomains")));
    connect(m_external, &QCheckBox::toggled, this, [this](bool on) {
        Settings::shared().setValue(QStringLiteral("crawlerLastAllowExternalDomains"), on);
        refreshScopeCaption();
    });
    toggles->addWidget(m_external);
    layout->addLayout(toggles);
    m_scopeCaption = caption(QString(), "crawlScopeCaption");

    section(tr("Engine"), true);
    m_engine = new QComboBox(m_formPage);
    m_engine->setObjectName(QStringLiteral("crawlEngine"));
    m_engine->setAccessibleName(tr("Engine"));
    m_engine->addItem(tr("Static Download"), crawlEngineModeRawValue(CrawlEngineMode::staticDownload));
    m_engine->addItem(tr("Browser"), crawlEngineModeRawValue(CrawlEngineMode::singleFile));
    // An unknown or missing stored value makes findData() return -1, and qMax turns that into 0,
    // Static Download. Items carry raw engine values as data, so the match does not depend on the
    // translated text.
    m_engine->setCurrentIndex(qMax(0, m_engine->findData(settings.stringValue(QStringLiteral("crawlerLastEngineMode")))));
    connect(m_engine, &QComboBox::currentIndexChanged, this, [this] {
        Settings::shared().setValue(QStringLiteral("crawlerLastEngineMode"), m_engine->currentData());
    });
    layout->addWidget(m_engine);
    m_engineCaption = caption(QString(), "crawlEngineCaption");

    // The browser's capture options; they travel with the crawl whichever engine runs it.
    m_browserOptions = new QGroupBox(m_formPage);
    m_browserOptions->setObjectName(QStringLiteral("crawlBrowserOptions"));
    auto *browser = new QGridLayout(m_browserOptions);
    const auto option = [&](const QString &text, const QString &help, const char *name, int row, int column) {
        auto *box = new QCheckBox(text, m_browserOptions);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(help);
        browser->addWidget(box, row, column);
        return box;
    };
    m_useCookies = option(tr("Use saved cookies"),
                          tr("Use cookies saved from the in-app browser - helpful for dismissing cookie banners or "
                             "accessing login-required pages"),
                          "crawlUseCookies", 0, 0);
    m_saveJavaScript = option(tr("Save JavaScript"),
                              tr("Keep the page's scripts in the archive. Larger file; features that need the original "
                                 "server won't work offline."),
                              "crawlSaveJavaScript", 0, 1);
    m_removeImages = option(tr("Remove images"),
                            tr("Don't inline images into the saved page. Smaller file size. Keep small images by "
                               "setting a size limit."),
                            "crawlRemoveImages", 1, 0);
    m_markdownOnly = option(tr("Save as Markdown only"),
                            tr("Convert the page to Markdown and store only the Markdown version, without the saved "
                               "HTML page."),
                            "crawlMarkdownOnly", 1, 1);
    m_removeImagesMinKB = new QSpinBox(m_browserOptions);
    m_removeImagesMinKB->setObjectName(QStringLiteral("crawlRemoveImagesMinKB"));
    m_removeImagesMinKB->setRange(0, 5120);
    m_removeImagesMinKB->setPrefix(tr("Only images above "));
    m_removeImagesMinKB->setSuffix(tr(" KB"));
    // Starts hidden because its checkbox starts unticked; the toggle below shows it.
    m_removeImagesMinKB->setVisible(false);
    browser->addWidget(m_removeImagesMinKB, 2, 0, 1, 2);
    connect(m_removeImages, &QCheckBox::toggled, this, [this](bool on) {
        m_removeImagesMinKB->setVisible(on);
        // Queued, so the layout has taken in the shown or hidden row before the form's height is
        // measured.
        QTimer::singleShot(0, this, &CrawlerWindow::fitToForm);
    });
    layout->addWidget(m_browserOptions);
    m_markdownCaption = caption(tr("Markdown-only pages have no saved HTML, so links between crawled pages won't "
                                   "work offline."),
                                "crawlMarkdownCaption");
    m_markdownCaption->setStyleSheet(QStringLiteral("color: #d9730d;"));
    connect(m_markdownOnly, &QCheckBox::toggled, this, &CrawlerWindow::refreshEngine);
    connect(m_engine, &QComboBox::currentIndexChanged, this, &CrawlerWindow::refreshEngine);
    // The unlock for external domains is a setting of its own, changed outside this form; this
    // keeps an open window's checkbox and note in step with it.
    connect(&settings, &Settings::changed, this, [this](const QString &key) {
        if (key == QLatin1String("crawlerAllowExternalDomains"))
            refreshScopeCaption();
    });

    section(tr("Destination"), true);
    auto *destinationRows = new QFormLayout();
    layout->addLayout(destinationRows);
    m_destination = new QComboBox(m_formPage);
    m_destination->setObjectName(QStringLiteral("crawlDestination"));
    m_destination->setToolTip(tr("Folder"));
    m_folderName = new QLineEdit(m_formPage);
    m_folderName->setObjectName(QStringLiteral("crawlFolderName"));
    m_folderName->setPlaceholderText(tr("Leave empty to use page title"));
    m_folderName->setToolTip(tr("Crawl subfolder"));
    m_collection = new QComboBox(m_formPage);
    m_collection->setObjectName(QStringLiteral("crawlCollection"));
    m_collection->setToolTip(tr("Collection"));
    m_tags = new QLineEdit(m_formPage);
    m_tags->setObjectName(QStringLiteral("crawlTags"));
    m_tags->setPlaceholderText(tr("Tags"));
    m_tags->setToolTip(tr("Separate with commas"));
    destinationRows->addRow(tr("Folder"), m_destination);
    destinationRows->addRow(tr("Subfolder"), m_folderName);
    destinationRows->addRow(tr("Collection"), m_collection);
    destinationRows->addRow(tr("Tags"), m_tags);
    for (QLineEdit *field : {m_startURL, m_folderName, m_tags})
        applyInputFieldChrome(field);

    // onURLChanged() restarts this timer with each change, so the folder name is looked up 500 ms
    // after the last keystroke instead of once per letter.
    m_nameTimer = new QTimer(this);
    m_nameTimer->setObjectName(QStringLiteral("crawlFolderNameTimer"));
    m_nameTimer->setSingleShot(true);
    m_nameTimer->setInterval(500);
    connect(m_nameTimer, &QTimer::timeout, this, &CrawlerWindow::autoFillFolderName);
    connect(m_startURL, &QLineEdit::textChanged, this, &CrawlerWindow::onURLChanged);
    connect(m_folderName, &QLineEdit::textChanged, this, &CrawlerWindow::onFolderNameChanged);
    layout->addStretch(1);

    formScroll->setWidget(m_formPage);
    m_stack->addWidget(formScroll);

    // The review: every page found, ticked for download or not.
    auto *review = new QWidget(m_stack);
    review->setObjectName(QStringLiteral("crawlReviewPage"));
    auto *reviewLayout = new QVBoxLayout(review);
    reviewLayout->setContentsMargins(24, 16, 24, 24);
    m_reviewCaption = new QLabel(review);
    m_reviewCaption->setObjectName(QStringLiteral("crawlReviewCaption"));
    reviewLayout->addWidget(m_reviewCaption);
    m_pages = new QListWidget(review);
    m_pages->setObjectName(QStringLiteral("crawlPages"));
    reviewLayout->addWidget(m_pages, 1);
    auto *reviewButtons = new QHBoxLayout();
    reviewLayout->addLayout(reviewButtons);
    m_stack->addWidget(review);

    // The progress and outcome of a scan, download or reload.
    auto *progressPage = new QWidget(m_stack);
    progressPage->setObjectName(QStringLiteral("crawlProgressPage"));
    auto *progressLayout = new QVBoxLayout(progressPage);
    progressLayout->setContentsMargins(24, 16, 24, 24);
    m_phase = new QLabel(progressPage);
    m_phase->setObjectName(QStringLiteral("crawlPhase"));
    m_phase->setWordWrap(true);
    progressLayout->addWidget(m_phase);
    m_progress = new QProgressBar(progressPage);
    m_progress->setObjectName(QStringLiteral("crawlProgress"));
    progressLayout->addWidget(m_progress);
    m_listedPages = new QListWidget(progressPage);
    m_listedPages->setObjectName(QStringLiteral("crawlListedPages"));
    progressLayout->addWidget(m_listedPages, 1);
    auto *progressButtons = new QHBoxLayout();
    auto *moreButtons = new QHBoxLayout();
    progressLayout->addLayout(progressButtons);
    progressLayout->addLayout(moreButtons);
    m_stack->addWidget(progressPage);

    // The button's parent comes from the row, so the row must already have been added to its
    // page's layout; a loose row would give a null parent.
    const auto button = [](QBoxLayout *row, const QString &text, const char *name) {
        auto *b = new QPushButton(text, row->parentWidget());
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    m_selectAll = button(reviewButtons, tr("Select All"), "crawlSelectAll");
    reviewButtons->addStretch(1);
    m_download = button(reviewButtons, tr("Download Selected"), "crawlDownload");
    m_pause = button(progressButtons, tr("Pause"), "crawlPause");
    m_resume = button(progressButtons, tr("Resume"), "crawlResume");
    m_stop = button(progressButtons, tr("Stop"), "crawlStop");
    m_retry = button(moreButtons, tr("Retry Failed"), "crawlRetry");
    m_reload = button(moreButtons, tr("Reload with Browser"), "crawlReload");
    m_reset = button(moreButtons, tr("New Crawl"), "crawlReset");

    // Cancel and Close merely close the window; a running crawl is ended by Stop.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_back, &QPushButton::clicked, &m_controller, &CrawlSessionController::reset);
    connect(m_done, &QPushButton::clicked, this, [this] {
        m_controller.reset();
        close();
    });
    connect(m_scan, &QPushButton::clicked, this, &CrawlerWindow::startScan);
    // Return in the address field starts a scan as well, without going through the button's
    // enabled state; startScan() therefore checks the address itself.
    connect(m_startURL, &QLineEdit::returnPressed, this, &CrawlerWindow::startScan);
    connect(m_selectAll, &QPushButton::clicked, &m_controller, &CrawlSessionController::selectAll);
    connect(m_download, &QPushButton::clicked, &m_controller, &CrawlSessionController::startDownload);
    connect(m_pause, &QPushButton::clicked, &m_controller, &CrawlSessionController::pause);
    connect(m_resume, &QPushButton::clicked, &m_controller, &CrawlSessionController::resume);
    connect(m_stop, &QPushButton::clicked, &m_controller, &CrawlSessionController::stop);
    connect(m_retry, &QPushButton::clicked, &m_controller, &CrawlSessionController::retryFailed);
    connect(m_reload, &QPushButton::clicked, &m_controller, &CrawlSessionController::reloadWithBrowser);
    connect(m_reset, &QPushButton::clicked, &m_controller, &CrawlSessionController::reset);
    connect(m_pages, &QListWidget::itemChanged, this, &CrawlerWindow::onPageToggled);

    connect(&m_controller, &CrawlSessionController::phaseChanged, this, &CrawlerWindow::refreshPhase);
    connect(&m_controller, &CrawlSessionController::statsChanged, this, &CrawlerWindow::refreshStatus);
    // Found pages, selection and page status all feed the same two lists, so a change in one of
    // them updates both.
    connect(&m_controller, &CrawlSessionController::discoveredPagesChanged, this, &CrawlerWindow::refreshPages);
    connect(&m_controller, &CrawlSessionController::selectedURLsChanged, this, &CrawlerWindow::refreshPages);
    connect(&m_controller, &CrawlSessionController::pageStatusesChanged, this, &CrawlerWindow::refreshPages);
    // The controller may be in the middle of a crawl already, and its signals tell of later
    // changes only, so lists and phase are filled once here.
    refreshPages();
    refreshPhase();
}

bool CrawlerWindow::canStartCrawl() const
{
    return CrawlStartForm::canStartCrawl(m_startURL->text());
}

// Nothing is started when the address does not qualify or configuration() gives nothing. On
// success the controller's phaseChanged turns the page; this method does not touch the stack.
void CrawlerWindow::startScan()
{
    if (!canStartCrawl())
        return;
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container) {
        m_phase->setText(tr("The library is not open yet."));
        return;
    }
    // The engine, subdomain and external-domain choices are not copied into the form: their
    // widgets wrote them to the settings, which configuration() receives too.
    CrawlStartForm::Form form;
    form.urlInput = m_startURL->text();
    form.depth = m_depth->value();
    form.maxPages = m_maxPages->value();
    form.crawlFolderName = m_folderName->text();
    form.tags = m_tags->text();
    form.parentFolder = m_destination->currentData().toString();
    // Index 0 is the "None" entry, and -1 an empty box; both leave the form's collection unset.
    if (m_collection->currentIndex() > 0)
        form.collection = m_collection->currentData().toString();
    form.browserUseSavedCookies = m_useCookies->isChecked();
    form.browserSaveJavaScript = m_saveJavaScript->isChecked();
    form.browserRemoveImages = m_removeImages->isChecked();
    form.browserRemoveImagesMinSizeKB = m_removeImagesMinKB->value();
    form.browserMarkdownOnly = m_markdownOnly->isChecked();
    const auto config = CrawlStartForm::configuration(
        form, Settings::shared(), FileStructureManager::shared().libraryRootURL(), CollectionManager::shared());
    if (!config)
        return;
    m_controller.startScan(*config, container->mainContext(), &m_appState);
}

void CrawlerWindow::onURLChanged()
{
    // A name the user typed is kept; an automatic one belongs to the old address and is emptied at
    // once.
    if (!m_folderNameEdited)
        setAutomaticFolderName(QString());
    // Marks a fetch already under way as outdated, even if cancelling comes too late to stop its
    // answer.
    ++m_nameGeneration;
    if (m_titleFetch)
        m_titleFetch->cancel();
    m_titleFetch.reset();
    m_nameTimer->start();
    m_scan->setEnabled(!m_controller.isBusy() && canStartCrawl());
}

// A text equal to the last automatic name came from setAutomaticFolderName(). Anything else, even
// emptying a filled-in name, counts as the user's choice and ends the automatic naming until
// clearTransientInput().
void CrawlerWindow::onFolderNameChanged(const QString &name)
{
    if (name != m_lastAutoFilledFolderName)
        m_folderNameEdited = true;
}

void CrawlerWindow::setAutomaticFolderName(const QString &name)
{
    // Stored first, because setText() calls onFolderNameChanged() before it returns; the other way
    // round the window's own name would look like the user's.
    m_lastAutoFilledFolderName = name;
    m_folderName->setText(name);
}

// Works in two steps: the host name goes in at once, and the page title replaces it when the fetch
// succeeds. Without a usable title the host name stays.
void CrawlerWindow::autoFillFolderName()
{
    if (m_folderNameEdited)
        return;
    const QString captured = m_startURL->text();
    const QUrl url(CrawlStartForm::normalizedStartURLString(captured));
    if (!url.isValid() || url.host().isEmpty())
        return;
    const QString host = CrawlStartForm::sanitizedFolderName(url.host());
    if (!host.isEmpty())
        setAutomaticFolderName(host);
    // The number in force when the fetch begins. If that is 3 and one more edit makes
    // m_nameGeneration 4, the comparison after the wait fails and the title is dropped.
    const quint64 generation = m_nameGeneration;
    auto cancellation = std::make_shared<PageTitleFetch::Cancellation>();
    // Kept so that onURLChanged() and clearTransientInput() can cancel; the coroutine shares
    // ownership, so resetting the member does not pull the object from under it.
    m_titleFetch = cancellation;
    QPointer<CrawlerWindow> self(this);
    // Everything goes in as parameters, which are copied into the coroutine's frame. Captures
    // would sit in the lambda object, which is gone after this statement, while the fetch may
    // still be waiting.
    [](QPointer<CrawlerWindow> self, QUrl url, QString captured, quint64 generation,
       std::shared_ptr<PageTitleFetch::Cancellation> cancellation) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> fetching = PageTitleFetch::fetchPageTitle(url, cancellation);
        const std::optional<QString> title = co_await std::move(fetching);
        // The window is tested first, since later conditions read through it. The rest guard
        // against a title that arrives after the address changed or after the user chose a name.
        if (!self || !title || cancellation->isCancelled() || generation != self->m_nameGeneration
            || self->m_folderNameEdited || self->m_startURL->text() != captured)
            co_return;
        const QString name = CrawlStartForm::sanitizedFolderName(*title);
        if (!name.isEmpty())
            self->setAutomaticFolderName(name);
    }(self, url, captured, generation, cancellation);
}

void CrawlerWindow::clearTransientInput()
{
    // Comes first: a changed text runs onURLChanged(), which starts the name timer, and the stop
    // below has to follow that. An address already empty emits nothing, so the generation, timer
    // and fetch are dealt with here as well.
    m_startURL->setText(QString());
    ++m_nameGeneration;
    m_nameTimer->stop();
    if (m_titleFetch)
        m_titleFetch->cancel();
    m_titleFetch.reset();
    setAutomaticFolderName(QString());
    // Naming is automatic again for the next address.
    m_folderNameEdited = false;
}

// Repeated at each showing, since folders, collections and settings may have changed while the
// window was hidden. refreshEngine() also sets the first state, as the constructor does not call
// it directly.
void CrawlerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadDestinations();
    refreshEngine();
    refreshScopeCaption();
    m_startURL->setFocus();
}

void CrawlerWindow::refreshEngine()
{
    const bool browser = m_engine->currentData().toString() == crawlEngineModeRawValue(CrawlEngineMode::singleFile);
    m_browserOptions->setVisible(browser);
    // The warning needs both: with the static engine the ticked box is hidden, and the note would
    // refer to nothing visible.
    m_markdownCaption->setVisible(browser && m_markdownOnly->isChecked());
    m_engineCaption->setText(browser ? tr("Renders each page in the hidden browser like a normal capture. Works on "
                                          "JavaScript-heavy sites, but saves one page at a time.")
                                     : tr("Fast parallel downloads without a browser - best for static sites and "
                                          "self-hosted wikis. JavaScript is not executed."));
    QTimer::singleShot(0, this, &CrawlerWindow::fitToForm);
}

void CrawlerWindow::refreshScopeCaption()
{
    const bool unlocked = Settings::shared().boolValue(QStringLiteral("crawlerAllowExternalDomains"));
    // Locking disables the box but does not untick it, so the stored choice comes back when the
    // setting is unlocked.
    m_external->setEnabled(unlocked);
    // A warning reads in orange; the plain note in the muted text colour.
    m_scopeCaption->setStyleSheet(unlocked && m_external->isChecked() ? QStringLiteral("color: #d9730d;") : QString());
    if (!unlocked)
        m_scopeCaption->setText(tr("The crawler stays on the start page's domain. Unlock external domains in "
                                   "Settings → Capture → Crawler."));
    else if (m_external->isChecked())
        m_scopeCaption->setText(tr("Caution: following external links can make crawls very large."));
    else
        m_scopeCaption->clear();
    // Hidden when empty, so that the form keeps no blank line; this is the case of unlocked but
    // unticked.
    m_scopeCaption->setVisible(!m_scopeCaption->text().isEmpty());
}

namespace {

// Adds a folder before its children, so subfolders follow their parent in the flat list; nesting
// shows as three spaces per level, six at level 2.
void addFolders(QComboBox *box, const QList<ArchivFolder> &folders, const QString &archiv, int level)
{
    for (const ArchivFolder &folder : folders) {
        // A crawl's folder holds pages, not further crawls.
        if (folder.isCrawlFolder)
            continue;
        // The entry's data is the path relative to archiv: "/lib/Archiv" has 11 characters, so
        // mid(12) cuts "/lib/Archiv/Notes/Work" to "Notes/Work". Paths must begin with archiv and
        // a slash.
        box->addItem(QString(level * 3, u' ') + folder.name, folder.path.mid(archiv.size() + 1));
        addFolders(box, folder.children, archiv, level + 1);
    }
}

void addCollections(QComboBox *box, const QList<CollectionNode> &nodes, const QString &root, int level)
{
    for (const CollectionNode &node : nodes) {
        // Same cut as for folders, with the collections folder as the base. The path, not the
        // name, identifies the entry, as two branches may hold the same name.
        box->addItem(QString(level * 3, u' ') + node.name, node.path.mid(root.size() + 1));
        addCollections(box, node.children, root, level + 1);
    }
}

} // namespace

void CrawlerWindow::loadDestinations()
{
    // Remembered by path before the boxes are emptied, so the choice survives a reload even if
    // entries move to another index.
    const QString folder = m_destination->currentData().toString();
    const QString collection = m_collection->currentData().toString();
    m_destination->clear();
    m_collection->clear();
    m_collection->addItem(tr("None"), QString());
    const auto root = FileStructureManager::shared().libraryRootURL();
    // Without a library both boxes still get a usable entry: "Inbox" here and "None" above.
    if (!root) {
        m_destination->addItem(QStringLiteral("Inbox"), QStringLiteral("Inbox"));
        return;
    }
    const QString archiv = *root + QStringLiteral("/Archiv");
    addFolders(m_destination, FolderHierarchyService::scanFolders(archiv), archiv, 0);
    // A library without an Inbox folder on disk still offers it, at the top of the list.
    if (m_destination->findData(QStringLiteral("Inbox")) < 0)
        m_destination->insertItem(0, QStringLiteral("Inbox"), QStringLiteral("Inbox"));
    // A folder deleted meanwhile is not found, and -1 becomes 0, the first entry; on the first
    // load the choice is empty and Inbox is taken.
    m_destination->setCurrentIndex(qMax(0, m_destination->findData(folder.isEmpty() ? QStringLiteral("Inbox") : folder)));
    CollectionManager &collections = CollectionManager::shared();
    if (const auto folderOfCollections = collections.collectionsFolder())
        addCollections(m_collection, collections.collections(), *folderOfCollections, 0);
    m_collection->setCurrentIndex(qMax(0, m_collection->findData(collection)));
}

void CrawlerWindow::closeEvent(QCloseEvent *event)
{
    // Closing never stops a crawl; it only forgets what was being typed.
    clearTransientInput();
    QWidget::closeEvent(event);
}

void CrawlerWindow::refreshPhase()
{
    const CrawlPhase &phase = m_controller.phase();
    const bool busy = m_controller.isBusy();
    using Case = CrawlPhase::Case;
    const bool idle = phase.phase == Case::idle;
    const bool reviewing = phase.phase == Case::reviewing;
    const bool ended = phase.phase == Case::finished || phase.phase == Case::cancelled || phase.phase == Case::failed;
    m_stack->setCurrentIndex(idle ? 0 : reviewing ? 1 : 2);
    // Each phase shows exactly one of Cancel, Close and Done, which matters because a frameless
    // window has no close button of its own. A new phase has to be added to one of the three.
    m_cancel->setVisible(idle || phase.phase == Case::running || phase.phase == Case::paused);
    m_scan->setVisible(idle);
    m_scan->setEnabled(idle && canStartCrawl());
    m_back->setVisible(reviewing);
    m_close->setVisible(reviewing || phase.phase == Case::discovering || phase.phase == Case::rewritingLinks
                        || phase.phase == Case::recapturing);
    m_done->setVisible(ended);
    // Return follows the step: Start Crawl on the form, Done at the end, neither in between.
    m_done->setDefault(ended);
    m_scan->setDefault(idle);
    m_selectAll->setEnabled(reviewing);
    m_download->setEnabled(reviewing);
    m_pause->setVisible(phase.phase == Case::running);
    m_resume->setVisible(phase.phase == Case::paused);
    m_stop->setVisible(busy);
    m_reset->setVisible(ended);
    // The status text and progress bar depend on the phase too, and statsChanged need not come
    // with it.
    refreshStatus();
    QTimer::singleShot(0, this, &CrawlerWindow::fitToForm);
}

void CrawlerWindow::fitToForm()
{
    if (m_controller.phase().phase != CrawlPhase::Case::idle) {
        // Outside the form the user sizes the window.
        setMinimumHeight(520);
        // setFixedHeight() below sets both limits, so both must be lifted here, or the window
        // could not be resized after leaving the form.
        setMaximumHeight(QWIDGETSIZE_MAX);
        m_grip->show();
        return;
    }
    m_grip->hide();
    // With a header of 50 and a form of 700 this gives 751; a form of 400 gives 451 and is raised
    // to 520.
    int target = qMax(520, m_header->sizeHint().height() + 1 + m_formPage->sizeHint().height());
    // Applied after the lower bound, so a screen with less than 520 available wins; the form then
    // scrolls.
    if (QScreen *screen = this->screen())
        target = qMin(target, screen->availableGeometry().height());
    // Read before the height is fixed, as setFixedHeight() may resize the window, and the old
    // position and height are needed below.
    const QRect frame = geometry();
    setFixedHeight(target);
    if (frame.height() != target)
        setGeometry(frame.x(), frame.y(), frame.width(), target); // the top edge stays
}

// The window system does the moving, since on Wayland a client cannot place its own window.
// windowHandle() is null until the native window exists. Returning true ends the handling of the
// press; presses on the header's buttons go to the buttons and keep working.
bool CrawlerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CrawlerWindow::refreshStatus()
{
    const CrawlStats &stats = m_controller.stats();
    QString text = phaseText(m_controller.phase());
    if (m_controller.phase().phase == CrawlPhase::Case::discovering)
        text += QStringLiteral(" — ") + tr("%n page(s) found", nullptr, int(stats.discovered));
    else if (m_controller.phase().phase != CrawlPhase::Case::idle && m_controller.phase().phase != CrawlPhase::Case::reviewing)
        text += QStringLiteral(" — ")
            + tr("saved %1, failed %2, skipped %3.").arg(stats.downloaded).arg(stats.failed).arg(stats.skipped);
    m_phase->setText(text);
    const auto fraction = m_controller.progressFraction();
    if (fraction) {
        // The bar counts thousandths: a fraction of 0.375 shows as 375 of 1000.
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(*fraction * 1000));
    } else if (m_controller.isBusy()) {
        // Equal limits of 0 put QProgressBar into its moving, busy form, for work whose extent is
        // not known.
        m_progress->setRange(0, 0);
    } else {
        m_progress->setRange(0, 1000);
        m_progress->setValue(0);
    }
    // A list of failed pages is not enough: the controller must also have a writer, and it must
    // not be busy.
    m_retry->setVisible(!m_controller.isBusy() && !stats.failedPages.isEmpty() && m_controller.writer());
    m_reload->setVisible(!m_controller.isBusy() && !stats.jsHintPages.isEmpty() && m_controller.writer());
    m_reviewCaption->setText(tr("%n page(s) found. Choose the pages to download.", nullptr,
                                int(m_controller.discoveredPages().size())));
}

namespace {

// A pending page gets no suffix, which is also what refreshPages() assumes for a page without a
// status.
QString statusSuffix(CrawlPageLiveStatus status)
{
    switch (status) {
    case CrawlPageLiveStatus::pending:
        return {};
    case CrawlPageLiveStatus::loading:
        return CrawlerWindow::tr(" (loading)");
    case CrawlPageLiveStatus::saved:
        return CrawlerWindow::tr(" (saved)");
    case CrawlPageLiveStatus::failed:
        return CrawlerWindow::tr(" (failed)");
    case CrawlPageLiveStatus::skipped:
        return CrawlerWindow::tr(" (skipped)");
    }
    return {};
}

// Reuses a row or appends one. Since a new row goes to the end, index may be at most the current
// count, which callers keep by counting upwards from 0.
QListWidgetItem *rowAt(QListWidget *list, int index, bool checkable)
{
    QListWidgetItem *row = list->item(index);
    if (!row) {
        row = new QListWidgetItem(list);
        if (checkable)
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    }
    return row;
}

void trim(QListWidget *list, int count)
{
    // takeItem() hands the row over without deleting it, so it is deleted here. Removing from the
    // end leaves the other indices as they are.
    while (list->count() > count)
        delete list->takeItem(list->count() - 1);
}

} // namespace

void CrawlerWindow::refreshPages()
{
    // setText(), setData() and setCheckState() can emit itemChanged, which leads to
    // onPageToggled(). The flag keeps this refresh from being taken for the user's ticks and from
    // coming back here through selectedURLsChanged.
    m_filling = true;
    const auto &pages = m_controller.discoveredPages();
    const auto &selected = m_controller.selectedURLs();
    // Surplus rows go and the rest are overwritten in place, so a status change in mid-crawl does
    // not empty and rebuild the list.
    trim(m_pages, int(pages.size()));
    int listed = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const DiscoveredPage &page = pages.at(i);
        QListWidgetItem *row = rowAt(m_pages, i, true);
        row->setText(page.url);
        // onPageToggled() reads the address from here, not from the visible text.
        row->setData(Qt::UserRole, page.url);
        row->setCheckState(selected.contains(page.url) ? Qt::Checked : Qt::Unchecked);
        // During a run the list holds the pages chosen, with their state.
        if (selected.contains(page.url)) {
            // listed counts the rows used so far: with pages 0, 2 and 5 selected, they take rows
            // 0, 1 and 2, and the trim below leaves 3.
            rowAt(m_listedPages, listed++, false)
                ->setText(page.url + statusSuffix(m_controller.pageStatuses().value(page.url, CrawlPageLiveStatus::pending)));
        }
    }
    trim(m_listedPages, listed);
    m_filling = false;
}

// Passes a user's tick to the controller, as the window keeps no selection of its own;
// selectedURLsChanged then refreshes both lists.
void CrawlerWindow::onPageToggled(QListWidgetItem *item)
{
    if (m_filling || !item)
        return;
    m_controller.setSelected(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}
