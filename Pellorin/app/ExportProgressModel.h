// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The single-item exports of a window as its export bar shows them: one
// line per export while it writes ("Exporting “Title”…"), then where it
// was saved ("Saved to name.pdf", with Show in Folder) or why it failed,
// until the user closes the line. Only the newest `maximumEntries` stay.
class ExportProgressModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int maximumEntries = 3;

    struct Entry {
        enum class State { working, saved, failed };
        int id = 0;
        QString title;
        State state = State::working;
        QString path;    // the written file, once saved
        QString message; // the failure, once failed
        bool operator==(const Entry &) const = default;
    };

    explicit ExportProgressModel(QObject *parent = nullptr) : QObject(parent) {}

    const QList<Entry> &entries() const { return m_entries; }

    // An export of the item titled `title` began writing; its line's id.
    int begin(const QString &title);
    void saved(int id, const QString &path);
    void failed(int id, const QString &message);
    // Cancelled before anything was written: the line goes.
    void remove(int id);

    // The words of a line.
    static QString text(const Entry &entry);

signals:
    void changed();

private:
    Entry *find(int id);

    QList<Entry> m_entries;
    int m_nextID = 1;
};
