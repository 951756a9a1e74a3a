// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ItemExportKind.h"

#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class Item;

// Runs the File ▸ Export commands ("ExportSelection" with an `ItemExportKind`)
// on the items a window's list acts on: one save panel and export after
// another, the first failure ending the run and shown to the user. The list
// hands over its action targets through `setTargetProvider`; without one the
// commands find nothing to export.
class SelectionExport : public QObject
{
    Q_OBJECT
public:
    using Items = QList<std::shared_ptr<Item>>;
    using TargetProvider = std::function<Items()>;
    using FailureReporter = std::function<void(const QString &message)>;

    explicit SelectionExport(FailureReporter reportFailure, QObject *parent = nullptr);

    void setTargetProvider(TargetProvider provider) { m_targets = std::move(provider); }
    // The items the commands would export now.
    Items targets() const { return m_targets ? m_targets() : Items(); }

    // Returns at once; the exports go on in a task of their own.
    void exportSelection(ItemExportKind kind);
    QCoro::Task<> exportItems(Items items, ItemExportKind kind);

private:
    TargetProvider m_targets;
    FailureReporter m_reportFailure;
};
