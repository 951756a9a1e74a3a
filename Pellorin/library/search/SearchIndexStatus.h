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
        bool rebuilding = false; // the index may lack items: checking counts too
        bool checking = false; // only counting what the index holds, nothing rebuilt yet
        int indexed = 0;
        int total = 0;
        // Moves on at every begin and finish: a search that sees the same
        // generation, not rebuilding, before and after it asks the index read
        // a complete index throughout.
        quint64 generation = 0;
    };
    Progress progress() const;
    bool isRebuilding() const { return progress().rebuilding; }
    // The line the item list shows while a rebuild runs; empty otherwise.
    QString notice() const;
    // The line beside an answer marked partial: the notice, or, when the
    // rebuild it ran during has ended since, what it was not searched in.
    QString partialNotice() const;

    // A rebuild starts; returns its number for the calls below.
    int begin();
    // What the index holds is being counted against the library: until it
    // finishes (or a rebuild begins), a search cannot know it saw everything.
    int beginCheck();
    // `indexed` of its `total` items are done.
    void advance(int rebuild, int indexed, int total);
    void finish(int rebuild);

signals:
    void changed();

private:
    int start(bool checking);
    void announce();

    mutable std::mutex m_mutex;
    Progress m_progress;
    int m_running = 0;
    int m_latest = 0;
};
