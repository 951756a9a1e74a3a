// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlerWindowView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/AppStateCore.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/StoreContainer.h"

#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/CrawlStartForm.h"
#include "Pellorin/crawler/PageTitleFetch.h"
#include "Pellorin/ui/crawler/CrawlProgressView.h"
#include "Pellorin/ui/crawler/CrawlReviewView.h"
#include "Pellorin/ui/crawler/FieldChrome.h"
#include "Pellorin/ui/crawler/InterruptedCrawlsView.h"
#include "Pellorin/ui/destinations/CollectionDestinationField.h"
#include "Pellorin/ui/destinations/FolderDestinationField.h"
#include "Pellorin/ui/destinations/TagSuggestionField.h"
#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "Pellorin/ui/settings/rows/OpenLoginBrowserRow.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/folders/TagLoading.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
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
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds the crawler window and moves it between three pages, the start form, the review and the
// progress view. startScan() gathers the form into a configuration for the controller; the
// controller's phaseChanged then leads to refreshPhase(), which picks the page, the header
// buttons, the focus and, through fitToForm(), the height. While an address is typed, a folder
// name is offered, first the host and later the page's title, and answers that come too late are
// dropped. The crawl belongs to the controller, so the window can close while one runs.
void CrawlerWindowView::install()
{
    PellorinApp::setCrawlerWindowFactory([](AppState &appState) -> QWidget * { return new CrawlerWindowView(appState); });
}

// Uses the controller passed in or else the shared one, and keeps it by reference. The order of
// building matters in places: saved values go into controls before their signals are connected,
// and the pages go into the stack in the order refreshPhase() counts on.
CrawlerWindowView::CrawlerWindowView(AppState &appState, CrawlSessionController *controller, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_appState(appState)
    , m_controller(controller ? *controller : CrawlSessionController::shared())
{
    setObjectName(QStringLiteral("crawler"));
    setWindowTitle(tr("Crawler"));
    resize(480, 640);
    setMinimumSize(480, 520);
    sheetMaterialBackground(this);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("crawlHeader"));
    m_header->setAutoFillBackground(true);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    headerRow->setSpacing(8);
    auto *title = new QLabel(tr("Crawler"), m_header);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    // All header buttons are made here once; refreshPhase() shows those that fit the phase.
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
    m_separator = new QFrame(this);
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Sunken);
    root->addWidget(m_separator);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("crawlContent"));
    root->addWidget(m_stack, 1);

    // A form taller than the screen scrolls.
    auto *formScroll = new QScrollArea(m_stack);
    formScroll->setObjectName(QStringLiteral("crawlFormPage"));
    // The form takes the width of the viewport, so its captions wrap there and fitToForm() can
    // measure the height at the window's width.
    formScroll->setWidgetResizable(true);
    formScroll->setFrameShape(QFrame::NoFrame);
    m_formPage = new QWidget(formScroll);
    m_formPage->setObjectName(QStringLiteral("crawlForm"));
    auto *layout = new QVBoxLayout(m_formPage);
    layout->setContentsMargins(28, 20, 28, 20);
    layout->setSpacing(8);
    Settings &settings = Settings::shared();
    // Comes before the first read of a crawler setting below, so that a value never saved yields
    // its registered default.
    CrawlStartForm::registerDefaults(settings);
    // Adds a heading, and a line above it for every section but the first, straight into the
    // form's layout. Calls therefore have to stand in the order the form shows.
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
    // Returns the label so that a caption whose text depends on the settings can be made empty
    // here and filled later, as the scope and engine captions are.
    const auto caption = [&](const QString &text, const char *name) {
        auto *label = new QLabel(text, m_formPage);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(label);
        return label;
    };

    // A row's title with its symbol in front, as the form's rows show them.
    const auto rowLabel = [&](const QString &role, const QString &text) {
        auto *row = new QWidget(m_formPage);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto *symbol = new QLabel(row);
        symbol->setPixmap(AppIcons::icon(role).pixmap(16, 16));
        line->addWidget(symbol);
        line->addWidget(new QLabel(text, row));
        return row;
    };

    // The library folder and the model context are passed as functions and looked up when needed,
    // because the store may not be open when the window is built; the context is then null.
    m_interrupted = new InterruptedCrawlsView(
        m_controller, [] { return FileStructureManager::shared().libraryRootURL(); },
        [this]() -> ModelContext * {
            const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
            return container ? &container->mainContext() : nullptr;
        },
        &m_appState, m_formPage);
    layout->addWidget(m_interrupted);
    // The list is read off the window's thread and arrives after the
    // window is shown: the form grows or shrinks by the rows that changed.
    connect(m_interrupted, &InterruptedCrawlsView::listed, this, [this] {
        const qsizetype rows = m_interrupted->crawlFolders().size();
        // exchange() stores the new count and returns the old one, so the height is fitted again
        // just when the number of rows changed: 0 to 2 does it, 2 to 2 does not. The zero timer
        // lets the layout take in the rows before it is measured.
        if (std::exchange(m_interruptedRows, rows) != rows)
            QTimer::singleShot(0, this, &CrawlerWindowView::fitToForm);
    });

    section(tr("Website"), false);
    m_startURL = new QLineEdit(m_formPage);
    m_startURL->setObjectName(QStringLiteral("crawlStartURL"));
    m_startURL->setPlaceholderText(QStringLiteral("https://wiki.example.org/"));
    layout->addWidget(m_startURL);
    auto *paste = new QPushButton(tr("Paste from Clipboard"), m_formPage);
    paste->setObjectName(QStringLiteral("crawlPaste"));
    paste->setToolTip(tr("Paste URL from clipboard"));
    paste->setIcon(AppIcons::icon(QStringLiteral("quick-paste")));
    // setText() fires textChanged, so a pasted address goes through onURLChanged() and is offered
    // a folder name just like a typed one.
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
    // A saved depth above the limit is cut to it, and the spin box's range lifts a negative one to
    // 0.
    m_depth->setValue(int(qMin(depth, CrawlStartForm::maxDepth)));
    m_depth->setToolTip(tr("How many link hops away from the start page the crawler follows"));
    scope->addRow(rowLabel(QStringLiteral("crawl-depth"), tr("Link depth")), m_depth);
    m_maxPages = new QSpinBox(m_formPage);
    m_maxPages->setObjectName(QStringLiteral("crawlMaxPages"));
    m_maxPages->setRange(1, int(CrawlStartForm::maxPageLimit));
    m_maxPages->setSingleStep(10);
    // Bounded as a 64-bit number before the cast to int, so a huge saved value cannot wrap round.
    // A saved 0 shows as 1.
    m_maxPages->setValue(int(qBound(qint64(1), maxPages, CrawlStartForm::maxPageLimit)));
    m_maxPages->setToolTip(tr("Stop the crawl after this many pages have been saved"));
    scope->addRow(rowLabel(QStringLiteral("crawl-page-limit"), tr("Page limit")), m_maxPages);
    auto *toggles = new QHBoxLayout();
    m_subdomains = new QCheckBox(tr("Include subdomains"), m_formPage);
    m_subdomains->setObjectName(QStringLiteral("crawlSubdomains"));
    m_subdomains->setIcon(AppIcons::icon(QStringLiteral("crawl-subdomains")));
    m_subdomains->setToolTip(tr("Also follow links to subdomains of the start domain, e.g. docs.example.org"));
    // Set before the signal is connected, so restoring the last choice does not write it back.
    m_subdomains->setChecked(settings.boolValue(QStringLiteral("crawlerLastIncludeSubdomains")));
    connect(m_subdomains, &QCheckBox::toggled, this,
            [](bool on) { Settings::shared().setValue(QStringLiteral("crawlerLastIncludeSubdomains"), on); });
    toggles->addWidget(m_subdomains);
    m_external = new QCheckBox(tr("Allow external domains"), m_formPage);
    m_external->setObjectName(QStringLiteral("crawlExternal"));
    m_external->setIcon(AppIcons::icon(QStringLiteral("crawl-external")));
    m_external->setToolTip(tr("Follow links to other websites beyond the start domain"));
    // Also set before connecting: the handler calls refreshScopeCaption(), which uses a caption
    // that is created further down.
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
    // The stored raw value is the item's data. It is what gets saved and what refreshEngine()
    // compares, so the shown text can be translated freely.
    m_engine->addItem(tr("Static Download"), crawlEngineModeRawValue(CrawlEngineMode::staticDownload));
    m_engine->addItem(tr("Browser"), crawlEngineModeRawValue(CrawlEngineMode::singleFile));
    // findData() gives -1 for a missing or unknown saved mode; qMax turns that into 0, the static
    // download.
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
    // The object name also selects the icon, so an option added here needs an entry in the table
    // under the same name.
    const auto option = [&](const QString &text, const QString &help, const char *name, int row, int column) {
        static const QHash<QString, QString> roles = {{QStringLiteral("crawlUseCookies"), QStringLiteral("crawl-cookies")},
                                                      {QStringLiteral("crawlSaveJavaScript"), QStringLiteral("crawl-javascript")},
                                                      {QStringLiteral("crawlRemoveImages"), QStringLiteral("crawl-images")},
                                                      {QStringLiteral("crawlMarkdownOnly"), QStringLiteral("markdown")}};
        auto *box = new QCheckBox(text, m_browserOptions);
        box->setIcon(AppIcons::icon(roles.value(QLatin1String(name))));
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
    // While saved cookies are used, the login browser is where they are made.
    m_loginRow = new OpenLoginBrowserRow(m_browserOptions);
    m_loginRow->setObjectName(QStringLiteral("crawlLoginBrowserRow"));
    m_loginRow->setVisible(false);
    // Row 3 lies below the image size limit in row 2. Both span the two columns and start hidden,
    // and a hidden widget takes no space in the grid.
    browser->addWidget(m_loginRow, 3, 0, 1, 2);
    connect(m_loginRow, &OpenLoginBrowserRow::activated, this, &CrawlerWindowView::openLoginBrowser);
    // The row appears and goes with the tick. The fit is put off to the event loop's next turn,
    // when the layout knows the changed height.
    connect(m_useCookies, &QCheckBox::toggled, this, [this](bool on) {
        m_loginRow->setVisible(on);
        QTimer::singleShot(0, this, &CrawlerWindowView::fitToForm);
    });
    m_removeImagesMinKB = new QSpinBox(m_browserOptions);
    m_removeImagesMinKB->setObjectName(QStringLiteral("crawlRemoveImagesMinKB"));
    m_removeImagesMinKB->setRange(0, 5120);
    m_removeImagesMinKB->setPrefix(tr("Only images above "));
    m_removeImagesMinKB->setSuffix(tr(" KB"));
    m_removeImagesMinKB->setVisible(false);
    browser->addWidget(m_removeImagesMinKB, 2, 0, 1, 2);
    connect(m_removeImages, &QCheckBox::toggled, this, [this](bool on) {
        m_removeImagesMinKB->setVisible(on);
        QTimer::singleShot(0, this, &CrawlerWindowView::fitToForm);
    });
    layout->addWidget(m_browserOptions);
    m_markdownCaption = caption(tr("Markdown-only pages have no saved HTML, so links between crawled pages won't "
                                   "work offline."),
                                "crawlMarkdownCaption");
    m_markdownCaption->setStyleSheet(QStringLiteral("color: #d9730d;"));
    // The Markdown caption depends on the engine and on this box, so both signals lead to
    // refreshEngine(). They are connected here because it uses widgets that did not exist when the
    // engine box was made.
    connect(m_markdownOnly, &QCheckBox::toggled, this, &CrawlerWindowView::refreshEngine);
    connect(m_engine, &QComboBox::currentIndexChanged, this, &CrawlerWindowView::refreshEngine);
    connect(&settings, &Settings::changed, this, [this](const QString &key) {
        // This key is the permission that unlocks external domains, while
        // crawlerLastAllowExternalDomains holds the form's last tick. When the permission changes,
        // an open window follows at once.
        if (key == QLatin1String("crawlerAllowExternalDomains"))
            refreshScopeCaption();
    });

    section(tr("Destination"), true);
    auto *destinationRows = new QFormLayout();
    layout->addLayout(destinationRows);
    m_destination = new FolderDestinationField(m_folderDestination, m_formPage);
    m_destination->setObjectName(QStringLiteral("crawlDestination"));
    // The field gets a function instead of a list, so it reads m_folders as last loaded by
    // loadDestinations(). The tags below work the same way, as they arrive after the window is
    // shown.
    m_destination->setFolders([this] { return m_folders; });
    m_destination->setToolTip(tr("Folder"));
    m_folderName = new QLineEdit(m_formPage);
    m_folderName->setObjectName(QStringLiteral("crawlFolderName"));
    m_folderName->setPlaceholderText(tr("Leave empty to use page title"));
    m_folderName->setToolTip(tr("Crawl subfolder"));
    m_collection = new CollectionDestinationField(m_collectionDestination, m_formPage);
    m_collection->setObjectName(QStringLiteral("crawlCollection"));
    m_collection->setCollections([] { return CollectionManager::shared().collections(); });
    m_collection->setToolTip(tr("Collection"));
    m_tags = new TagSuggestionField(m_tagsModel, m_formPage);
    m_tags->setObjectName(QStringLiteral("crawlTags"));
    m_tags->setToolTip(tr("Separate with commas"));
    m_tags->setKnownTags([this] { return m_allTags; });
    destinationRows->addRow(rowLabel(QStringLiteral("folder"), tr("Folder")), m_destination);
    destinationRows->addRow(rowLabel(QStringLiteral("crawl-folder-name"), tr("Subfolder")), m_folderName);
    destinationRows->addRow(rowLabel(QStringLiteral("crawl-collection"), tr("Collection")), m_collection);
    destinationRows->addRow(rowLabel(QStringLiteral("edit-tags"), tr("Tags")), m_tags);
    for (QLineEdit *field : {m_startURL, m_folderName})
        inputFieldChrome(field);

    m_nameTimer = new QTimer(this);
    m_nameTimer->setObjectName(QStringLiteral("crawlFolderNameTimer"));
    m_nameTimer->setSingleShot(true);
    // Each change of the address restarts the timer, so a name is looked up once the typing has
    // paused for half a second, not for every letter.
    m_nameTimer->setInterval(500);
    connect(m_nameTimer, &QTimer::timeout, this, &CrawlerWindowView::autoFillFolderName);
    connect(m_startURL, &QLineEdit::textChanged, this, &CrawlerWindowView::onURLChanged);
    // textChanged also fires when the program sets the text, textEdited just for the user's own
    // input. Both keep m_folderNameEdited in step with whether the field holds a name.
    connect(m_folderName, &QLineEdit::textChanged, this, &CrawlerWindowView::onFolderNameChanged);
    // A key pressed in the field is the user's, even when it leaves the text
    // as the program last put it.
    connect(m_folderName, &QLineEdit::textEdited, this,
            [this] { m_folderNameEdited = !m_folderName->text().isEmpty(); });
    layout->addStretch(1);

    formScroll->setWidget(m_formPage);
    // The lists lie over the scrolling form, in front of its controls.
    for (ComboBoxField *field : std::initializer_list<ComboBoxField *>{m_destination, m_collection, m_tags})
        field->attachOverlay(formScroll->viewport());
    // The order of the three addWidget() calls is fixed: refreshPhase() selects the pages by
    // index, the form as 0, the review as 1 and the progress view as 2.
    m_stack->addWidget(formScroll);

    m_review = new CrawlReviewView(m_controller, m_stack);
    m_stack->addWidget(m_review);
    m_progressView = new CrawlProgressView(m_controller, m_stack);
    m_stack->addWidget(m_progressView);

    // Cancel and Close do no more than close the window, which ends in closeEvent(). Back and Done
    // are the ones that reset the controller.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_back, &QPushButton::clicked, &m_controller, &CrawlSessionController::reset);
    // A default button acts only in dialogs; Return ends a finished crawl here.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The shortcut belongs to the progress page, so it acts while the focus is inside that
        // page. Done sits in the header and is hidden until the crawl has ended, which the check
        // below relies on.
        auto *shortcut = new QShortcut(QKeySequence(key), m_progressView, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, m_done, [this] {
            if (m_done->isVisible())
                m_done->click();
        });
    }
    connect(m_done, &QPushButton::clicked, this, [this] {
        m_controller.reset();
        close();
    });
    connect(m_scan, &QPushButton::clicked, this, &CrawlerWindowView::startScan);
    // Return in the address field skips the button and whether it is enabled; startScan()
    // therefore checks the address itself.
    connect(m_startURL, &QLineEdit::returnPressed, this, &CrawlerWindowView::startScan);
    connect(&m_controller, &CrawlSessionController::phaseChanged, this, &CrawlerWindowView::refreshPhase);
    refreshPhase();
    // At its real height before the first showing, so it opens centred where it is placed.
    fitToForm();
}

// Judges the address alone. Whether the controller is free is checked by the callers that enable
// the button.
bool CrawlerWindowView::canStartCrawl() const
{
    return CrawlStartForm::canStartCrawl(m_startURL->text());
}

// Collects the form and starts the scan. Without a usable address, an open store or a valid
// configuration it returns before it has changed anything, and the form stays as it is.
void CrawlerWindowView::startScan()
{
    if (!canStartCrawl())
        return;
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container) {
        return;
    }
    CrawlStartForm::Form form;
    form.urlInput = m_startURL->text();
    form.depth = m_depth->value();
    form.maxPages = m_maxPages->value();
    // An empty field takes the name the form offers in its place.
    form.crawlFolderName = m_folderName->text().isEmpty() ? m_lastAutoFilledFolderName : m_folderName->text();
    form.tags = m_tagsModel.text();
    form.parentFolder = m_folderDestination.selectedFolder();
    form.collection = m_collectionDestination.selectedCollection();
    // The browser's options are read whichever engine is chosen, even while their card is hidden.
    form.browserUseSavedCookies = m_useCookies->isChecked();
    form.browserSaveJavaScript = m_saveJavaScript->isChecked();
    form.browserRemoveImages = m_removeImages->isChecked();
    form.browserRemoveImagesMinSizeKB = m_removeImagesMinKB->value();
    form.browserMarkdownOnly = m_markdownOnly->isChecked();
    const auto config = CrawlStartForm::configuration(
        form, Settings::shared(), FileStructureManager::shared().libraryRootURL(), CollectionManager::shared());
    // The configuration is optional: an empty one means the form's values do not make a crawl, and
    // the controller is not called.
    if (!config)
        return;
    m_controller.startScan(*config, container->mainContext(), &m_appState);
}

// Each change of the address makes the offered name stale. The offer is cleared, a running title
// fetch is cancelled and the timer starts again; ten letters typed without a pause lead to one
// lookup.
void CrawlerWindowView::onURLChanged()
{
    // Once the user has typed a folder name, the offer is left alone.
    if (!m_folderNameEdited)
        setAutomaticFolderName(QString());
    // Cancelling ends a fetch that is still running; the new number catches an answer that is
    // already on its way. A lookup begun as number 5 finds 6 here and drops its title.
    ++m_nameGeneration;
    if (m_titleFetch)
        m_titleFetch->cancel();
    m_titleFetch.reset();
    m_nameTimer->start();
    m_scan->setEnabled(!m_controller.isBusy() && canStartCrawl());
}

// Typing "Docs" raises the flag and holds off automatic names; deleting it again lowers the flag,
// and the placeholder shows through once more.
void CrawlerWindowView::onFolderNameChanged(const QString &name)
{
    // Only the user writes into the field; emptied, it offers the automatic name again.
    m_folderNameEdited = !name.isEmpty();
}

void CrawlerWindowView::setAutomaticFolderName(const QString &name)
{
    // The host, then the page's title, is offered in the field's place and
    // never written into it: a name arriving while the user types there
    // would end up in the middle of their words. Whatever the user put
    // there stays, however late a title arrives.
    if (m_folderNameEdited || !m_folderName->text().isEmpty())
        return;
    // The stored name and the placeholder must change together: with an empty field, startScan()
    // uses the stored name, so the crawl's folder gets the name the user saw. An empty name takes
    // the offer back and restores the general hint.
    m_lastAutoFilledFolderName = name;
    m_folderName->setPlaceholderText(name.isEmpty() ? tr("Leave empty to use page title") : name);
}

// Runs when the typing has paused and makes its offer in two steps: the host at once, without the
// network, then the page's title when the fetch returns. If the fetch fails, the host stays on
// offer.
void CrawlerWindowView::autoFillFolderName()
{
    if (m_folderNameEdited)
        return;
    const QString captured = m_startURL->text();
    const QUrl url(CrawlStartForm::normalizedStartURLString(captured));
    // A half-typed address without a host offers nothing and starts no fetch.
    if (!url.isValid() || url.host().isEmpty())
        return;
    const QString host = CrawlStartForm::sanitizedFolderName(url.host());
    if (!host.isEmpty())
        setAutomaticFolderName(host);
    // The number and the text are remembered now and compared after the wait, when either may have
    // changed.
    const quint64 generation = m_nameGeneration;
    // Shared by the window, which may cancel it, and the coroutine, which reads it after the wait;
    // it lives until both have let go of it.
    auto cancellation = std::make_shared<PageTitleFetch::Cancellation>();
    m_titleFetch = cancellation;
    QPointer<CrawlerWindowView> self(this);
    // The lambda captures nothing and takes everything as parameters. A coroutine copies its
    // parameters into its own frame, but captures stay in the lambda object, which is gone at the
    // end of this statement while the fetch still waits.
    [](QPointer<CrawlerWindowView> self, QUrl url, QString captured, quint64 generation,
       std::shared_ptr<PageTitleFetch::Cancellation> cancellation) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> fetching = PageTitleFetch::fetchPageTitle(
            url, cancellation, PageTitleFetch::timeoutMs, PageTitleFetch::noRedirectIntoLocalNetwork(url));
        const std::optional<QString> title = co_await std::move(fetching);
        // The window may have been destroyed during the wait, so self is tested before anything is
        // read through it. The title is then used just if nothing was cancelled, the address is
        // still the one looked up and the user has typed no name of their own.
        if (!self || !title || cancellation->isCancelled() || generation != self->m_nameGeneration
            || self->m_folderNameEdited || self->m_startURL->text() != captured)
            co_return;
        const QString name = CrawlStartForm::sanitizedFolderName(*title);
        // A title with nothing left after cleaning does not replace the host.
        if (!name.isEmpty())
            self->setAutomaticFolderName(name);
    }(self, url, captured, generation, cancellation);
}

// Forgets the address and the folder name, typed or offered. Depth, page limit, engine,
// destination and tags keep their values for the next showing.
void CrawlerWindowView::clearTransientInput()
{
    m_startURL->setText(QString());
    ++m_nameGeneration;
    // Stopped after the address is cleared, not before: clearing it runs onURLChanged(), which
    // starts the timer again.
    m_nameTimer->stop();
    if (m_titleFetch)
        m_titleFetch->cancel();
    m_titleFetch.reset();
    m_folderNameEdited = false;
    m_lastAutoFilledFolderName.clear();
    m_folderName->setText(QString());
    // Set here as well, because onURLChanged() does not touch the offer while the user's own name
    // is in the field.
    m_folderName->setPlaceholderText(tr("Leave empty to use page title"));
}

// Reads the interrupted crawls, folders and tags again at each showing, since they may have
// changed while the window was closed.
void CrawlerWindowView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_interrupted->refresh();
    loadDestinations();
    // The tags come back through the callback, and the tag field sees them by way of m_allTags.
    // Without a store the previous list stays.
    if (const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer())
        loadAllTags(container, this, [this](const QStringList &tags) { m_allTags = tags; });
    refreshEngine();
    refreshScopeCaption();
    m_startURL->setFocus();
}

// Fits the form to the chosen engine: the options card, the Markdown caption and the engine's
// description. It reads the combo box and not the saved setting, so it does not matter which of
// the box's two handlers runs first.
void CrawlerWindowView::refreshEngine()
{
    const bool browser = m_engine->currentData().toString() == crawlEngineModeRawValue(CrawlEngineMode::singleFile);
    // The card fades in over 0.2 s as the window grows to take it; it leaves
    // at once, since the window shrinks under it in the same turn.
    if (browser && !m_browserOptions->isVisibleTo(this)) {
        // The widget takes ownership of the effect. It is removed when the fade ends, so the card
        // is then painted directly again.
        auto *effect = new QGraphicsOpacityEffect(m_browserOptions);
        m_browserOptions->setGraphicsEffect(effect);
        auto *fade = new QPropertyAnimation(effect, "opacity", m_browserOptions);
        fade->setDuration(200);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        connect(fade, &QPropertyAnimation::finished, m_browserOptions,
                [card = m_browserOptions] { card->setGraphicsEffect(nullptr); });
        // Starting sets the opacity to 0 at once. As the card is made visible after this, it does
        // not flash up at full strength first.
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    m_browserOptions->setVisible(browser);
    // The warning needs both the browser engine and the Markdown box; the tick itself is kept
    // while the static engine is chosen.
    m_markdownCaption->setVisible(browser && m_markdownOnly->isChecked());
    m_engineCaption->setText(browser ? tr("Renders each page in the hidden browser like a normal capture. Works on "
                                          "JavaScript-heavy sites, but saves one page at a time.")
                                     : tr("Fast parallel downloads without a browser - best for static sites and "
                                          "self-hosted wikis. JavaScript is not executed."));
    QTimer::singleShot(0, this, &CrawlerWindowView::fitToForm);
}

void CrawlerWindowView::refreshScopeCaption()
{
    const bool unlocked = Settings::shared().boolValue(QStringLiteral("crawlerAllowExternalDomains"));
    // While external domains are locked, the box is greyed out but keeps its tick, which counts
    // again after unlocking. That is why the colour above depends on both values.
    m_external->setEnabled(unlocked);
    // A warning reads in orange; the plain note in the muted text colour.
    m_scopeCaption->setStyleSheet(unlocked && m_external->isChecked() ? QStringLiteral("color: #d9730d;") : QString());
    // There are three cases: locked explains where to unlock, unlocked and ticked warns, unlocked
    // and unticked says nothing. In the last case the empty label is hidden, so it leaves no gap.
    if (!unlocked)
        m_scopeCaption->setText(tr("The crawler stays on the start page's domain. Unlock external domains in "
                                   "Settings → Capture → Crawler."));
    else if (m_external->isChecked())
        m_scopeCaption->setText(tr("Caution: following external links can make crawls very large."));
    else
        m_scopeCaption->clear();
    m_scopeCaption->setVisible(!m_scopeCaption->text().isEmpty());
}

void CrawlerWindowView::loadDestinations()
{
    // The pickers keep their choices; a folder or collection gone since simply matches no row.
    const auto root = FileStructureManager::shared().libraryRootURL();
    // Without a library folder the list is empty, and a list from an earlier showing is not kept.
    m_folders = root ? FolderHierarchyService::scanFolders(*root + QStringLiteral("/Archiv")) : QList<ArchivFolder>();
}

void CrawlerWindowView::closeEvent(QCloseEvent *event)
{
    // Closing never stops a crawl; it only forgets what was being typed.
    clearTransientInput();
    QWidget::closeEvent(event);
}

// Derives the page and the header from the phase alone, so it can run at any time and in any
// number. Idle shows Cancel and Start Crawl, running and paused show Cancel, reviewing shows Back
// and Close, an ended crawl shows Done, and the remaining working phases show Close.
void CrawlerWindowView::refreshPhase()
{
    const CrawlPhase &phase = m_controller.phase();
    using Case = CrawlPhase::Case;
    const bool idle = phase.phase == Case::idle;
    const bool reviewing = phase.phase == Case::reviewing;
    const bool ended = phase.phase == Case::finished || phase.phase == Case::cancelled || phase.phase == Case::failed;
    // These are the positions in which the constructor added the pages; every phase but idle and
    // reviewing falls to the progress view.
    m_stack->setCurrentIndex(idle ? 0 : reviewing ? 1 : 2);
    m_cancel->setVisible(idle || phase.phase == Case::running || phase.phase == Case::paused);
    m_scan->setVisible(idle);
    m_scan->setEnabled(idle && canStartCrawl());
    m_back->setVisible(reviewing);
    m_close->setVisible(reviewing || phase.phase == Case::discovering || phase.phase == Case::rewritingLinks
                        || phase.phase == Case::recapturing);
    m_done->setVisible(ended);
    m_done->setDefault(ended);
    m_scan->setDefault(idle);
    // Runs after the page and the buttons are set, because it judges by what is now visible and
    // enabled.
    keepKeyboardFocus();
    QTimer::singleShot(0, this, &CrawlerWindowView::fitToForm);
}

// Finds the button that Return should press, or null when the phase has none or it is disabled.
// The review's button is looked up by its object name, so renaming it there would silently break
// this.
QPushButton *CrawlerWindowView::defaultButton() const
{
    auto *download = m_review->findChild<QPushButton *>(QStringLiteral("crawlDownload"));
    for (QPushButton *button : {m_scan, download, m_done}) {
        // isVisibleTo() takes the parents up to this window into account, so Download counts just
        // while the review page is the current one. It also works before the window itself is on
        // screen.
        if (button && button->isVisibleTo(this) && button->isEnabled())
            return button;
    }
    return nullptr;
}

void CrawlerWindowView::keyPressEvent(QKeyEvent *event)
{
    // A default button acts only in dialogs. Here Return that no control
    // took (a spin box, a check box, a picker, a button whose page went)
    // presses the phase's default button, as a dialog would.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries a modifier of its own, which is masked out. Ctrl+Return or
    // Shift+Return still count as modified and go on to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (QPushButton *button = defaultButton()) {
            event->accept();
            if (button == m_scan)
                startScan();
            else
                button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// A phase change can hide the control that had the focus. This moves the focus to a fitting
// control on the new page, and leaves it alone if its holder is still visible.
void CrawlerWindowView::keepKeyboardFocus()
{
    QWidget *focus = focusWidget();
    if (focus && focus->isVisibleTo(this))
        return;
    QWidget *page = m_stack->currentWidget();
    if (page == m_stack->widget(0)) {
        m_startURL->setFocus(Qt::OtherFocusReason);
        return;
    }
    // In the review this is Download and after the end it is Done, so Space works on them too.
    // While Download is disabled the search below picks another control.
    if (QPushButton *button = defaultButton(); button && button != m_scan) {
        button->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Otherwise the page's list, if it has one; never Stop or Cancel, which
    // a stray Space would press. The window itself still hears Return and Tab.
    for (QWidget *control : page->findChildren<QWidget *>()) {
        // Takes the first control that can be reached with Tab, is no button, and is visible and
        // enabled.
        if ((control->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractButton *>(control)
            && control->isVisibleTo(this) && control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

// On the form, the window gets exactly the height its contents need, within limits; on the other
// pages the height is released. It is called after each change that can alter the form's height,
// mostly through a zero timer so that the layout has settled.
void CrawlerWindowView::fitToForm()
{
    if (m_controller.phase().phase != CrawlPhase::Case::idle) {
        // Outside the form the user sizes the window.
        setMinimumHeight(520);
        setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // Wrapped captions take more lines at the window's width than the form's
    // own size hint allows for; measured at that width, the form never scrolls.
    QLayout *form = m_formPage->layout();
    const int formHeight = form->hasHeightForWidth() ? form->totalHeightForWidth(width()) : m_formPage->sizeHint().height();
    // With a header of 50, a separator of 3 and a form of 700 the target is 753; on a screen with
    // 720 free it becomes 720 and the form scrolls. A form of 300 would give 353 and is raised to
    // 520.
    int target = qMax(520, m_header->sizeHint().height() + m_separator->sizeHint().height() + formHeight);
    if (QScreen *screen = this->screen())
        target = qMin(target, screen->availableGeometry().height());
    // Remembered first, because fixing the height already resizes the window.
    const QRect frame = geometry();
    // Fixes the height alone; the width stays free, and the captions are measured at the width the
    // user chose.
    setFixedHeight(target);
    if (frame.height() != target)
        setGeometry(frame.x(), frame.y(), frame.width(), target); // the top edge stays
}

void CrawlerWindowView::openLoginBrowser()
{
    QString address = m_startURL->text().trimmed();
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("https://"));
    // One login browser is kept at a time. An earlier one is deleted when control returns to the
    // event loop, not in the middle of this call.
    if (m_loginBrowser)
        m_loginBrowser->deleteLater();
    m_loginBrowser = new LoginBrowserView(address, this);
    m_loginBrowser->setAttribute(Qt::WA_DeleteOnClose);
    m_loginBrowser->open();
}
