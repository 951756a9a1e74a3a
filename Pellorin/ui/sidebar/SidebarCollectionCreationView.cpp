// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarCollectionCreationView.h"

#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionValidator.h"
#include "Pellorin/library/folders/ArchivFolderName.h"
#include "Pellorin/ui/folders/SheetFonts.h"
#include "Pellorin/ui/sidebar/SidebarIcons.h"
#include "Pellorin/ui/sidebar/SidebarSheetFrame.h"
#include "platform/core/NotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

// Runs a modal sheet that makes one folder inside the library's Archiv folder. What the user sees
// is derived from the member flags in updateState, so a change of a flag has to be followed by a
// call to it. createFolder checks the library location and the name, then leaves the disk work to
// finishCreation on a later turn of the event loop. That either shows an error and frees the
// buttons for another try, or marks, records and announces the folder and accepts the dialog after
// a short delay.
SidebarCollectionCreationView::SidebarCollectionCreationView(std::optional<QString> libraryRoot,
                                                             SyncChangeRecorder *recorder,
                                                             SingleShotTimer::Factory timers, QWidget *parent)
    : QDialog(parent)
    , m_libraryRoot(std::move(libraryRoot))
    , m_recorder(recorder)
    , m_timers(std::move(timers))
    , m_frame(std::make_unique<SidebarSheetFrame>(SidebarSheetFrame::build(*this, tr("New Folder"), tr("Create"))))
{
    setWindowTitle(tr("New Folder"));
    setModal(true);
    QVBoxLayout *form = m_frame->form;

    auto *nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(6);
    nameColumn->addWidget(SidebarSheetParts::folderNameHeader(this));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("folderName"));
    nameColumn->addWidget(m_field);
    form->addLayout(nameColumn);

    // Decided once, from the root given at construction. Without a library, m_location and
    // m_locationDetails stay null, and updateState tests m_location before it touches either.
    if (!targetFolder()) {
        auto *heading = new QLabel(tr("Error"), this);
        heading->setFont(SheetFonts::headline(*this));
        form->addWidget(heading);
        auto *message = new QLabel(tr("No library location set. Please configure in Settings."), this);
        message->setObjectName(QStringLiteral("noLibraryText"));
        message->setFont(SheetFonts::caption(*this));
        message->setStyleSheet(QStringLiteral("color: #d70015; padding-bottom: 8px;"));
        form->addWidget(message);
    } else {
        m_location = SidebarSheetParts::disclosureRow(tr("Location"), this);
        m_location->setObjectName(QStringLiteral("locationDisclosure"));
        form->addWidget(m_location);
        m_locationDetails = new QWidget(this);
        auto *details = new QVBoxLayout(m_locationDetails);
        details->setContentsMargins(12, 8, 0, 8);
        details->setSpacing(8);
        auto *caption = new QLabel(tr("Folders will be created in:"), m_locationDetails);
        caption->setFont(SheetFonts::caption(*this));
        caption->setForegroundRole(QPalette::PlaceholderText);
        auto *path = new QLabel(*targetFolder(), m_locationDetails);
        path->setObjectName(QStringLiteral("locationPath"));
        // A path may contain characters that QLabel's format detection would take for markup, so
        // it is shown literally.
        path->setTextFormat(Qt::PlainText);
        path->setForegroundRole(QPalette::PlaceholderText);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addWidget(caption);
        details->addWidget(path);
        form->addWidget(m_locationDetails);
        connect(m_location, &QPushButton::clicked, this, [this] { setShowLocationDetails(!m_showLocationDetails); });
    }
    m_errorRow = SidebarSheetParts::errorLabel(QString(), this);
    // Found by object name, so the name must match the one errorLabel gives its text label;
    // updateState writes through this pointer as soon as there is an error.
    m_errorText = m_errorRow->findChild<QLabel *>(QStringLiteral("errorText"));
    form->addWidget(m_errorRow);
    form->addStretch();

    connect(m_field, &QLineEdit::textChanged, this, &SidebarCollectionCreationView::updateState);
    // Return creates whenever there is something to create, creating or not.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (!m_field->text().trimmed().isEmpty() && targetFolder())
            createFolder();
    });
    connect(m_frame->action, &QPushButton::clicked, this, &SidebarCollectionCreationView::createFolder);
    // No signal has fired yet, so the first state is set by hand: Create disabled for the empty
    // field, the error row hidden, the details folded.
    updateState();
}

// Defined here because the header only forward-declares SidebarSheetFrame, and unique_ptr needs
// the complete type to delete it.
SidebarCollectionCreationView::~SidebarCollectionCreationView() = default;

QPushButton *SidebarCollectionCreationView::createButton() const
{
    return m_frame->action;
}

QPushButton *SidebarCollectionCreationView::cancelButton() const
{
    return m_frame->cancel;
}

std::optional<QString> SidebarCollectionCreationView::targetFolder() const
{
    // An empty root counts as no library; joined as it is, it would give "/Archiv" at the top of
    // the file system.
    if (!m_libraryRoot || m_libraryRoot->isEmpty())
        return std::nullopt;
    return QDir::cleanPath(*m_libraryRoot) + QStringLiteral("/Archiv");
}

void SidebarCollectionCreationView::setShowLocationDetails(bool show)
{
    m_showLocationDetails = show;
    updateState();
}

void SidebarCollectionCreationView::updateState()
{
    // Only blank names are held back here. The full name rule runs in createFolder, so "a/b"
    // enables the button and is answered with an error on the click.
    m_frame->action->setEnabled(!m_isCreating && !m_field->text().trimmed().isEmpty() && targetFolder());
    m_frame->cancel->setEnabled(!m_isCreating);
    if (m_location) {
        m_location->setIcon(SidebarIcons::icon(m_showLocationDetails ? QStringLiteral("chevron.down")
                                                                     : QStringLiteral("chevron.right")));
        m_locationDetails->setVisible(m_showLocationDetails);
    }
    m_errorRow->setVisible(m_creationError.has_value());
    if (m_creationError)
        m_errorText->setText(tr("Error: %1").arg(*m_creationError));
    // Only the location details change the height, 240 against 180; an error row has to fit into
    // the room the stretch leaves.
    setFixedSize(600, m_showLocationDetails ? 240 : 180);
}

void SidebarCollectionCreationView::setCreationError(const std::optional<QString> &error)
{
    m_creationError = error;
    updateState();
}

void SidebarCollectionCreationView::createFolder()
{
    // Both checks return before m_isCreating is set, so after a refusal the buttons stay usable.
    const auto target = targetFolder();
    if (!target) {
        setCreationError(tr("No library location set. Please configure in Settings."));
        return;
    }
    const auto name = ArchivFolderName::validated(m_field->text());
    if (!name) {
        setCreationError(name.error().message());
        return;
    }
    // Joins the name that validated returned, not the raw field text, since passing that rule is
    // what keeps the path directly inside Archiv.
    const QString folder = *target + QLatin1Char('/') + *name;
    m_isCreating = true;
    m_creationError.reset();
    updateState();
    // Going back to the event loop first gives the disabled buttons a chance to repaint before the
    // blocking disk call. The path is captured by value, so later typing doesn't change it, and
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this, folder] { finishCreation(folder); });
}

void SidebarCollectionCreationView::finishCreation(const QString &folder)
{
    std::error_code error;
    // Makes a missing Archiv folder too, and reports failure through the error code instead of
    // throwing.
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    // Success is not taken from the error code alone: the path must now be a directory, so a plain
    // file of that name ends as an error.
    if (!error && !QFileInfo(folder).isDir())
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        // Cleared before setCreationError, whose updateState call then enables the buttons again.
        m_isCreating = false;
        setCreationError(tr("Failed to create folder: %1").arg(QString::fromStdString(error.message())));
        return;
    }
    // Spared by the clean-up of folder rows while a sync tool may not yet
    // have written the folder on other devices.
    CollectionValidator::shared().markRecentlyCreated(folder);
    (m_recorder ? *m_recorder : SyncChangeRecorder::shared()).recordFolder(folder);
    // Posted after the mark and the sync record, so whatever reloads the folders in response finds
    // both in place.
    NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    m_closeTimer = m_timers();
    // The member keeps the timer alive beyond this call. m_isCreating stays true, so the buttons
    // remain disabled until the dialog closes.
    m_closeTimer->start(std::chrono::milliseconds(closeDelayMs), [this] { accept(); });
}
