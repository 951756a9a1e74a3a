// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Answers pellorin-item:// requests of one viewer's profile for the one item
// that viewer shows: files below the item's root folder (the item's own
// folder, or its crawl's folder for a crawl page) and the pages the viewer
// made itself, by a path that never
// climbs ("..") and never passes a symbolic link, asked for by the item's own
// documents or by the application. Everything else is refused: other items,
// requests started by any other origin, folders, and methods other than GET.
class ItemSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    enum class Refusal { otherItem, otherInitiator, method, badPath, notFound };

    explicit ItemSchemeHandler(QObject *parent = nullptr);

    // The handler of `profile`, installed on first use.
    static ItemSchemeHandler *forProfile(QWebEngineProfile *profile);

    // The item answered from now on; its pages served from memory are dropped.
    void setItem(const QString &itemID, const QString &rootFolder);
    // A page the viewer made but could not write into the item's folder,
    // answered under `relativePath` in place of any file.
    void setPage(const QString &relativePath, const QByteArray &html);
    // A file the viewer made outside the item's folder (in this device's
    // cache), answered under `relativePath` in place of any file there.
    void setFile(const QString &relativePath, const QString &file);

    // What a request resolves to: a file below the root, or a page in memory
    // (`memoryPage` set). `initiator` is the origin that asked; empty for the
    // application's own loads.
    struct Answer {
        QString file;
        QByteArray memoryPage;
        QByteArray mimeType;
    };
    Expected<Answer, Refusal> resolve(const QUrl &url, const QUrl &initiator, const QByteArray &method = "GET") const;

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    mutable QMutex m_lock;
    QString m_host;
    QString m_root;
    QHash<QString, QByteArray> m_pages;
    QHash<QString, QString> m_files;
};
