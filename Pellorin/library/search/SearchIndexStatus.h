// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <mutex>

// Whether the search index is being rebuilt from the library, and how far it
// got: while it is, page text finds only the items indexed so far, and the
// item list says so beside its search.
//
// Any thread reports; the state is read and `changed` is emitted on the
// object's own (the main) thread.
class SearchIndexStatus : public QObject
{
    Q_OBJECT
public:
    explicit SearchIndexStatus(QObject *parent = nullptr);

    static SearchIndexStatus &shared();

    struct Progress {
        bool rebuilding = false;
        int indexed = 0;
        int total = 0;
    };
    Progress progress() const;
    bool isRebuilding() const { return progress().rebuilding; }
    // The line the item list shows while a rebuild runs; empty otherwise.
    QString notice() const;

    // A rebuild starts; returns its number for the calls below.
    int begin();
    // `indexed` of its `total` items are done.
    void advance(int rebuild, int indexed, int total);
    void finish(int rebuild);

signals:
    void changed();

private:
    void announce();

    mutable std::mutex m_mutex;
    Progress m_progress;
    int m_running = 0;
    int m_latest = 0;
};
