// SPDX-License-Identifier: AGPL-3.0-or-later
#include "QuickCaptureView.h"

#include "QuickCaptureForm.h"
#include "Pellorin/capture/quick/QuickCaptureRequestBuilder.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/capture/quick/CaptureCoordinator.h"
#include "Pellorin/crawler/PageTitleFetch.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/folders/TagLoading.h"
#include "Pellorin/ui/destinations/CollectionDestinationField.h"
#include "Pellorin/ui/destinations/ComboBoxOverlay.h"
#include "Pellorin/ui/destinations/FolderDestinationField.h"
#include "Pellorin/ui/destinations/TagSuggestionField.h"
#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "Pellorin/ui/quickcapture/compact/WebViewShownPage.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/RemoveImagesSliderRow.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <set>

namespace {

// Runs the quick-capture window from a typed address to a queued request. Each edit of the address
// goes through urlInputChanged, which limits it, drops a filled-in title, restarts the delayed
// title look-up and refreshes the form. capture asks about duplicates, builds the request from the
// form and the models, enqueues it and closes the window on success. A second path saves the page
// shown in the login browser and reports through m_pageCaptureState, while m_captureState feeds
// the error banner. Hiding the window empties address and title for the next opening.
constexpr SettingKey<bool> saveJavaScriptKey{"quickCaptureSaveJavaScript", false};
// Read at each showing and when the address becomes a Reddit one. The switch in the window is not
// written back here.
constexpr SettingKey<bool> expandCommentsKey{"quickURLExpandRedditComments", true};
constexpr SettingKey<int> removeImagesMinSizeKey{"removeImagesMinSizeKB", 0};
// Read by both capture paths and set by the check box in confirmDuplicateCapture.
constexpr SettingKey<bool> saveDuplicatesKey{"saveDuplicatesWithoutAsking", false};
constexpr SettingKey<int> waitTimeKey{"dynamicContentWaitTime", 0};

} // namespace

// Builds the widgets and connections once. What depends on settings or on the library is read in
// showEvent, because the same window can be shown again.
QuickCaptureView::QuickCaptureView(AppState &appState, CapturePipeline &pipeline, QWidget *parent)
    : QWidget(parent, Qt::Window), m_appState(appState), m_pipeline(pipeline),
      m_alertSound(&QApplication::beep)
{
    setObjectName(QStringLiteral("quickcapture"));
    setWindowTitle(tr("Quick Capture"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setFixedWidth(480);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    header->setAutoFillBackground(true);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 12, 16, 12);
    auto *title = new QLabel(tr("Quick Capture"), header);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    m_cancelButton = new QPushButton(tr("Cancel"), header);
    m_cancelButton->setAutoDefault(false);
    headerLayout->addWidget(m_cancelButton);
    headerLayout->addSpacing(8);
    m_captureButton = new QPushButton(tr("Capture"), header);
    m_captureButton->setObjectName(QStringLiteral("captureButton"));
    m_captureButton->setAutoDefault(false);
    m_captureButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: palette(highlight); color: palette(highlighted-text); border-radius: 5px;"
        " padding: 4px 12px; } QPushButton:disabled { background: palette(mid); }"));
    headerLayout->addWidget(m_captureButton);
    layout->addWidget(header);

    m_banner = new QWidget(this);
    m_banner->setObjectName(QStringLiteral("errorBanner"));
    m_banner->setAutoFillBackground(true);
    QPalette bannerPalette = m_banner->palette();
    bannerPalette.setColor(QPalette::Window, QColor(255, 59, 48, 26));
    m_banner->setPalette(bannerPalette);
    auto *bannerLayout = new QHBoxLayout(m_banner);
    bannerLayout->setContentsMargins(12, 8, 12, 8);
    bannerLayout->setSpacing(8);
    auto *warning = new QLabel(m_banner);
    warning->setPixmap(AppIcons::icon(QStringLiteral("warning")).pixmap(16, 16));
    bannerLayout->addWidget(warning);
    m_bannerMessage = new QLabel(m_banner);
    m_bannerMessage->setObjectName(QStringLiteral("errorMessage"));
    // Failure messages may carry text from outside (an address, a page).
    m_bannerMessage->setTextFormat(Qt::PlainText);
    m_bannerMessage->setWordWrap(true);
    bannerLayout->addWidget(m_bannerMessage, 1);
    m_retryButton = new QPushButton(tr("Retry"), m_banner);
    m_retryButton->setAutoDefault(false);
    bannerLayout->addWidget(m_retryButton);
    auto *closeBanner = new QPushButton(AppIcons::icon(QStringLiteral("close")), QString(), m_banner);
    closeBanner->setObjectName(QStringLiteral("closeBanner"));
    closeBanner->setFlat(true);
    closeBanner->setAutoDefault(false);
    bannerLayout->addWidget(closeBanner);
    m_banner->hide();
    layout->addWidget(m_banner);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    layout->addWidget(line);

    auto *formHolder = new QWidget(this);
    auto *formLayout = new QVBoxLayout(formHolder);
    formLayout->setContentsMargins(16, 16, 16, 8);
    m_form = new QuickCaptureForm(m_destination, m_collectionDestination, m_tagsModel, formHolder);
    formLayout->addWidget(m_form);
    layout->addWidget(formHolder);

    // The lists lie over the whole window, so that a click anywhere else only closes them.
    m_form->folderField()->setFolders([this] { return m_folderService.archivFolders(); });
    m_form->collectionField()->setCollections([] { return CollectionManager::shared().collections(); });
    // Passed as a function because m_allTags is still empty here: showEvent fills it later, when
    // the tags have been loaded.
    m_form->tagField()->setKnownTags([this] { return m_allTags; });
    m_folderOverlay = m_form->folderField()->attachOverlay(this);
    m_collectionOverlay = m_form->collectionField()->attachOverlay(this);
    m_tagOverlay = m_form->tagField()->attachOverlay(this);

    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_captureButton, &QPushButton::clicked, this, [this] { capture(false); });
    // Clears the old error first, so the banner goes away and shows again just if this attempt
    // fails too.
    connect(m_retryButton, &QPushButton::clicked, this, [this] {
        m_captureState.setCaptureError(std::nullopt);
        capture(false);
    });
    connect(closeBanner, &QPushButton::clicked, this, [this] { m_captureState.setCaptureError(std::nullopt); });
    connect(&m_captureState, &QuickCaptureState::changed, this, &QuickCaptureView::showCaptureState);
    // Read once the capture has written all of an end: its writes come one field at a time.
    connect(&m_pageCaptureState, &QuickCaptureState::changed, this, &QuickCaptureView::pageCaptureChanged,
            Qt::QueuedConnection);

    connect(m_form->urlField(), &QLineEdit::textChanged, this, &QuickCaptureView::urlInputChanged);
    connect(m_form->titleField(), &QLineEdit::textChanged, this, &QuickCaptureView::titleInputChanged);
    m_form->saveJavaScriptRow()->bindSetting(Settings::shared(), QString::fromLatin1(saveJavaScriptKey.name),
                                             saveJavaScriptKey.defaultValue);
    m_form->expandCommentsRow()->setOn(true);
    // These two switches have a row that depends on them: the login browser row and the size
    // slider.
    for (CaptureOptionRow *row : {m_form->useSavedCookiesRow(), m_form->removeImagesRow()})
        connect(row, &CaptureOptionRow::toggled, this, &QuickCaptureView::showOptionRows);
    connect(m_form, &QuickCaptureForm::openLoginBrowserRequested, this, &QuickCaptureView::openLoginBrowser);

    // Each edit restarts the single-shot timer, so the look-up waits until typing has paused for
    // titleDelayMs.
    m_titleDelay.setSingleShot(true);
    m_titleDelay.setInterval(titleDelayMs);
    connect(&m_titleDelay, &QTimer::timeout, this, &QuickCaptureView::autoFillTitle);

    // A hidden window leaves the address pending for showEvent. The test for an empty address
    // drops the change that takePrefill makes when it clears the value.
    connect(&m_appState, &AppState::pendingQuickCapturePrefillURLChanged, this, [this](const QString &url) {
        if (url.isEmpty() || !isVisible())
            return;
        takePrefill();
        focusAddressSoon();
    });
    // Nothing has changed yet, so no signal has come: these calls bring buttons, notes and banner
    // into line with an empty form.
    urlInputChanged();
    showCaptureState();
}

// Tells a look-up still under way to stop, as nobody is left to use its title.
QuickCaptureView::~QuickCaptureView()
{
    if (m_titleCancellation)
        m_titleCancellation->cancel();
}

// Registers a maker and not a window: nothing is built until the factory is called. The window
// gets no parent, so no other widget owns it at first.
void QuickCaptureView::install()
{
    PellorinApp::setQuickCaptureWindowFactory(
        [](AppState &appState) -> QWidget * { return new QuickCaptureView(appState, CapturePipeline::shared()); });
}

QString QuickCaptureView::urlInput() const
{
    return m_form->urlField()->text();
}

QString QuickCaptureView::titleInput() const
{
    return m_form->titleField()->text();
}

// Tests just the form of the address. capture still has to cope with a missing container, a
// duplicate or a refusal by the queue.
bool QuickCaptureView::canCapture() const
{
    return QuickCaptureRequestBuilder::isValidURL(urlInput());
}

bool QuickCaptureView::isRedditURL() const
{
    return QuickCaptureRequestBuilder::isDiscussionSiteURL(urlInput());
}

// Runs at each showing, so settings, folders and tags changed since the last one are picked up.
// The focus context set here is given back in hideEvent.
void QuickCaptureView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_appState.appStateCore().focusManager().setFocus(FocusContext::quickCapture);
    m_form->expandCommentsRow()->setOn(Settings::shared().get(expandCommentsKey));
    m_form->imageSizeRow()->setSizeKB(Settings::shared().get(removeImagesMinSizeKey));
    m_folderService.loadFolders(m_appState.libraryRootURL().toLocalFile());
    if (CollectionManager::shared().collections().isEmpty())
        CollectionManager::shared().initializeCollectionsDirectory();
    // The tags may arrive after the window is gone; the QPointer is null by then and the answer is
    // dropped. Until they arrive the previous list stays in use.
    QPointer<QuickCaptureView> self(this);
    loadAllTags(m_appState.appStateCore().lifecycleManager().modelContainer(), this,
                [self](QStringList tags) {
                    if (self)
                        self->m_allTags = std::move(tags);
                });
    takePrefill();
    focusAddressSoon();
    // The look-up starts with the window, for an address given before it opened.
    m_titleDelay.start();
}

// Undoes what showEvent set up and makes the window ready to be shown again. Raising the
// generation turns an answer already on its way stale, even if the cancellation comes too late to
// stop it.
void QuickCaptureView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    FocusManager &focus = m_appState.appStateCore().focusManager();
    focus.setFocus(focus.previousContext());
    m_titleDelay.stop();
    ++m_titleGeneration;
    if (m_titleCancellation)
        m_titleCancellation->cancel();
    // The next opening starts with an empty address and a title that fills itself in again.
    m_titleEdited = false;
    // Emptied before the title field is: titleInputChanged compares the two, and with "Example"
    // still stored here an empty field would count as the user's edit.
    m_lastAutoFilledTitle.clear();
    // Runs urlInputChanged if there was text, which also resets the buttons and notes. A field
    // already empty sends no signal, so the title is cleared separately below.
    m_form->urlField()->clear();
    m_lastAutoFilledTitle.clear();
    m_form->titleField()->clear();
    m_titleEdited = false;
    // Stopped again because clearing the address may have started it through urlInputChanged.
    m_titleDelay.stop();
    // A list left open closes with the window; the choices stay for the next opening.
    if (m_destination.isOpen())
        m_destination.closeList();
    if (m_collectionDestination.isOpen())
        m_collectionDestination.closeList();
    m_tagsModel.setOpen(false);
}

bool QuickCaptureView::event(QEvent *event)
{
    // 480 wide; as high as the content is at that width, banner and dependent rows included.
    if (event->type() == QEvent::LayoutRequest && layout()) {
        // Qt sends a LayoutRequest when a child appears, disappears or wants another size. The
        // banner's text wraps, so the height needed depends on the width and has to be asked for
        // at 480.
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(480)
                                                         : layout()->totalSizeHint().height();
        setFixedHeight(height);
    }
    return QWidget::event(event);
}

// Paints the whole window in the palette's window colour, so that nothing behind it shows through.
void QuickCaptureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}

// Replaces whatever the field holds, then clears the pending address so that the next showing does
// not put it in again.
void QuickCaptureView::takePrefill()
{
    const QString prefill = m_appState.pendingQuickCapturePrefillURL();
    if (prefill.isEmpty())
        return;
    m_form->urlField()->setText(prefill);
    m_appState.setPendingQuickCapturePrefillURL(QString());
}

// Waits 100 ms so that the showing can finish first. With this as the context object the call is
// dropped if the window is destroyed meanwhile.
void QuickCaptureView::focusAddressSoon()
{
    QTimer::singleShot(100, this, [this] { m_form->urlField()->setFocus(Qt::OtherFocusReason); });
}

void QuickCaptureView::urlInputChanged()
{
    QLineEdit *field = m_form->urlField();
    const QString limited = QuickCaptureRequestBuilder::limitedURLText(field->text());
    // setText brings this method back with the shortened text, and that inner call does the rest,
    // hence the return. This relies on limited text passing through limitedURLText unchanged;
    // otherwise the calls would not end.
    if (limited != field->text()) {
        field->setText(limited);
        return;
    }
    // A title filled in by the look-up belongs to the old address and goes with it. One the user
    // typed stays.
    if (!m_titleEdited) {
        m_lastAutoFilledTitle.clear();
        m_form->titleField()->clear();
    }
    // A newer address makes any answer still on its way stale.
    ++m_titleGeneration;
    if (m_titleCancellation)
        m_titleCancellation->cancel();
    m_titleCancellation.reset();
    // While the window is hidden the look-up waits: showEvent starts the timer.
    if (isVisible())
        m_titleDelay.start();
    const bool reddit = isRedditURL();
    // Loads the stored setting just when the address turns into a Reddit one. While it stays one,
    // further edits leave the user's own choice of the switch alone.
    if (reddit && !m_wasRedditURL)
        m_form->expandCommentsRow()->setOn(Settings::shared().get(expandCommentsKey));
    m_wasRedditURL = reddit;
    m_captureButton->setEnabled(canCapture());
    m_form->showAddressState(canCapture());
    showOptionRows();
}

// Tells the user's typing from a title filled in by the code, which is stored in
// m_lastAutoFilledTitle before the field is set. After a look-up wrote "Example", changing it to
// "Example 2" or deleting it counts as an edit and ends automatic titles until the window is
// hidden.
void QuickCaptureView::titleInputChanged()
{
    if (titleInput() != m_lastAutoFilledTitle)
        m_titleEdited = true;
}

void QuickCaptureView::autoFillTitle()
{
    if (m_titleEdited)
        return;
    // Kept untrimmed, because the answer is later compared with the field's text as it stands.
    const QString address = urlInput();
    const std::optional<QUrl> url = QuickCaptureRequestBuilder::normalizedURL(address.trimmed());
    if (!url || address.trimmed().isEmpty())
        return;
    // The answer carries this number. If an edit leaves the count at 7, the look-up takes 8;
    // another edit makes it 9, and the answer marked 8 is ignored.
    const quint64 generation = ++m_titleGeneration;
    // A new object for each look-up, so cancelling one does not touch the next.
    m_titleCancellation = std::make_shared<PageTitleFetch::Cancellation>();
    QPointer<QuickCaptureView> self(this);
    // An address on this computer or the local network reaches this window
    // from a link only once the user has said yes to it (or the user typed
    // it): its title may be fetched. A page elsewhere may not send the
    // fetch there by a redirect.
    QCoro::connect(PageTitleFetch::fetchPageTitle(*url, m_titleCancellation, PageTitleFetch::timeoutMs,
                                                  PageTitleFetch::noRedirectIntoLocalNetwork(*url)),
                   this,
                   [self, generation, address](const std::optional<QString> &title) {
                       if (!self)
                           return;
                       // Uses the answer just if it is the latest, the user has not written a
                       // title meanwhile and the address is still the one looked up.
                       if (title && generation == self->m_titleGeneration && !self->m_titleEdited
                           && self->urlInput() == address) {
                           // Stored before the field is set, or titleInputChanged would take the
                           // new title for the user's.
                           self->m_lastAutoFilledTitle = *title;
                           self->m_form->titleField()->setText(*title);
                       }
                       // Also emitted for a failed or stale answer: it says the look-up has ended,
                       // not that a title was found.
                       emit self->titleLookupFinished();
                   });
}

void QuickCaptureView::showCaptureState()
{
    const auto &error = m_captureState.captureError();
    m_banner->setVisible(error.has_value());
    m_bannerMessage->setText(error ? error->errorDescription() : QString());
}

void QuickCaptureView::showOptionRows()
{
    m_form->showOptionRows(isRedditURL(), canCapture());
}

void QuickCaptureView::openLoginBrowser()
{
    QString address = urlInput().trimmed();
    if (!address.startsWith(QLatin1String("http://")) && !address.startsWith(QLatin1String("https://")))
        address.prepend(QStringLiteral("https://"));
    // Replaces a browser left from an earlier request, so m_loginBrowser refers to the one opened
    // last.
    if (m_loginBrowser)
        m_loginBrowser->deleteLater();
    m_loginBrowser = new LoginBrowserView(address, this);
    m_loginBrowser->setAttribute(Qt::WA_DeleteOnClose);
    m_loginBrowser->offerCapture([this] { captureShownPage(false); });
    m_loginBrowser->open();
}

// Saves the page as the login browser shows it, without queueing a request for the typed address.
// It returns before the outcome is handled: pageCaptureChanged does that once m_pageCaptureState
// reports an end.
void QuickCaptureView::captureShownPage(bool allowDuplicate)
{
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!m_loginBrowser || !container || m_pageCaptureState.isCapturing()) {
        m_alertSound();
        return;
    }
    CaptureCoordinator::PageInputs inputs;
    // Just a title the user typed is passed on. A looked-up one belongs to the address in the
    // form, and the user may have moved to another page in the browser.
    inputs.title = m_titleEdited ? titleInput() : QString();
    inputs.tags = m_tagsModel.text();
    inputs.captureScreenshot = true;
    // The browser signed the user in: its cookies are what later captures of the site need.
    inputs.preserveCookies = true;
    inputs.allowDuplicate = allowDuplicate || Settings::shared().get(saveDuplicatesKey);
    // Clears the last outcome before a new capture starts, so that pageCaptureChanged cannot take
    // it for this one's.
    m_pageCaptureState.reset();
    // Off until pageCaptureChanged finds the capture over, which keeps a second click from
    // starting another.
    m_loginBrowser->captureButton()->setEnabled(false);
    CaptureCoordinator(container->mainContext(), {}, &m_pipeline)
        .captureFromWebView(std::make_shared<WebViewShownPage>(m_loginBrowser->webView()), inputs, m_pageCaptureState);
}

// Handles the three ends of a page capture: duplicate, error and saved item. Each branch copies
// what it needs and resets the state before it opens a box or closes the window. The boxes run an
// event loop that delivers queued calls, so a state still set would be handled a second time. The
// call caused by the reset itself finds nothing to do beyond enabling the button.
void QuickCaptureView::pageCaptureChanged()
{
    QuickCaptureState &state = m_pageCaptureState;
    if (state.isCapturing())
        return;
    if (m_loginBrowser)
        m_loginBrowser->captureButton()->setEnabled(true);
    if (state.showingDuplicateAlert()) {
        const std::shared_ptr<Item> existing = state.existingDuplicateItem();
        state.reset();
        if (confirmDuplicateCapture(existing ? existing->title() : QString()))
            captureShownPage(true);
    } else if (const auto error = state.captureError()) {
        const QString message = error->errorDescription();
        state.reset();
        m_alertSound();
        // Placed over the browser if it is still there, since that is where the user is working.
        QMessageBox::warning(m_loginBrowser ? static_cast<QWidget *>(m_loginBrowser) : this, tr("Capture Failed"),
                             message);
    } else if (state.completedItem()) {
        state.reset();
        // Done as a URL capture is: the page is saved, the window has served.
        if (m_loginBrowser)
            m_loginBrowser->accept();
        close();
    }
}

// Checks the address and the container, asks about a duplicate, then hands the request to the
// pipeline. An unusable address ends it silently, a missing container with a sound. In both cases
// the window stays open with its input.
void QuickCaptureView::capture(bool allowDuplicate)
{
    const std::optional<QUrl> url = QuickCaptureRequestBuilder::normalizedURL(urlInput().trimmed());
    if (!url || urlInput().trimmed().isEmpty())
        return;
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container) {
        m_alertSound();
        return;
    }
    ModelContext &context = container->mainContext();
    // Skipped once the user has agreed to a duplicate or has chosen not to be asked.
    if (!allowDuplicate && !Settings::shared().get(saveDuplicatesKey)) {
        auto existing = CaptureItemCreation::existingItem(*url, context);
        // A look-up that fails counts as nothing found: the queue checks again.
        if (existing && *existing) {
            // Starts over with true, which skips this block, so the question comes once per
            // attempt. Declining returns to the open window with its input kept.
            if (confirmDuplicateCapture((*existing)->title()))
                capture(true);
            return;
        }
    }
    QuickCaptureRequestBuilder::Input input;
    input.urlInput = urlInput();
    input.titleInput = titleInput();
    // Goes along with the title so that the builder can tell a typed title from a looked-up one.
    input.titleEdited = m_titleEdited;
    input.useSavedCookies = m_form->useSavedCookiesRow()->isOn();
    input.saveJavaScript = m_form->saveJavaScriptRow()->isOn();
    input.removeImages = m_form->removeImagesRow()->isOn();
    input.removeImagesMinSizeKB = m_form->imageSizeRow()->sizeKB();
    input.markdownOnly = m_form->markdownOnlyRow()->isOn();
    input.expandRedditComments = m_form->expandCommentsRow()->isOn();
    input.tagsText = m_tagsModel.text();
    input.selectedFolder = m_destination.selectedFolder();
    input.selectedCollection = m_collectionDestination.selectedCollection();
    input.waitTimeSetting = Settings::shared().get(waitTimeKey);
    input.allowDuplicate = allowDuplicate;
    const std::optional<CaptureRequest> request = QuickCaptureRequestBuilder::build(
        input, [](const QString &path) { return CollectionManager::shared().absolutePath(path); });
    if (!request)
        return;
    auto enqueued = m_pipeline.enqueue(*request, context);
    if (!enqueued) {
        m_alertSound();
        // Shows the banner through the changed signal. The window stays open, so Retry can send
        // the same input again.
        m_captureState.setCaptureError(enqueued.error());
        return;
    }
    // Comes last because closing hides the window, and hideEvent empties the address and title
    // read above.
    close();
}

// Blocks in its own event loop until the user answers, and returns true just for Save Duplicate.
// Escape counts as Cancel.
bool QuickCaptureView::confirmDuplicateCapture(const QString &title)
{
    QMessageBox alert(this);
    alert.setObjectName(QStringLiteral("duplicateQuestion"));
    alert.setWindowModality(Qt::ApplicationModal);
    alert.setIcon(QMessageBox::Warning);
    alert.setText(tr("Duplicate URL"));
    // The title is the saved page's: plain text, whatever it holds.
    alert.setTextFormat(Qt::PlainText);
    alert.setInformativeText(
        title.isEmpty() ? tr("This URL has already been saved. Do you want to save it again as a duplicate?")
                        : tr("This URL has already been saved as \"%1\". Do you want to save it again as a duplicate?")
                              .arg(title));
    // setTextFormat covers the main text, while the informative text has a label of its own that
    // is reached by its object name. The label exists once setInformativeText has been called, so
    // this has to follow it.
    if (auto *informative = alert.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton *save = alert.addButton(tr("Save Duplicate"), QMessageBox::AcceptRole);
    alert.addButton(QMessageBox::Cancel);
    // Enter therefore saves the duplicate.
    alert.setDefaultButton(save);
    auto *suppress = new QCheckBox(tr("Don't ask me again"), &alert);
    alert.setCheckBox(suppress);
    alert.exec();
    const bool accepted = alert.clickedButton() == save;
    // The tick counts just together with a yes. Stored after a Cancel, it would switch off the
    // question for a user who had declined.
    if (accepted && suppress->isChecked())
        Settings::shared().set(saveDuplicatesKey, true);
    return accepted;
}
