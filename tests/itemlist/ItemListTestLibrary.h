// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/ItemListRow.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The uuid of test item `n`: canonical, and in the same order as `n`.
QString uuidOf(int n);
QDateTime hoursIn(double hours);

// How one test item differs from a plain one.
struct TestItem {
    int number = 0;
    QString title;
    QString domain = QStringLiteral("example.org");
    double hour = 0;
    QString folder = QStringLiteral("Inbox");
    QStringList tags = {};
    bool favorite = false;
    bool read = false;
    std::optional<QString> session = {};
    bool landing = false;
    qint64 size = 0;
    QStringList collections = {}; // "/Collections/<name>" is taken below the library root
    QString url = {};
    QString pageText = {}; // indexed as the page's text when set
};

// A library in a temporary folder: Archiv, Collections and Database folders,
// a real Model.sqlite and a real search.db.
class TestLibrary
{
public:
    TestLibrary();

    QString root() const { return m_dir.path(); }
    QString archiv() const { return root() + QStringLiteral("/Archiv"); }
    QString collection(const QString &name) const { return root() + QStringLiteral("/Collections/") + name; }
    QString snapshotFile() const { return root() + QStringLiteral("/Database/list-snapshots.json"); }

    std::shared_ptr<ModelContainer> container;
    Corlith::SearchIndexManager searchIndex;

    // Inserts and saves through the main context; makes the item's folder.
    std::shared_ptr<Item> add(const TestItem &item);
    void addAll(const std::vector<TestItem> &items);
    void addSmartCollection(const QString &id, const QStringList &explicitItems,
                            const std::optional<QString> &parent = std::nullopt);

private:
    QTemporaryDir m_dir;
};

// The thirty items of the query tests: folders of the same name in two
// places, nested Inbox folders, two crawls, two collections, ties.
std::vector<TestItem> standardItems();

// Short names for rows: an item's number, or "crawl:<session>(<pages>)".
QString rowName(const ItemListRow &row);
QString rowNames(const ItemListRows &rows);
