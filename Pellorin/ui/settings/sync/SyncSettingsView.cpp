// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncSettingsView.h"

#include "RelativeDateText.h"
#include "SyncFolderChoice.h"

#include "Pellorin/syncbridge/manager/SyncManager.h"
#include "Pellorin/ui/settings/rows/BackupExportControls.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"
#include "Pellorin/ui/settings/rows/CaptureOptionInsetCaptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionValueRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionsCard.h"
#include "Pellorin/ui/settings/rows/RowFonts.h"
#include "platform/core/Settings.h"
#include "platform/identity/DeviceIdentity.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor blue(0x0a, 0x84, 0xff);
const QColor orange(0xff, 0x95, 0x00);
const QColor red(0xff, 0x3b, 0x30);
const QColor green(0x34, 0xc7, 0x59);
const QColor gray(0x8e, 0x8e, 0x93);
const QColor purple(0xaf, 0x52, 0xde);
const QColor indigo(0x58, 0x56, 0xd6);
const QColor cyan(0x32, 0xad, 0xe6);

// Stored as "icloud" when the user switches sync on and "off" when it is switched off. The switch
// shows every value other than "icloud" as off.
const QString providerKey = QStringLiteral("syncProvider");
// Stored as "transfer" or "backup"; syncMode() reads an empty value as "transfer".
const QString modeKey = QStringLiteral("syncMode");

// Changes one role in a copy of the widget's palette, the one a label draws its text with, and
// leaves the other colours as they were.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Texts that come from other devices or the journal: shown as they are,
// never as markup or links.
QLabel *plainLabel(const QString &text, QWidget *parent, bool selectable = false)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    if (selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// Builds the small text lines under a row. The label is set to plain text because many of these
// texts are the manager's errors and activity messages, whose characters must appear as they are.
// An empty name leaves the object name unset.
CaptureOptionInsetCaptionRow *caption(const QString &text, bool busy, QWidget *parent, const QString &name = {})
{
    auto *row = new CaptureOptionInsetCaptionRow(busy, parent);
    row->label()->setTextFormat(Qt::PlainText);
    row->setText(text);
    if (!name.isEmpty())
        row->setObjectName(name);
    return row;
}

QString dateTimeText(const QDateTime &date)
{
    return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
}

QString platformIcon(const QString &platform)
{
    // Every computer of this program reports "linux"; a phone icon would be wrong for it.
    if (platform == QLatin1String("macos") || platform == QLatin1String("linux"))
        return QStringLiteral("desktopcomputer");
    if (platform == QLatin1String("ipados"))
        return QStringLiteral("ipad");
    // Every other value ends here, an empty or unknown platform included.
    return QStringLiteral("iphone");
}

// Hands back two things: the row as the result and its layout through the reference, so callers
// pass in a null pointer and fill the layout afterwards. The row owns the layout, so neither needs
// deleting by the caller.
QWidget *horizontalRow(QWidget *parent, QHBoxLayout *&layout)
{
    auto *row = new QWidget(parent);
    layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    return row;
}

// Keeps a pane from rebuilding its rows while one of them is still handling the user's action.
struct ActionScope {
    // A reference to the view's counter, so the view must outlive the scope. It counts instead of
    // being a flag because scopes nest: setSyncOn() raises it to 1, chooseSyncFolder() inside it
    // to 2, and rebuilding is allowed again only when both have ended.
    int &depth;
    explicit ActionScope(int &d) : depth(d) { ++depth; }
    ~ActionScope() { --depth; }
};

} // namespace

// The services for normal use. Each one is a replaceable function, and the view copes with a
// missing one: no clock falls back to the system's, no picker counts as a cancelled choice, and no
// export controls leave a note in their place.
SyncSettingsView::Services SyncSettingsView::Services::standard()
{
    Services services;
    services.settings = &Settings::shared();
    // lookUpIdentity() calls this on a pool thread, so a replacement must not touch widgets or
    // other state of the main thread.
    services.deviceIdentity = [] { return DeviceIdentity::current(); };
    services.hostName = [] { return QSysInfo::machineHostName(); };
    services.now = [] { return QDateTime::currentDateTimeUtc(); };
    services.localBackupControls = [](QWidget *parent) -> QWidget * { return new BackupExportControls(parent); };
    services.pickFolder = [](QWidget *parent) -> std::optional<QString> {
        const QString folder = QFileDialog::getExistingDirectory(parent, QCoreApplication::translate("SyncSettingsView", "Choose Sync Folder"),
                                                                 QDir::homePath());
        // The dialog returns an empty string when cancelled; it becomes none, so that callers need
        // to test for one case only.
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    };
    return services;
}

SyncSettingsView::SyncSettingsView(SyncManager &manager, Services services, QWidget *parent)
    : SettingsPane(parent), m_manager(manager), m_services(std::move(services))
{
    setObjectName(QStringLiteral("sync"));
    // The rest of the view uses the settings without a null check, so the pointer must be filled
    // here, before the connections and the first rebuild.
    if (!m_services.settings)
        m_services.settings = &Settings::shared();
    // Any of these changes leads to the same full rebuild, and a burst of them to a single one,
    // since scheduleRebuild() queues at most one at a time. The list compiles only while all its
    // signals share one signature; a signal with other parameters needs its own connect.
    for (auto signal : {&SyncManager::isEnabledChanged, &SyncManager::isSyncingChanged, &SyncManager::displayBusyChanged,
                        &SyncManager::consecutiveFailedCyclesChanged, &SyncManager::lastErrorChanged,
                        &SyncManager::noSpaceDriveChanged,
                        &SyncManager::problemsChanged, &SyncManager::pendingOpsCountChanged,
                        &SyncManager::activeProviderNameChanged, &SyncManager::activityTextChanged,
                        &SyncManager::isPreparingCloudChanged, &SyncManager::isCatchingUpChanged,
                        &SyncManager::initialWaitRemainingChanged, &SyncManager::isSeedingChanged,
                        &SyncManager::registeredDevicesChanged, &SyncManager::mirrorActivityTextChanged,
                        &SyncManager::lastMirrorAtChanged, &SyncManager::backupBlockedByDeviceChanged,
                        &SyncManager::isRestoringChanged, &SyncManager::isErasingChanged,
                        &SyncManager::remoteEraseDetectedChanged})
        connect(&m_manager, signal, this, &SyncSettingsView::scheduleRebuild);
    // Kept out of the list above because a finished sync can also change when devices were last
    // seen. The device list is asked for only while the pane is visible; showEvent() catches up
    // for a hidden one.
    connect(&m_manager, &SyncManager::lastSyncAtChanged, this, [this] {
        scheduleRebuild();
        if (isVisible())
            refreshDevices();
    });
    // Settings report every key, so the ones this pane does not show are filtered out. The view's
    // own writes come back here too, which costs nothing extra because the rebuild is already
    // queued or gets queued once.
    connect(m_services.settings, &Settings::changed, this, [this](const QString &key) {
        if (key == providerKey || key == modeKey || key == SyncManager::folderPathKey())
            scheduleRebuild();
    });
    // Called directly and not queued, so the pane has its rows as soon as the constructor returns.
    rebuild();
}

// The one clock of this view. Ages of devices are all measured through it, so replacing the
// service moves the stale limits and the "Last seen" texts together.
QDateTime SyncSettingsView::now() const
{
    return m_services.now ? m_services.now() : QDateTime::currentDateTimeUtc();
}

// Identity and device list are asked for at each showing, since the pane may have been hidden
// while they changed. Both answers arrive later and bring their own rebuild.
void SyncSettingsView::showEvent(QShowEvent *event)
{
    SettingsPane::showEvent(event);
    lookUpIdentity();
    refreshDevices();
}

// Runs the lookup on a pool thread, so a slow one does not hold up the window, and carries the
// answer back to the main thread. The view may be gone by then, so the worker holds only a guarded
// pointer and its own copy of the lookup function, never the view's member.
void SyncSettingsView::lookUpIdentity()
{
    if (!m_services.deviceIdentity)
        return;
    QPointer<SyncSettingsView> self(this);
    auto lookup = m_services.deviceIdentity;
    QThreadPool::globalInstance()->start([self, lookup] {
        const std::optional<QString> identity = lookup();
        // The application object is the receiver because it outlives the lookup in normal use,
        // while the view may not. The guarded pointer is tested only inside the queued call, on
        // the thread that also deletes the view, so the view cannot vanish between the test and
        // its use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, identity] {
                if (!self)
                    return;
                self->m_identityAsked = true;
                // An unchanged identity causes no rebuild, so showing the pane again does not
                // replace its rows for nothing.
                if (self->m_identity != identity) {
                    self->m_identity = identity;
                    self->scheduleRebuild();
                }
            },
            Qt::QueuedConnection);
    });
}

void SyncSettingsView::refreshDevices()
{
    // Without an engine the manager's list is not shown (sync is off).
    if (m_manager.engine())
        m_manager.refreshDevices();
}

// While the identity is unknown no device counts as this one. The answer of the lookup therefore
// changes more than a badge: the own row also loses its remove button and its stale warning, which
// is why a new identity triggers a rebuild.
bool SyncSettingsView::isOwnDevice(const SyncDevice &device) const
{
    return m_identity && *m_identity == device.deviceID;
}

// ---- Derived state ----

QString SyncSettingsView::statusText() const
{
    // Several of these states can hold at once and the first match wins, so the order is the
    // priority: off hides everything, seeding comes before preparing, and a full drive is named
    // only when nothing is running. An error does not appear in this text; it shows in
    // statusColor() and in the status card.
    if (!m_manager.isEnabled())
        return tr("Sync is off");
    if (m_manager.isSeeding())
        return tr("Offering this library to the sync folder…");
    // The countdown has to be tested before the plain preparing text, which would otherwise cover
    // it. With 12 seconds left it says 12; at 0 the next test takes over.
    if (m_manager.isPreparingCloud() && m_manager.initialWaitRemaining() > 0)
        return tr("Checking that no other device has a journal here: %n s left…", nullptr,
                  m_manager.initialWaitRemaining());
    if (m_manager.isPreparingCloud())
        return tr("Preparing the sync folder…");
    if (m_manager.isCatchingUp())
        return tr("Receiving library…");
    if (m_manager.displayBusy())
        return tr("Syncing…");
    if (!m_manager.noSpaceDrive().isEmpty())
        return tr("Waiting for space on %1").arg(m_manager.noSpaceDrive());
    if (!m_manager.activeProviderName().isEmpty()) {
        // The manager names its provider in English; the sentence takes the
        // name in the program's language, as the folder row above shows it.
        const QString provider = m_manager.activeProviderName();
        return tr("Active via %1").arg(provider == QLatin1String("Sync Folder") ? tr("Sync Folder") : provider);
    }
    return tr("Active");
}

// Off wins over a remaining error, and so does preparing, in step with the status card, which
// hides the last error while the folder is being prepared. Green therefore means enabled, prepared
// and without an error.
QColor SyncSettingsView::statusColor() const
{
    if (!m_manager.isEnabled())
        return gray;
    if (m_manager.isPreparingCloud())
        return RowFonts::secondary(this);
    if (m_manager.lastError().isEmpty())
        return green;
    return orange;
}

// Decides whether the status card offers to erase and restart. All conditions must hold together:
// two failed cycles in a row are not enough, the third brings the offer, and a cleared error takes
// it away whatever the counter says.
bool SyncSettingsView::showsPersistentFailure() const
{
    // A full drive is no fault of the sync data: erasing it would not help.
    return m_manager.isEnabled() && !m_manager.isPreparingCloud() && !m_manager.lastError().isEmpty()
        && m_manager.noSpaceDrive().isEmpty() && m_manager.consecutiveFailedCycles() >= 3;
}

// The devices silent for longer than the limit; exactly at the limit is not stale yet. This device
// is left out, as it can always sync itself. A device whose last date is invalid measures as 0
// seconds and is not listed.
QList<SyncDevice> SyncSettingsView::staleDevices() const
{
    QList<SyncDevice> stale;
    // Read once, so that all devices are measured against the same moment.
    const QDateTime current = now();
    for (const SyncDevice &device : m_manager.registeredDevices()) {
        if (isOwnDevice(device))
            continue;
        if (device.lastSeenAt.secsTo(current) > staleAfterSeconds)
            stale.append(device);
    }
    return stale;
}

// Gives an unset mode its default without writing it, so the setting stays empty until the user
// picks a mode.
QString SyncSettingsView::syncMode() const
{
    const QString stored = m_services.settings->stringValue(modeKey);
    return stored.isEmpty() ? QStringLiteral("transfer") : stored;
}

// ---- Actions ----

void SyncSettingsView::restartSync()
{
    const std::optional<QString> library = m_manager.libraryURL();
    const auto container = m_manager.modelContainer();
    // Without an open library only the setting changes; sync follows it when the library starts.
    if (library && container)
        m_manager.start(*library, container);
}

// Switching on needs a folder first. If none is stored and the user cancels or picks one that is
// refused, the provider setting stays untouched and the rebuild puts the switch back to what is
// stored. Otherwise the setting is written before the restart, so that the restart happens with
// the new value in place.
void SyncSettingsView::setSyncOn(bool on)
{
    // The folder dialog runs its own event loop inside this call. Without the scope a queued
    // rebuild could run there and delete the switch whose signal is still being handled.
    ActionScope scope(m_actionDepth);
    if (on && m_services.settings->stringValue(SyncManager::folderPathKey()).isEmpty() && !chooseSyncFolder()) {
        scheduleRebuild();
        return;
    }
    m_services.settings->setValue(providerKey, on ? QStringLiteral("icloud") : QStringLiteral("off"));
    m_services.settings->sync();
    restartSync();
    scheduleRebuild();
}

// Asks for a folder, has it checked and stores it in its resolved form. True means that a usable
// folder is stored, which setSyncOn() relies on; a cancelled dialog and a refused folder both give
// false, but only the refusal leaves a message.
bool SyncSettingsView::chooseSyncFolder()
{
    ActionScope scope(m_actionDepth);
    const std::optional<QString> picked = m_services.pickFolder ? m_services.pickFolder(this) : std::nullopt;
    if (!picked)
        return false;
    // Without an open library the root is empty, and the check then skips the tests that keep
    // folder and library apart.
    const Expected<QString, QString> accepted = SyncFolderChoice::accept(*picked, m_manager.libraryURL().value_or(QString()));
    if (!accepted) {
        m_folderMessage = accepted.error();
        scheduleRebuild();
        return false;
    }
    // An accepted folder clears the message of an earlier refusal. A cancelled dialog returns
    // before this and leaves that message standing.
    m_folderMessage.reset();
    // Compared before the new value is written, since afterwards the two would be equal. Picking
    // the stored folder again therefore restarts nothing.
    const bool changed = m_services.settings->stringValue(SyncManager::folderPathKey()) != *accepted;
    m_services.settings->setValue(SyncManager::folderPathKey(), *accepted);
    m_services.settings->sync();
    // Only running sync has to move to the new folder. When setSyncOn() asks for the folder while
    // the provider is still "off", no restart happens here; it follows there once the provider is
    // set.
    if (changed && m_services.settings->stringValue(providerKey) == QLatin1String("icloud"))
        restartSync();
    scheduleRebuild();
    return true;
}

// The path of a click on a mode segment. Going to "transfer" is applied at once, while "backup"
// first opens a question and returns without having stored anything; applySyncMode() then runs
// only from the confirm button.
void SyncSettingsView::setSyncMode(const QString &mode)
{
    // A click on the segment already chosen ends here, so it neither asks again nor requests
    // another full pass.
    if (mode == syncMode())
        return;
    if (mode == QLatin1String("backup")) {
        // A whole-library copy into a shared folder, kept there for good:
        // asked first, with what it writes and where.
        const QString folder = QDir::toNativeSeparators(m_services.settings->stringValue(SyncManager::folderPathKey()));
        QPointer<SyncSettingsView> self(this);
        QMessageBox *box = confirm(
            tr("Keep a Full Backup in the Sync Folder?"),
            tr("Full Backup writes a complete copy of this library - every item with its saved pages - into the sync "
               "folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that "
               "maintains the copy.")
                .arg(folder),
            tr("Start Full Backup"), false, [self] {
                if (self)
                    self->applySyncMode(QStringLiteral("backup"));
            });
        // Cancelled, the switch shows the mode that stays.
        connect(box, &QMessageBox::finished, this, &SyncSettingsView::scheduleRebuild);
        return;
    }
    applySyncMode(mode);
}

// Stores the mode without asking, so a caller must have the user's consent for "backup". Writing
// "transfer" ends after the rebuild is queued: it starts no cycle and leaves an existing backup
// alone.
void SyncSettingsView::applySyncMode(const QString &mode)
{
    m_services.settings->setValue(modeKey, mode);
    m_services.settings->sync();
    scheduleRebuild();
    if (mode != QLatin1String("backup"))
        return;
    // Makes the next pass a full one where a mirror can be had; the cycle is asked for either way.
    m_manager.requestFullMirrorPass();
    m_manager.scheduleCycle(1);
}

// Shows a question without blocking and returns while it is still open; onConfirm runs later, and
// only for the action button. The view keeps at most one such question. Callers capture guarded
// pointers in onConfirm because they may start further asynchronous work from it.
QMessageBox *SyncSettingsView::confirm(const QString &title, const QString &message, const QString &action,
                                       bool destructive, std::function<void()> onConfirm)
{
    // Closing ends the earlier question as unconfirmed: its finished signal comes with a button
    // other than the action button, so its onConfirm does not run.
    if (m_dialog)
        m_dialog->close();
    auto *box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, this);
    // The box deletes itself after closing, so a caller must not keep the returned pointer beyond
    // the finished signal.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Messages carry folder paths and names given by other devices; as plain text, markup in them
    // is shown and not interpreted.
    box->setTextFormat(Qt::PlainText);
    QPushButton *confirmButton = box->addButton(action, destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    // Compares the clicked button because the result code of a box with custom buttons is not
    // meaningful. Cancel, Escape and closing the window all fail the comparison and do nothing.
    connect(box, &QMessageBox::finished, this, [box, confirmButton, onConfirm = std::move(onConfirm)] {
        if (box->clickedButton() == confirmButton)
            onConfirm();
    });
    m_dialog = box;
    // open() returns at once, unlike exec(). That lets setSyncMode() connect to the finished
    // signal of the returned box before the user can answer.
    box->open();
    return box;
}

// Three steps, each started by the answer to the one before: count the items in the backup, ask
// the user with that count, then restore. The view may be destroyed between any two of them, so
// each callback tests the guarded pointer before it touches a member.
void SyncSettingsView::requestRestore()
{
    QPointer<SyncSettingsView> self(this);
    m_manager.peekCloudBackupItemCount([self](std::optional<qint64> count) {
        if (!self)
            return;
        // The question describes the backup as it was when the button was pressed.
        self->m_restoreItemCount = count;
        // None and zero differ here: a readable manifest with 0 items still gives the sentence
        // with the count, and only a missing count gives the text about the manifest.
        const QString message = count
            ? tr("The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.", nullptr, int(*count))
            : tr("The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.");
        self->confirm(tr("Restore from Backup in the Sync Folder?"), message, tr("Restore"), false, [self] {
            if (!self)
                return;
            // Clears the outcome of an earlier restore or deletion first, so that it is not taken
            // for the result of this run.
            self->m_backupFlowMessage.reset();
            self->scheduleRebuild();
            self->m_manager.restoreFromCloudBackup([self](std::optional<QString> result) {
                if (!self)
                    return;
                // The manager's text is shown as it comes, whether it tells of success or failure;
                // none means that no restore could run.
                self->m_backupFlowMessage = result.value_or(tr("Restore is not available right now."));
                self->scheduleRebuild();
            });
        });
    });
}

// Asks first and deletes only on confirmation. The outcome goes to the same message line that
// requestRestore() uses, so the newer of the two replaces the older.
void SyncSettingsView::requestDeleteBackup()
{
    QPointer<SyncSettingsView> self(this);
    confirm(tr("Delete Backup in the Sync Folder?"),
            tr("Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps "
               "working in transfer mode."),
            tr("Delete"), true, [self] {
                if (!self)
                    return;
                self->m_backupFlowMessage.reset();
                self->scheduleRebuild();
                self->m_manager.deleteCloudBackup([self](std::optional<QString> failure) {
                    if (!self)
                        return;
                    // The optional has the opposite sense to the one of a restore: here a value is
                    // the failure's text and none means success.
                    self->m_backupFlowMessage = failure.value_or(tr("The backup in the sync folder was deleted."));
                    self->scheduleRebuild();
                });
            });
}

// Shared by the maintenance row and the offer after repeated failures, so both ask the same
// question. No outcome is collected here: progress shows through the manager's isErasing state,
// whose change signal rebuilds the pane.
void SyncSettingsView::requestErase()
{
    QPointer<SyncSettingsView> self(this);
    confirm(tr("Erase Sync Data?"),
            tr("Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. "
               "Other devices pause syncing until you reconnect them there. The library on this device is kept and "
               "becomes the new baseline."),
            tr("Erase"), true, [self] {
                if (self)
                    self->m_manager.eraseSyncData();
            });
}

void SyncSettingsView::requestRemoveDevice(const SyncDevice &device)
{
    m_removalCandidate = device;
    QPointer<SyncSettingsView> self(this);
    // The dialog outlives this call, so the callback keeps its own copy of the ID and does not
    // depend on the reference passed in.
    const QString deviceID = device.deviceID;
    confirm(tr("Remove Device?"),
            tr("Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is "
               "still syncing re-registers automatically.")
                .arg(device.name),
            tr("Remove"), true, [self, deviceID] {
                // The engine is tested when the user confirms, not when the question opens,
                // because sync may have been switched off in between.
                if (self && self->m_manager.engine())
                    self->m_manager.removeDevice(deviceID);
            });
}

// Only starts the run. The view learns of it through isSeedingChanged, and statusText() then says
// that the library is being offered.
void SyncSettingsView::uploadExistingItems()
{
    m_manager.runSeedTask(true);
}

// Used by the row about stale devices, which depends on the device list and not only on the sync
// itself. The list is asked for right away, without waiting for the cycle; the end of a successful
// sync asks again through lastSyncAtChanged.
void SyncSettingsView::syncNowAndRefreshDevices()
{
    m_manager.syncNow();
    refreshDevices();
}

// ---- Building ----

void SyncSettingsView::scheduleRebuild()
{
    // Requests that arrive before the timer fires join the one already waiting. If five manager
    // signals come in one go, the rows are built once, from the state after the last of them.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before anything else, or the retry below would return at once and no later
        // change could queue a rebuild. A signal sent during rebuild() itself also gets its own
        // new pass this way.
        m_rebuildQueued = false;
        // A row still handling its click (a picker open over it) must outlive that.
        if (m_actionDepth > 0) {
            // Tries again on the next turn of the event loop, and repeats that until the last
            // ActionScope has ended, so the request is delayed and never lost.
            scheduleRebuild();
            return;
        }
        rebuild();
    });
}

// Throws all sections away and builds them anew from the manager, the settings and the view's few
// stored messages. No widget state survives except the scroll position and the export controls, so
// anything a row must remember has to live in a member. Calling this directly from a row's handler
// would delete that row; handlers use scheduleRebuild().
void SyncSettingsView::rebuild()
{
    // Read before the rows go, as the emptied pane would lose the position.
    const int scroll = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    // The export controls run their own export: they move to the new card instead of starting over.
    if (m_localBackup)
        m_localBackup->setParent(this);
    clearSections();
    // The group is a child of the mode picker, which goes with its section. With sync off no new
    // one is built, so the pointer must not keep the old address.
    m_modeGroup = nullptr;
    // Read once, so that the mode and maintenance sections appear or stay away together.
    const bool enabled = m_manager.isEnabled();
    synchronizationSection();
    if (m_manager.remoteEraseDetected())
        erasedBanner();
    // What switching sync on adds comes below the status and its Sync Now,
    // never above them: the next click lands where the user aimed it.
    statusSection();
    if (enabled)
        modeSection();
    localBackupSection();
    if (!m_manager.problems().isEmpty())
        problemsSection();
    devicesSection();
    if (enabled)
        maintenanceSection();
    // A position beyond the end of a pane that became shorter is limited to the new range by the
    // scroll bar.
    if (verticalScrollBar())
        verticalScrollBar()->setValue(scroll);
}

// The card with the sync switch and the folder. It is built whether sync is on or off, since it is
// the way to switch it on, and it shows the stored settings and not the state of the running
// manager.
QWidget *SyncSettingsView::synchronizationSection()
{
    auto *card = new CaptureOptionsCard;
    auto *toggle = new CaptureOptionRow({QStringLiteral("arrow.triangle.2.circlepath.icloud"), blue,
                                         tr("Sync through a shared folder"),
                                         tr("Keeps your library in sync across computers through a folder that your "
                                            "own sync tool keeps in step."),
                                         {}},
                                        card);
    toggle->setObjectName(QStringLiteral("syncSwitch"));
    // Follows the stored choice, so the switch shows "on" even while no library is open and the
    // manager is not enabled. It is set before the signal is connected, so that filling in the
    // state cannot reach setSyncOn().
    toggle->setOn(m_services.settings->stringValue(providerKey) == QLatin1String("icloud"));
    connect(toggle, &CaptureOptionRow::toggled, this, &SyncSettingsView::setSyncOn);
    card->addRow(toggle);

    const QString folder = m_services.settings->stringValue(SyncManager::folderPathKey());
    auto *choose = new QPushButton(tr("Choose…"));
    choose->setObjectName(QStringLiteral("chooseSyncFolder"));
    // The result is dropped on purpose: for this button the rebuild that chooseSyncFolder() queues
    // shows the new path or the refusal.
    connect(choose, &QPushButton::clicked, this, [this] { chooseSyncFolder(); });
    auto *folderRow = new CaptureOptionControlRow(
        {QStringLiteral("folder"), gray, tr("Sync Folder"),
         folder.isEmpty() ? tr("No folder chosen") : QDir::toNativeSeparators(folder), {}},
        choose, card);
    folderRow->setObjectName(QStringLiteral("syncFolderRow"));
    card->addRow(folderRow);
    // The refusal is kept in a member because it has to survive rebuilds; it stays until a folder
    // is accepted.
    if (m_folderMessage) {
        auto *message = caption(*m_folderMessage, false, card, QStringLiteral("folderMessage"));
        setTextColour(message->label(), red);
        card->addAttached(message);
    }
    return addSection(tr("Synchronization"), card);
}

// A card without a section title, placed between the switch and the status. It keeps no state of
// its own: when the manager withdraws the detected erasure, its signal rebuilds the pane and the
// card is not added again.
QWidget *SyncSettingsView::erasedBanner()
{
    auto *card = new CaptureOptionsCard;
    card->setObjectName(QStringLiteral("erasedBanner"));
    auto *reconnect = new QPushButton(tr("Reconnect"));
    reconnect->setObjectName(QStringLiteral("reconnect"));
    connect(reconnect, &QPushButton::clicked, this, [this] { m_manager.reconnect(); });
    card->addRow(new CaptureOptionControlRow({QStringLiteral("exclamationmark.icloud.fill"), orange,
                                              tr("Sync data was erased in the sync folder"),
                                              tr("Another device erased the sync data. Syncing is paused on this device."),
                                              {}},
                                             reconnect, card));
    card->addAttached(caption(tr("Reconnecting merges this device's library with the new sync data. To start this "
                                 "device empty instead, reset or clean up its library first."),
                              false, card));
    addWidget(card);
    return card;
}

// Built only while sync is on. Its rows depend on the chosen mode and on the manager's mirror
// state, so a change of either comes in through a rebuild and no row is updated in place.
QWidget *SyncSettingsView::modeSection()
{
    const QString mode = syncMode();
    auto *card = new CaptureOptionsCard;

    auto *picker = new QWidget;
    picker->setObjectName(QStringLiteral("modePicker"));
    auto *pickerLayout = new QHBoxLayout(picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->setSpacing(0);
    // Exclusive, so a click moves the mark to the new segment before setSyncMode() has decided
    // anything. That is why a cancelled question must be followed by a rebuild, which marks the
    // stored mode again.
    m_modeGroup = new QButtonGroup(picker);
    m_modeGroup->setExclusive(true);
    for (const auto &[value, label] : {std::pair{QStringLiteral("transfer"), tr("Transfer")},
                                       std::pair{QStringLiteral("backup"), tr("Full Backup")}}) {
        auto *segment = new QPushButton(label, picker);
        segment->setObjectName(QStringLiteral("mode-") + value);
        segment->setCheckable(true);
        segment->setChecked(mode == value);
        segment->setAccessibleName(tr("Mode: %1").arg(label));
        m_modeGroup->addButton(segment);
        pickerLayout->addWidget(segment);
        // Connected to clicked and not toggled: only the user's click counts, not setChecked()
        // above nor the other segment losing its mark. The value is captured as a copy because the
        // list it comes from ends with the loop.
        connect(segment, &QPushButton::clicked, this, [this, value] { setSyncMode(value); });
    }
    card->addRow(new CaptureOptionControlRow({QStringLiteral("internaldrive.fill"), purple, tr("Sync Mode"), {}, {}},
                                             picker, card));

    // Running mirror work hides the date of the last finished one, so "up to date" never stands
    // beside an activity. Before the first mirror neither line appears.
    if (!m_manager.mirrorActivityText().isEmpty()) {
        card->addAttached(caption(m_manager.mirrorActivityText(), true, card, QStringLiteral("mirrorActivity")));
    } else if (m_manager.lastMirrorAt().isValid()) {
        auto *upToDate = new CaptureOptionValueRow(QStringLiteral("checkmark.icloud.fill"), green, tr("Backup up to date"),
                                                   dateTimeText(m_manager.lastMirrorAt()), card);
        upToDate->setObjectName(QStringLiteral("backupUpToDate"));
        card->addRow(upToDate);
    }

    // An empty map means that no other device stands in the way. A blocker matters only in backup
    // mode, as in transfer mode this device does not try to maintain the copy.
    const QVariantMap blocker = m_manager.backupBlockedByDevice();
    if (mode == QLatin1String("backup") && !blocker.isEmpty()) {
        const QString name = blocker.value(QStringLiteral("name")).toString();
        auto *blocked = new CaptureOptionValueRow(QStringLiteral("exclamationmark.icloud.fill"), orange,
                                                  tr("Backup is maintained by another device"),
                                                  name.isEmpty() ? blocker.value(QStringLiteral("deviceID")).toString() : name,
                                                  card);
        blocked->setObjectName(QStringLiteral("backupBlocked"));
        card->addRow(blocked);
        auto *takeover = new CaptureOptionButtonRow({QStringLiteral("icloud.and.arrow.up.fill"), orange,
                                                     tr("Use This Device for Backups"),
                                                     tr("The other device pauses; this device re-uploads the full backup"),
                                                     {}},
                                                    card);
        takeover->setObjectName(QStringLiteral("takeOverBackup"));
        // Takes effect without a further question, unlike restoring and deleting below.
        connect(takeover, &CaptureOptionButtonRow::activated, this, [this] { m_manager.claimBackupWriter(); });
        card->addAttached(takeover);
    }

    auto *restore = new CaptureOptionButtonRow({QStringLiteral("icloud.and.arrow.down"), cyan, tr("Restore from Backup in the Sync Folder…"),
                                                tr("Missing items are restored; newer local versions are kept"), {}},
                                               card);
    restore->setObjectName(QStringLiteral("restoreBackup"));
    // The row is there in both modes, since a backup may remain from earlier or come from another
    // device. It is blocked while a sync or restore runs; the signals for both states rebuild the
    // pane and free it again.
    restore->setEnabled(!m_manager.isRestoring() && !m_manager.isSyncing());
    connect(restore, &CaptureOptionButtonRow::activated, this, &SyncSettingsView::requestRestore);
    card->addRow(restore);

    // Deleting is offered only in transfer mode. In backup mode the copy is meant to be kept up,
    // so the user first has to change the mode.
    if (mode == QLatin1String("transfer")) {
        auto *remove = new CaptureOptionButtonRow({QStringLiteral("trash.fill"), red, tr("Delete Backup in the Sync Folder…"),
                                                   tr("Removes the full library copy from the sync folder"), {}},
                                                  card);
        remove->setObjectName(QStringLiteral("deleteBackup"));
        connect(remove, &CaptureOptionButtonRow::activated, this, &SyncSettingsView::requestDeleteBackup);
        card->addRow(remove);
    }
    // Holds the outcome of the last restore or deletion. It survives rebuilds and goes when the
    // next one is confirmed, not when its question is merely opened.
    if (m_backupFlowMessage) {
        auto *message = caption(*m_backupFlowMessage, false, card, QStringLiteral("backupFlowMessage"));
        message->label()->setTextInteractionFlags(Qt::TextSelectableByMouse);
        card->addAttached(message);
    }

    const QString footnote = mode == QLatin1String("backup")
        ? tr("The sync folder additionally keeps a complete copy of your library, so a new device can restore everything "
             "on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.")
        : tr("The sync folder holds only temporary transfer data that clears itself once every device has synced. An "
             "existing backup in the sync folder stays until you delete it.");
    return addSection(tr("Mode"), card, footnote);
}

// Built in every state, also with sync off, where it says so and its actions are disabled. Rows
// for errors, stale devices, repeated failure and pending changes are added only when their
// condition holds, always below the header.
QWidget *SyncSettingsView::statusSection()
{
    const bool enabled = m_manager.isEnabled();
    auto *card = new CaptureOptionsCard;

    QHBoxLayout *headerLayout = nullptr;
    QWidget *header = horizontalRow(card, headerLayout);
    header->setObjectName(QStringLiteral("statusHeader"));
    headerLayout->addWidget(new CaptureOptionIconTile(QStringLiteral("arrow.triangle.2.circlepath"), statusColor(), header));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *status = plainLabel(statusText(), header);
    status->setObjectName(QStringLiteral("statusText"));
    status->setFont(RowFonts::subheadline(this, true));
    texts->addWidget(status);
    if (m_manager.lastSyncAt().isValid()) {
        auto *last = plainLabel(tr("Last sync %1").arg(dateTimeText(m_manager.lastSyncAt())), header);
        last->setObjectName(QStringLiteral("lastSync"));
        RowFonts::makeCaption(last);
        texts->addWidget(last);
    }
    headerLayout->addLayout(texts, 1);
    headerLayout->addSpacing(8);
    auto *syncNow = new QPushButton(CaptureOptionIconTile::symbolIcon(QStringLiteral("arrow.triangle.2.circlepath")),
                                    m_manager.displayBusy() ? tr("Syncing…") : tr("Sync Now"), header);
    syncNow->setObjectName(QStringLiteral("syncNow"));
    // The button stays visible while sync is off or busy, only disabled, so the header keeps its
    // shape. Its text switches on the same busy state.
    syncNow->setEnabled(enabled && !m_manager.displayBusy());
    connect(syncNow, &QPushButton::clicked, this, [this] { m_manager.syncNow(); });
    // Level with the status line: a "Last sync" line coming below it leaves the button where it was.
    headerLayout->addWidget(syncNow, 0, Qt::AlignTop);
    card->addRow(header);

    if (enabled && !m_manager.activityText().isEmpty())
        card->addAttached(caption(m_manager.activityText(), true, card, QStringLiteral("activity")));
    // Preparing takes the place of the error line, in the same order as statusColor(), so the
    // header's colour and the text below it agree.
    if (m_manager.isPreparingCloud()) {
        card->addAttached(caption(tr("The sync folder is being prepared on this device — the first sync starts "
                                     "automatically."),
                                  true, card, QStringLiteral("preparing")));
    } else if (!m_manager.lastError().isEmpty()) {
        auto *error = caption(m_manager.lastError(), false, card, QStringLiteral("lastError"));
        // Lets the user mark and copy the error text.
        error->label()->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setTextColour(error->label(), red);
        card->addAttached(error);
    }

    const QList<SyncDevice> stale = staleDevices();
    // Held back while the folder is being prepared, as syncing on demand is not what the user
    // should be sent to then.
    if (enabled && !m_manager.isPreparingCloud() && !stale.isEmpty()) {
        auto *syncStale = new QPushButton(tr("Sync Now"));
        syncStale->setObjectName(QStringLiteral("syncNowStale"));
        connect(syncStale, &QPushButton::clicked, this, &SyncSettingsView::syncNowAndRefreshDevices);
        // One stale device is called by its name; from two on only the number is given, so three
        // devices give the sentence with 3.
        const QString title = stale.size() == 1 ? tr("“%1” hasn't synced in a while").arg(stale.first().name)
                                                : tr("%n devices haven't synced in a while", nullptr, int(stale.size()));
        auto *row = new CaptureOptionControlRow({QStringLiteral("exclamationmark.icloud.fill"), orange, title,
                                                 tr("Changes can't reach it until the app runs there — and journal "
                                                    "cleanup stays paused."),
                                                 {}},
                                                syncStale, card);
        row->setObjectName(QStringLiteral("staleDevices"));
        card->addRow(row);
    }
    if (showsPersistentFailure()) {
        // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
        auto *erase = new QPushButton(tr("Erase && Restart…"));
        erase->setObjectName(QStringLiteral("eraseAndRestart"));
        connect(erase, &QPushButton::clicked, this, &SyncSettingsView::requestErase);
        auto *row = new CaptureOptionControlRow({QStringLiteral("arrow.counterclockwise.icloud.fill"), orange,
                                                 tr("Sync keeps failing"),
                                                 tr("If the error persists, erasing the sync data usually resolves it. "
                                                    "Other devices then ask once to reconnect."),
                                                 {}},
                                                erase, card);
        row->setObjectName(QStringLiteral("persistentFailure"));
        card->addRow(row);
    }
    // A count of 0 gives no row at all instead of a row that says 0.
    if (m_manager.pendingOpsCount() >= 1) {
        auto *pending = new CaptureOptionValueRow(QStringLiteral("tray.full.fill"), orange, tr("Pending Changes"),
                                                  QLocale().toString(m_manager.pendingOpsCount()), card);
        pending->setObjectName(QStringLiteral("pendingChanges"));
        card->addRow(pending);
    }
    auto *upload = new CaptureOptionButtonRow({QStringLiteral("square.and.arrow.up.on.square"), indigo,
                                               tr("Upload Existing Items"),
                                               tr("Re-offers the whole library - normally automatic when a new device joins"),
                                               {}},
                                              card);
    upload->setObjectName(QStringLiteral("uploadExistingItems"));
    // Offering the library needs running sync, so the row is only shown as disabled while it is
    // off.
    upload->setEnabled(enabled);
    connect(upload, &CaptureOptionButtonRow::activated, this, &SyncSettingsView::uploadExistingItems);
    card->addRow(upload);
    return addSection(tr("Status"), card);
}

// Holds the export controls, the one widget that lives through rebuilds. rebuild() takes them out
// to the view before it clears the sections, and this method puts them into the new card.
QWidget *SyncSettingsView::localBackupSection()
{
    auto *card = new CaptureOptionsCard;
    // Asks for the controls only while there are none; a second set would lose an export that is
    // running in the first. If the service returns null, the note is shown and the next rebuild
    // asks again.
    if (!m_localBackup && m_services.localBackupControls)
        m_localBackup = m_services.localBackupControls(card);
    if (m_localBackup) {
        card->addRow(m_localBackup);
        // Changing a widget's parent hides it, so the reused controls would stay invisible in the
        // new card without this.
        m_localBackup->show();
    } else {
        QHBoxLayout *layout = nullptr;
        QWidget *slot = horizontalRow(card, layout);
        slot->setObjectName(QStringLiteral("localBackupSlot"));
        auto *note = plainLabel(tr("Exporting the library to a backup file is not available in this version."), slot);
        note->setWordWrap(true);
        RowFonts::makeCaption(note);
        layout->addWidget(note, 1);
        card->addRow(slot);
    }
    return addSection(tr("Local Backup"), card);
}

// Called only when there is at least one problem. It lists the first few and sums up the rest, so
// a long list cannot push the sections below out of reach.
QWidget *SyncSettingsView::problemsSection()
{
    const QStringList problems = m_manager.problems();
    auto *card = new CaptureOptionsCard;
    QHBoxLayout *headerLayout = nullptr;
    QWidget *header = horizontalRow(card, headerLayout);
    headerLayout->addWidget(new CaptureOptionIconTile(QStringLiteral("exclamationmark.triangle.fill"), orange, header));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *title = new QLabel(tr("Could not be applied yet"), header);
    title->setFont(RowFonts::subheadline(this, true));
    auto *subtitle = new QLabel(tr("Retried automatically - other changes are never blocked"), header);
    RowFonts::makeCaption(subtitle);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    headerLayout->addLayout(texts, 1);
    card->addRow(header);

    auto *list = new QWidget(card);
    list->setObjectName(QStringLiteral("problemList"));
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(52, 0, 12, 10);
    listLayout->setSpacing(6);
    QFont mono = RowFonts::caption(this);
    // The style hint lets the font system choose another fixed-width font where no family of that
    // name is found.
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(QStringLiteral("monospace"));
    // Both sides are brought to int, as the list's size has a wider type. The smaller one wins, so
    // a short list is not read past its end.
    for (int i = 0; i < std::min<int>(problemsShown, int(problems.size())); ++i) {
        auto *line = plainLabel(problems[i], list, true);
        line->setObjectName(QStringLiteral("problem"));
        line->setFont(mono);
        line->setWordWrap(true);
        // Room for two wrapped lines and 2 pixels more: a line spacing of 15 gives 32. Longer
        // problems are cut off there.
        line->setMaximumHeight(QFontMetrics(mono).lineSpacing() * 2 + 2);
        setTextColour(line, orange);
        listLayout->addWidget(line);
    }
    // Only the problems not listed are counted: with a limit of 5, 8 problems give five lines and
    // "3 more".
    if (problems.size() > problemsShown) {
        auto *more = plainLabel(tr("…and %1 more - most are payloads still in transit and resolve on the next sync.")
                                    .arg(problems.size() - problemsShown),
                                list);
        more->setObjectName(QStringLiteral("moreProblems"));
        more->setWordWrap(true);
        RowFonts::makeCaption(more);
        listLayout->addWidget(more);
    }
    card->addAttached(list);
    return addSection(tr("Sync Problems"), card);
}

// Stands in for the device list while there is none to show, with this computer's host name and
// identity.
QWidget *SyncSettingsView::placeholderDeviceRow(QWidget *parent)
{
    QHBoxLayout *layout = nullptr;
    QWidget *row = horizontalRow(parent, layout);
    row->setObjectName(QStringLiteral("thisComputer"));
    layout->addWidget(new CaptureOptionIconTile(QStringLiteral("desktopcomputer"), gray, row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    // A missing service and an empty host name are treated alike, so the row always has a title.
    QString host = m_services.hostName ? m_services.hostName() : QString();
    if (host.isEmpty())
        host = QStringLiteral("Linux");
    auto *name = plainLabel(host, row);
    name->setFont(RowFonts::subheadline(this, true));
    // The fallback text shows both before the lookup has answered and when it found no identity.
    // An answer that differs rebuilds the pane and replaces it.
    auto *identity = plainLabel(m_identity.value_or(tr("Not available (device locked?)")), row, true);
    identity->setObjectName(QStringLiteral("identity"));
    RowFonts::makeCaption(identity);
    identity->setFont(RowFonts::monospacedDigits(RowFonts::caption(this)));
    texts->addWidget(name);
    texts->addWidget(identity);
    layout->addLayout(texts, 1);
    return row;
}

// One registered device with its name, its last sign of life, a warning after long silence and,
// for other devices, the remove button. The whole list comes along only to find out whether the
// name is unique.
QWidget *SyncSettingsView::deviceRow(const SyncDevice &device, const QList<SyncDevice> &all, QWidget *parent)
{
    const bool own = isOwnDevice(device);
    QHBoxLayout *layout = nullptr;
    QWidget *row = horizontalRow(parent, layout);
    row->setObjectName(QStringLiteral("device-") + device.deviceID);
    auto *tile = new CaptureOptionIconTile(platformIcon(device.platform), gray, row);
    tile->setObjectName(QStringLiteral("platformIcon"));
    layout->addWidget(tile);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    auto *name = plainLabel(device.name, row, true);
    name->setObjectName(QStringLiteral("deviceName"));
    name->setFont(RowFonts::subheadline(this, true));
    nameLine->addWidget(name);
    // The device finds itself in the list too, so 1 means a unique name and only more than 1 calls
    // for telling them apart.
    const auto sameName = std::count_if(all.begin(), all.end(), [&](const SyncDevice &d) { return d.name == device.name; });
    if (sameName > 1) {
        // The first eight characters of the ID, added to every device that shares the name, so two
        // computers called "laptop" can be distinguished.
        auto *shortID = plainLabel(device.deviceID.left(8), row);
        shortID->setObjectName(QStringLiteral("shortID"));
        RowFonts::makeCaption(shortID);
        shortID->setFont(RowFonts::monospacedDigits(RowFonts::caption2(this)));
        nameLine->addWidget(shortID);
    }
    if (own) {
        auto *badge = new QLabel(tr("This Device"), row);
        badge->setObjectName(QStringLiteral("thisDeviceBadge"));
        badge->setFont(RowFonts::caption2(this));
        QColor accent = palette().color(QPalette::Highlight);
        // A faint tint of the highlight colour. The name is written with its alpha part below; a
        // plain colour name would drop it and give a solid badge.
        accent.setAlphaF(0.15);
        badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 7px; padding: 1px 6px; }")
                                 .arg(accent.name(QColor::HexArgb)));
        nameLine->addWidget(badge);
    }
    nameLine->addStretch();
    texts->addLayout(nameLine);

    // One reading serves both the "Last seen" text and the warning, so the two cannot disagree.
    const QDateTime current = now();
    auto *seen = plainLabel(tr("Last seen %1").arg(RelativeDateText::describe(device.lastSeenAt, current)), row);
    seen->setObjectName(QStringLiteral("lastSeen"));
    RowFonts::makeCaption(seen);
    texts->addWidget(seen);

    const qint64 silence = device.lastSeenAt.secsTo(current);
    // The same limit as in staleDevices(), so a device warned about here is also counted in the
    // status card while that row is shown. Exactly at the limit there is no warning yet.
    if (!own && silence > staleAfterSeconds) {
        // The second limit replaces the milder warning instead of adding another: colour, object
        // name and text all follow from this one flag.
        const bool holdingBack = silence > holdingBackAfterSeconds;
        auto *warning = new QWidget(row);
        warning->setObjectName(holdingBack ? QStringLiteral("holdingBack") : QStringLiteral("notSyncedRecently"));
        auto *warningLayout = new QHBoxLayout(warning);
        warningLayout->setContentsMargins(0, 0, 0, 0);
        warningLayout->setSpacing(4);
        const QColor colour = holdingBack ? red : orange;
        auto *icon = new QLabel(warning);
        // The symbol is drawn for the pixel ratio of the screen, so it stays sharp on scaled
        // displays.
        icon->setPixmap(CaptureOptionIconTile::tintedSymbol(QStringLiteral("exclamationmark.triangle.fill"), colour, 11,
                                                            devicePixelRatioF()));
        warningLayout->addWidget(icon, 0, Qt::AlignTop);
        auto *text = plainLabel(holdingBack ? tr("This device is holding back sync cleanup - every change since its last "
                                                 "sync stays in the sync folder until it syncs again or is removed.")
                                            : tr("Not synced recently - journal cleanup is paused until this device syncs "
                                                 "or is removed."),
                                warning);
        text->setObjectName(QStringLiteral("staleText"));
        text->setWordWrap(true);
        text->setFont(RowFonts::caption(this));
        setTextColour(text, colour);
        warningLayout->addWidget(text, 1);
        texts->addWidget(warning);
    }
    layout->addLayout(texts, 1);

    // This device gets no remove button, as it would register itself again by syncing.
    if (!own) {
        auto *remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("removeDevice"));
        remove->setAutoRaise(true);
        remove->setIcon(CaptureOptionIconTile::symbolIcon(QStringLiteral("trash")));
        remove->setToolTip(tr("Remove this device from the sync registry"));
        remove->setAccessibleName(tr("Remove this device from the sync registry"));
        // The device is captured as a copy, because the list the reference points into ends with
        // devicesSection() while the button stays.
        connect(remove, &QToolButton::clicked, this, [this, device] { requestRemoveDevice(device); });
        layout->addWidget(remove);
    }
    return row;
}

QWidget *SyncSettingsView::devicesSection()
{
    const QList<SyncDevice> devices = m_manager.registeredDevices();
    // Both are needed: the manager may still hold a list after sync was switched off, and an
    // enabled manager may not have read the registry yet.
    const bool listed = m_manager.isEnabled() && !devices.isEmpty();
    auto *card = new CaptureOptionsCard;
    card->setObjectName(QStringLiteral("devicesCard"));
    if (listed) {
        for (const SyncDevice &device : devices)
            card->addRow(deviceRow(device, devices, card));
    } else {
        card->addRow(placeholderDeviceRow(card));
    }
    const QString footnote = listed
        ? tr("Remove only devices that no longer exist - a device that is still syncing re-registers automatically.")
        : tr("Each device syncs under its own identity. The device list appears once sync is active.");
    return addSection(tr("Devices"), card, footnote);
}

// The last section, built only while sync is on. Its single action goes through requestErase(), so
// nothing is deleted without confirmation.
QWidget *SyncSettingsView::maintenanceSection()
{
    auto *card = new CaptureOptionsCard;
    auto *erase = new CaptureOptionButtonRow({QStringLiteral("xmark.icloud.fill"), red, tr("Erase Sync Data…"),
                                              tr("Deletes the sync journal, device registry and backup in the sync folder"), {}},
                                             card);
    erase->setObjectName(QStringLiteral("eraseSyncData"));
    // Blocks a second erase during the first. The row is not freed by this method but by the
    // rebuild that follows isErasingChanged, which also removes the progress line below.
    erase->setEnabled(!m_manager.isErasing());
    connect(erase, &CaptureOptionButtonRow::activated, this, &SyncSettingsView::requestErase);
    card->addRow(erase);
    if (m_manager.isErasing())
        card->addAttached(caption(tr("Erasing sync data…"), true, card, QStringLiteral("erasing")));
    return addSection(tr("Maintenance"), card,
                      tr("The clean restart: removes everything the app stored in the sync folder for syncing. Your "
                         "devices keep their local libraries; this device continues syncing and re-offers its library "
                         "as the new baseline."));
}
