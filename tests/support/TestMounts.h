// SPDX-License-Identifier: AGPL-3.0-or-later
// Mounts a test makes to put a library on a drive that is read-only or small:
// each is undone when the object ends, also when the test fails on the way.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include <sys/mount.h>
#include <unistd.h>

// `folder` made read-only in place: a read-only bind mount over itself, which
// binds the superuser too (file permissions do not). Not mounted where the
// test may not mount (then `mounted()` is false and the test skips); for a
// run that is not the superuser's, the write permissions of it and every
// folder below are taken away instead, which binds such a run the same way.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            // Every folder below, as a read-only mount binds them all.
            QStringList folders{folder};
            QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                folders.append(it.next());
            m_chmodded = true;
            for (const QString &path : std::as_const(folders)) {
                const QFile::Permissions permissions = QFile::permissions(path);
                m_permissions.append({path, permissions});
                m_chmodded = QFile::setPermissions(path, permissions & ~(QFile::WriteOwner | QFile::WriteUser
                                                                         | QFile::WriteGroup | QFile::WriteOther))
                    && m_chmodded;
            }
            return;
        }
        if (::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        m_bound = true;
        m_readOnly = ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_bound)
            ::umount2(m_folder.constData(), MNT_DETACH);
        for (const auto &[path, permissions] : std::as_const(m_permissions))
            QFile::setPermissions(path, permissions);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool mounted() const { return m_readOnly || m_chmodded; }

private:
    QByteArray m_folder;
    bool m_bound = false;
    bool m_readOnly = false;
    bool m_chmodded = false;
    QList<std::pair<QString, QFile::Permissions>> m_permissions;
};

// A tmpfs of `bytes` at `folder` (which must exist): a drive that fills.
class SmallDrive
{
public:
    SmallDrive(const QString &folder, qint64 bytes) : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDrive()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDrive(const SmallDrive &) = delete;
    SmallDrive &operator=(const SmallDrive &) = delete;

    bool mounted() const { return m_mounted; }
    // Gives the drive `bytes` in all, keeping what it holds.
    bool resize(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        return m_mounted && ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT, options.constData()) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
