// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FolderTestSupport.h"

#include "Pellorin/library/disk/ItemMeta.h"

#include "platform/core/NotificationCenter.h"

#include <QDir>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// The recorder turns each call into one line of text and RefreshLog does the same for
// notifications, so tests can compare plain string lists. The other helpers build and print folder
// trees, take away root's right to read locked folders for a while, and collect what a piece of
// code prints.
void FolderRecordingRecorder::recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &, bool)
{
    records.append(QStringLiteral("upsert ") + meta.uuid);
}

void FolderRecordingRecorder::recordItemDeletion(const QString &uuid)
{
    records.append(QStringLiteral("delete ") + uuid);
}

void FolderRecordingRecorder::recordFolder(const QString &path, bool, const std::function<bool(const QString &)> &)
{
    records.append(QStringLiteral("folder ") + path);
}

void FolderRecordingRecorder::recordFolderDeletion(const QString &path)
{
    records.append(QStringLiteral("folder-delete ") + path);
}

QStringList FolderRecordingRecorder::folderRecords() const
{
    QStringList folders;
    for (const QString &record : records) {
        // The prefix also matches "folder-delete", so deletions are kept.
        if (record.startsWith(QStringLiteral("folder")))
            folders.append(record);
    }
    return folders;
}

RefreshLog::RefreshLog()
{
    for (const char *name : {"RefreshArchivFolders", "RefreshItemList"}) {
        const QString text = QString::fromLatin1(name);
        NotificationCenter::shared().observe(text, this, [this, text](const QVariantMap &) { posted.append(text); });
    }
}

QStringList outline(const QList<ArchivFolder> &folders, int level)
{
    QStringList lines;
    for (const ArchivFolder &folder : folders) {
        lines.append(QString(level * 2, QLatin1Char(' ')) + folder.name
                     + (folder.isCrawlFolder ? QStringLiteral("*") : QString()));
        lines.append(outline(folder.children, level + 1));
    }
    return lines;
}

void makeFolder(const QString &base, const QString &relative)
{
    // A failed assertion ends only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(QDir(base).mkpath(relative)) << qPrintable(relative);
}

WithoutPermissionOverride::WithoutPermissionOverride()
{
    // Without root there is taken to be no override to drop. m_changed stays false, so the
    // destructor leaves the thread alone.
    if (::geteuid() != 0) {
        m_active = true;
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    // Only the effective bits change. The permitted ones stay, which is what lets the destructor
    // raise the capabilities again.
    m_saved[0] = data[0].effective;
    m_saved[1] = data[1].effective;
    // Both capabilities have numbers below 32, so their bits are in the first data element.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    // Only this thread: the capability calls act on the calling thread alone.
    m_changed = ::syscall(SYS_capset, &header, data) == 0;
    m_active = m_changed;
}

WithoutPermissionOverride::~WithoutPermissionOverride()
{
    if (!m_changed)
        return;
    // The current sets are read again so that only the effective bits are replaced. This must run
    // on the thread that ran the constructor.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ::syscall(SYS_capget, &header, data);
    data[0].effective = m_saved[0];
    data[1].effective = m_saved[1];
    ::syscall(SYS_capset, &header, data);
}

QString capturedStdout(const std::function<void()> &action)
{
    // Only one capture can be open at a time, so the action must not call capturedStdout itself.
    testing::internal::CaptureStdout();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}
