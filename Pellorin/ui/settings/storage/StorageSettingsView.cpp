// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StorageSettingsView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/ui/settings/rows/BackupExportControls.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionDivider.h"
#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"
#include "Pellorin/ui/settings/rows/CaptureOptionInsetCaptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionValueRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionsCard.h"
#include "Pellorin/ui/settings/rows/RowFonts.h"
#include "CloudLibraryFolderPrompts.h"
#include "CloudSyncedLibraryRow.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The tints of the icon tiles on this pane's rows; the two colours of the initialization message
// are written out in refresh() instead.
const QColor blue(0x0a, 0x84, 0xff);
const QColor teal(0x30, 0xb0, 0xc7);
const QColor cyan(0x32, 0xad, 0xe6);
const QColor gray(0x8e, 0x8e, 0x93);
const QColor orange(0xff, 0x95, 0x00);
const QColor purple(0xaf, 0x52, 0xde);

// Works on a copy of the label's palette and changes one role, so the other colours stay as they
// were. WindowText is the role a QLabel draws its text with by default.
void setCaptionColour(CaptureOptionInsetCaptionRow *row, const QColor &colour)
{
    QPalette palette = row->label()->palette();
    palette.setColor(QPalette::WindowText, colour);
    row->label()->setPalette(palette);
}

} // namespace

// Builds the sections once, top to bottom, and leaves their changing content to refresh(). Clicks
// call the model, the model answers with changed(), and refresh() copies its whole state back into
// the widgets. The model and the prompts get this view as parent; the services are moved into the
// model, so nothing below may read them from the parameter and questions about them go to m_model.
StorageSettingsView::StorageSettingsView(AppState &appState, StorageSettingsModel::Services services, QWidget *parent)
    : SettingsPane(parent), m_model(new StorageSettingsModel(appState, std::move(services), this)),
      m_prompts(new CloudLibraryFolderPrompts(this))
{
    setObjectName(QStringLiteral("storage"));

    // 1. Storage Usage
    auto *usage = new CaptureOptionsCard;
    // At this point the model's size is still 0, so the row starts with the "Calculating..." text;
    // refresh() replaces it when a size arrives.
    m_sizeRow = new CaptureOptionValueRow(QStringLiteral("externaldrive.fill"), blue, tr("Library Size"),
                                          m_model->librarySizeText(), usage);
    usage->addRow(m_sizeRow);
    addSection(tr("Storage Usage"), usage);

    // 2. Search Index
    auto *index = new CaptureOptionsCard;
    auto *indexControl = new QWidget;
    auto *indexControlLayout = new QHBoxLayout(indexControl);
    indexControlLayout->setContentsMargins(0, 0, 0, 0);
    indexControlLayout->setSpacing(10);
    m_indexCount = new QLabel(indexControl);
    m_indexCount->setObjectName(QStringLiteral("indexCount"));
    m_indexCount->setFont(RowFonts::monospacedDigits(RowFonts::subheadline(this)));
    indexControlLayout->addWidget(m_indexCount);
    m_rebuild = new QPushButton(AppIcons::icon(QStringLiteral("refresh")), tr("Rebuild Index"), indexControl);
    m_rebuild->setObjectName(QStringLiteral("rebuildIndex"));
    indexControlLayout->addWidget(m_rebuild);
    // The call starts the coroutine and drops the task it returns, so no result is waited for
    // here. What the run does shows through changed(), and refresh() disables the button while
    // isRebuildingIndex is set, which keeps a second click from starting another run.
    connect(m_rebuild, &QPushButton::clicked, this, [this] { m_model->rebuildSearchIndex(); });
    m_indexRow = new CaptureOptionControlRow({QStringLiteral("magnifyingglass"), teal, tr("Items indexed"), {}, {}},
                                             indexControl, index);
    index->addRow(m_indexRow);
    // Progress and result are two separate captions, each shown by its own piece of state. This
    // one's text never changes, so refresh() only switches its visibility.
    m_rebuildProgress = new CaptureOptionInsetCaptionRow(true, index);
    m_rebuildProgress->setText(tr("Rebuilding search index..."));
    index->addAttached(m_rebuildProgress);
    m_rebuildMessage = new CaptureOptionInsetCaptionRow(false, index);
    m_rebuildMessage->setObjectName(QStringLiteral("rebuildMessage"));
    index->addAttached(m_rebuildMessage);
    addSection(tr("Search Index"), index);

    // 3. Backup, once a backup service is there to read the files.
    if (m_model->hasBackupService()) {
        // refresh() takes a set m_importRow as the sign that this block ran and then also uses
        // m_importProgress and m_importResult. The three must therefore be created together, and
        // m_importRow has to be null when there is no backup service.
        auto *backup = new CaptureOptionsCard;
        m_exportControls = new BackupExportControls(backup);
        backup->addRow(m_exportControls);
        m_importRow = new CaptureOptionButtonRow({QStringLiteral("square.and.arrow.down"), cyan, tr("Import Backup…"),
                                                  tr("Merges a backup into the library or replaces it."), {}},
                                                 backup);
        m_importRow->setObjectName(QStringLiteral("importBackup"));
        connect(m_importRow, &CaptureOptionButtonRow::activated, this, [this] {
            // The flag says which picker is wanted and presentPickers() opens it. Both steps are
            // needed, because refresh() does not open pickers.
            m_model->showingImportPicker = true;
            presentPickers();
        });
        backup->addRow(m_importRow);
        m_importProgress = new CaptureOptionInsetCaptionRow(true, backup);
        backup->addAttached(m_importProgress);
        m_importResult = new CaptureOptionInsetCaptionRow(false, backup);
        m_importResult->setObjectName(QStringLiteral("importResult"));
        // Lets the user select the result line and copy it.
        m_importResult->label()->setTextInteractionFlags(Qt::TextSelectableByMouse);
        backup->addAttached(m_importResult);
        m_backupSection = addSection(
            tr("Backup"), backup,
            tr("The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. "
               "Importing offers to merge (nothing is lost, newer versions win) or to replace the library."));
    }

    // 4. Library Location: its card depends on whether a library is set.
    m_locationHolder = new QWidget;
    auto *holderLayout = new QVBoxLayout(m_locationHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    addSection(tr("Library Location"), m_locationHolder);

    // 5. Library Management
    auto *management = new CaptureOptionsCard;
    m_initializeRow = new CaptureOptionButtonRow({QStringLiteral("arrow.counterclockwise.circle.fill"), purple,
                                                  tr("Initialize/Restore Library"),
                                                  tr("Initialize or restore library from backup"), {}},
                                                 management);
    m_initializeRow->setObjectName(QStringLiteral("initializeLibrary"));
    connect(m_initializeRow, &CaptureOptionButtonRow::activated, this,
            [this] { m_model->initializeOrRestoreLibrary(); });
    management->addRow(m_initializeRow);
    m_initializeProgress = new CaptureOptionInsetCaptionRow(true, management);
    m_initializeProgress->setText(tr("Initializing..."));
    management->addAttached(m_initializeProgress);
    m_initializeMessage = new CaptureOptionInsetCaptionRow(false, management);
    m_initializeMessage->setObjectName(QStringLiteral("initializationMessage"));
    management->addAttached(m_initializeMessage);
    // The card and the three hint lines share one holder, so they form a single section that
    // refresh() can hide as a whole when no library is set.
    auto *managementHolder = new QWidget;
    auto *managementLayout = new QVBoxLayout(managementHolder);
    managementLayout->setContentsMargins(0, 0, 0, 0);
    managementLayout->setSpacing(8);
    managementLayout->addWidget(management);
    // Each pair is a hint and the symbol drawn before it. The texts go through tr() here, at run
    // time, so they follow the language that is active when the pane is built.
    for (const auto &[text, symbol] : {std::pair{tr("Detects existing backups automatically"), QStringLiteral("magnifyingglass")},
                                       std::pair{tr("Preserves existing items if found"), QStringLiteral("checkmark.circle.fill")},
                                       std::pair{tr("Creates new library if folder is empty"), QStringLiteral("folder.badge.plus")}}) {
        auto *line = new QWidget(managementHolder);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(6);
        auto *icon = new QLabel(line);
        icon->setPixmap(CaptureOptionIconTile::tintedSymbol(symbol, RowFonts::secondary(this), 11, devicePixelRatioF()));
        auto *label = new QLabel(text, line);
        RowFonts::makeCaption(label);
        // Comes after makeCaption() so that this font is the one that stays on the label.
        label->setFont(RowFonts::caption2(this));
        lineLayout->addWidget(icon);
        lineLayout->addWidget(label, 1);
        managementLayout->addWidget(line);
    }
    m_managementSection = addSection(tr("Library Management"), managementHolder);

    connect(m_model, &StorageSettingsModel::changed, this, &StorageSettingsView::refresh);
    // The order matters: the size goes to 0 first, so refresh() shows "Calculating..." instead of
    // the previous library's size, and only then does the new folder walk start. With this view as
    // the context object, the connection ends when the view is destroyed, even though the app
    // state may live on.
    connect(&appState, &AppState::libraryRootURLChanged, this, [this] {
        // Another library: its size and its index, not the last one's.
        m_model->totalLibrarySize = 0;
        m_model->loadIndexStats();
        refresh();
        m_model->refreshLibrarySize();
    });
    // A chosen folder's index opens a moment after the switch is announced.
    connect(&LibraryManager::shared(), &LibraryManager::libraryPrepared, this, [this] { m_model->loadIndexStats(); });
    // Fills the widgets for the first time and builds the first location card. A question that is
    // already pending is not asked inside the constructor, since refresh() puts that off to the
    // event loop.
    refresh();
}

// Reads the size and the index numbers again at each show, as both can change while the pane is
// hidden. Qt also sends this event when a minimised window is restored, so it can run many times
// in the life of one view.
void StorageSettingsView::showEvent(QShowEvent *event)
{
    SettingsPane::showEvent(event);
    m_model->refreshLibrarySize();
    m_model->loadIndexStats();
}

// Swaps the card in the holder for one that fits the current library folder. refresh() calls this
// on every change of state, so it returns early while the folder is the same; otherwise progress
// updates would rebuild the rows again and again and drop a text selection in the path.
void StorageSettingsView::buildLocationCard()
{
    const std::optional<QString> root = m_model->libraryRoot();
    // Comparing the folders is not enough for the first call: with no library set, root and a
    // fresh m_locationShown are both empty and compare equal, and the "No library location set"
    // card would never be built. m_locationBuilt forces that first build.
    if (m_locationBuilt && root == m_locationShown)
        return;
    m_locationBuilt = true;
    m_locationShown = root;
    delete m_locationCard;
    auto *card = new CaptureOptionsCard(m_locationHolder);
    // The object name tells the two forms of the card apart for code that looks widgets up by
    // name.
    card->setObjectName(root ? QStringLiteral("locationSet") : QStringLiteral("locationUnset"));
    if (root) {
        auto *pathRow = new QWidget(card);
        auto *pathLayout = new QHBoxLayout(pathRow);
        pathLayout->setContentsMargins(12, 10, 12, 10);
        pathLayout->setSpacing(12);
        pathLayout->addWidget(new CaptureOptionIconTile(QStringLiteral("folder.fill"), blue, pathRow));
        auto *path = new QLabel(*root, pathRow);
        path->setObjectName(QStringLiteral("libraryPath"));
        // A QLabel guesses the format of its text by default. A folder called "<b>Web</b>" would
        // be shown as a bold "Web"; as plain text the path appears exactly as it is on disk.
        path->setTextFormat(Qt::PlainText);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        path->setWordWrap(true);
        path->setFont(RowFonts::monospacedDigits(RowFonts::caption(this)));
        pathLayout->addWidget(path, 1);
        card->addRow(pathRow);
        // The sync location is looked up only while the card is built, so the row keeps its answer
        // until the library folder changes.
        if (const auto cloud = m_model->libraryCloudLocation())
            card->addAttached(new CloudSyncedLibraryRow(*cloud, card));
        // The click handler runs long after this method has returned, so it captures its own copy
        // of the path and not the local root.
        const QString folder = *root;
        auto *open = new CaptureOptionButtonRow({QStringLiteral("folder"), gray, tr("Open in File Manager"), {}, {}}, card);
        connect(open, &CaptureOptionButtonRow::activated, this,
                [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
        card->addRow(open);
        auto *change = new CaptureOptionButtonRow({QStringLiteral("arrow.triangle.swap"), orange, tr("Change Location"), {}, {}}, card);
        change->setObjectName(QStringLiteral("changeLocation"));
        connect(change, &CaptureOptionButtonRow::activated, this, [this] {
            // Only asks for the picker. The current library stays in use until a folder has been
            // chosen and the model has dealt with it.
            m_model->showingLibraryPicker = true;
            presentPickers();
        });
        card->addRow(change);
    } else {
        auto *empty = new QWidget(card);
        auto *emptyLayout = new QHBoxLayout(empty);
        emptyLayout->setContentsMargins(12, 10, 12, 10);
        emptyLayout->setSpacing(12);
        emptyLayout->addWidget(new CaptureOptionIconTile(QStringLiteral("questionmark.folder"), gray, empty));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto *title = new QLabel(tr("No library location set"), empty);
        title->setFont(RowFonts::subheadline(this, true));
        auto *line = new QLabel(tr("Choose where to store your archived websites:"), empty);
        RowFonts::makeCaption(line);
        texts->addWidget(title);
        texts->addWidget(line);
        emptyLayout->addLayout(texts, 1);
        card->addRow(empty);
        // The path in the subtitle uses the platform's separators, so C:/Users/me reads
        // C:\Users\me on Windows. It is only for display: the click hands no path over, and the
        // model works out the folder itself.
        auto *useDefault = new CaptureOptionButtonRow(
            {QStringLiteral("checkmark.circle.fill"), blue, tr("Use Default Location"),
             tr("Default: %1 (local)").arg(QDir::toNativeSeparators(StorageSettingsModel::defaultLibraryURL())), {}},
            card);
        useDefault->setObjectName(QStringLiteral("useDefaultLocation"));
        connect(useDefault, &CaptureOptionButtonRow::activated, this, [this] { m_model->useDefaultLocation(); });
        card->addRow(useDefault);
        auto *custom = new CaptureOptionButtonRow({QStringLiteral("folder.badge.plus"), orange, tr("Choose Custom Location"), {}, {}}, card);
        custom->setObjectName(QStringLiteral("chooseCustomLocation"));
        connect(custom, &CaptureOptionButtonRow::activated, this, [this] {
            // The same picker as for "Change Location"; without a library it opens in the home
            // folder.
            m_model->showingLibraryPicker = true;
            presentPickers();
        });
        card->addRow(custom);
    }
    // The finished card goes into the layout in one step, and m_locationCard keeps it for the
    // delete at the next change of folder.
    m_locationHolder->layout()->addWidget(card);
    m_locationCard = card;
}

// Writes the whole state into the widgets each time instead of tracking what changed, so it may be
// called at any moment and as often as needed. A new piece of state in the model needs a line here
// to become visible.
void StorageSettingsView::refresh()
{
    // A const reference, because showing the state must not change it.
    const StorageSettingsModel &m = *m_model;
    m_sizeRow->setValue(m.librarySizeText());
    m_indexRow->setSubtitle(m.indexStats ? QString() : tr("Index not yet built"));
    m_indexCount->setVisible(m.indexStats.has_value());
    // Without stats the label is hidden and the row's subtitle explains why. The number is grouped
    // the way the default locale does it, so 12345 items read 12,345 in US English.
    if (m.indexStats)
        m_indexCount->setText(QLocale().toString(m.indexStats->totalItems));
    m_rebuild->setEnabled(!m.isRebuildingIndex);
    m_rebuildProgress->setVisible(m.isRebuildingIndex);
    // An optional message controls both visibility and text: nullopt hides the caption and also
    // empties it, so no old message can flash up when the next one is shown.
    m_rebuildMessage->setVisible(m.indexRebuildMessage.has_value());
    m_rebuildMessage->setText(m.indexRebuildMessage.value_or(QString()));
    if (m_importRow) {
        m_importRow->setEnabled(!m.isImporting);
        m_importProgress->setVisible(m.backupProgressText.has_value());
        m_importProgress->setText(m.backupProgressText.value_or(QString()));
        m_importResult->setVisible(m.backupResultMessage.has_value());
        m_importResult->setText(m.backupResultMessage.value_or(QString()));
    }
    buildLocationCard();
    // Without a library there is nothing to initialize or restore, so the section disappears and
    // the location card's two choices are the way on.
    m_managementSection->setVisible(m.libraryRoot().has_value());
    m_initializeRow->setEnabled(!m.isInitializing);
    m_initializeProgress->setVisible(m.isInitializing);
    m_initializeMessage->setVisible(m.initializationMessage.has_value());
    m_initializeMessage->setText(m.initializationMessage.value_or(QString()));
    // Set at every refresh, so a red left over from a failed run turns green again for the next
    // message that is not an error.
    setCaptionColour(m_initializeMessage, m.initializationMessageIsError ? QColor(0xff, 0x3b, 0x30) : QColor(0x28, 0xa7, 0x45));
    // Questions are asked once the state that raises them is complete.
    QTimer::singleShot(0, this, &StorageSettingsView::presentDialogs);
}

// Makes the box but does not show it: the caller adds the buttons, connects finished and then
// calls open(). Storing it in m_dialog is what blocks further questions, so m_dialog has to read
// as null again once the box is gone.
QMessageBox *StorageSettingsView::ask(const QString &title, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Question, title, message, QMessageBox::NoButton, this);
    // Qt defers this deletion to the event loop, so the finished handlers can still ask the box
    // for its clicked button.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks only the window this pane is in. Together with open(), which returns at once, this
    // means the answers arrive in the finished handlers and never as a return value.
    box->setWindowModality(Qt::WindowModal);
    m_dialog = box;
    return box;
}

// Asks at most one question at a time. refresh() schedules this after each change, so it often
// runs while a box is open and then does nothing. If several flags are set, the order of the
// branches decides; the others keep their flags and are asked at a later call.
void StorageSettingsView::presentDialogs()
{
    if (m_dialog)
        return;
    StorageSettingsModel &m = *m_model;
    if (m.showingDatabaseMissingAlert) {
        QMessageBox *box = ask(tr("Database Missing"),
                               tr("The selected library location doesn't have a database. Would you like to create a "
                                  "new database? This will allow you to store archives and collections."));
        QPushButton *create = box->addButton(tr("Create New Database"), QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        // Cancel, Escape and closing the box all count as "not create". Unlike the two import
        // questions, this handler does not lower its flag, so both model calls have to, or the
        // next refresh would ask again.
        connect(box, &QMessageBox::finished, this, [this, box, create] {
            if (box->clickedButton() == create)
                m_model->createNewDatabase();
            else
                m_model->cancelDatabaseMissing();
        });
        box->open();
    } else if (m.showingImportModeDialog) {
        QMessageBox *box = ask(tr("Import Backup"), m.importDialogMessage());
        QPushButton *merge = box->addButton(tr("Merge into Library"), QMessageBox::AcceptRole);
        QPushButton *replace = box->addButton(tr("Replace Library…"), QMessageBox::DestructiveRole);
        box->addButton(QMessageBox::Cancel);
        connect(box, &QMessageBox::finished, this, [this, box, merge, replace] {
            // Lowered before the answer is acted on: the import changes the state, which leads to
            // a refresh, and a flag still set would bring this question back.
            m_model->showingImportModeDialog = false;
            if (box->clickedButton() == merge) {
                m_model->importBackup(BackupImportMode::merge);
            } else if (box->clickedButton() == replace) {
                // Replacing takes a second confirmation, so nothing is imported yet and the
                // pending backup has to be kept for the next question.
                m_model->showingReplaceConfirm = true;
                // Setting the flag emits no signal, so the next question must be scheduled here.
                // It waits for the event loop because this box has to go first: while m_dialog
                // still points to it, presentDialogs() returns at once.
                QTimer::singleShot(0, this, &StorageSettingsView::presentDialogs);
            } else {
                // Reached by Cancel, Escape and closing the box. The chosen backup is dropped, so
                // a later import starts from the file picker again.
                m_model->discardPendingImport();
            }
        });
        box->open();
    } else if (m.showingReplaceConfirm) {
        QMessageBox *box = ask(tr("Replace Library?"),
                               tr("Your current library is moved to the internal trash (recoverable) and replaced by "
                                  "the backup. If sync is active, the restored state is distributed to your other "
                                  "devices."));
        QPushButton *replace = box->addButton(tr("Replace"), QMessageBox::DestructiveRole);
        box->addButton(QMessageBox::Cancel);
        // Only the Replace button starts the import. Any other way out drops the pending backup
        // and does not lead back to the choice between merge and replace.
        connect(box, &QMessageBox::finished, this, [this, box, replace] {
            m_model->showingReplaceConfirm = false;
            if (box->clickedButton() == replace)
                m_model->importBackup(BackupImportMode::replace);
            else
                m_model->discardPendingImport();
        });
        box->open();
    } else if (m.showingContainerRefusal) {
        // The prompt object makes this box itself, so its result must be stored in m_dialog by
        // hand to block other questions. Its callback writes to the model directly, which emits
        // nothing, so it calls refresh() itself; that also schedules the next waiting question.
        m_dialog = m_prompts->showRefusal([this] {
            m_model->showingContainerRefusal = false;
            refresh();
        });
    } else if (m.pendingCloudPrompt) {
        CloudLibraryFolderPrompts::Answers answers;
        answers.onClosed = [this] { m_model->cancelCloudPrompt(); };
        // selectLibraryFolder() takes the folder by value, so the coroutine has its own copy and
        // does not depend on the prompt staying alive.
        answers.onUse = [this](const CloudLibraryPrompt &prompt) { m_model->selectLibraryFolder(prompt.folder); };
        answers.onChooseAnother = [this] {
            m_model->showingLibraryPicker = true;
            presentPickers();
        };
        m_dialog = m_prompts->showConfirmation(*m.pendingCloudPrompt, std::move(answers));
    }
}

// Opens the picker whose flag is set, one per call and the library picker first. The static
// QFileDialog functions run their own event loop, so other slots can run and end up here before
// they return; m_pickerOpen turns such calls away.
void StorageSettingsView::presentPickers()
{
    if (m_pickerOpen)
        return;
    StorageSettingsModel &m = *m_model;
    if (m.showingLibraryPicker) {
        // Lowered before the dialog opens, so each request opens one picker, whether the user
        // chooses or cancels.
        m.showingLibraryPicker = false;
        m_pickerOpen = true;
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose Library Location"),
                                                                 m.libraryRoot().value_or(QDir::homePath()));
        m_pickerOpen = false;
        // The dialog returns an empty string on cancel. It is turned into nullopt, the model's
        // sign for no choice, so that an empty path is never taken for a folder.
        m.handleLibraryFolderImport(folder.isEmpty() ? std::nullopt : std::optional<QString>(folder));
    } else if (m.showingImportPicker) {
        m.showingImportPicker = false;
        m_pickerOpen = true;
        const QString file = QFileDialog::getOpenFileName(this, tr("Import Backup"), QDir::homePath(),
                                                          tr("ZIP archives (*.zip)"));
        m_pickerOpen = false;
        // As with the folder, an empty name becomes nullopt. A chosen file is not imported yet:
        // the model takes it on from here and asks for merge or replace through its flags.
        m.handleBackupFileImport(file.isEmpty() ? std::nullopt : std::optional<QString>(file));
    }
}
