// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class Collection;
class CollectionRow;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SectionHeader;
class SmartCollection;
class SmartCollectionRow;

// The sheet in which the compact form picks collections and smart
// collections. Every tap changes the caller's selection at once, so "Cancel"
// and "Done" only close it.
class CollectionSelectionView : public QDialog {
    Q_OBJECT
public:
    // A set that belongs to the caller, read and written through these.
    struct SelectionBinding {
        std::function<QSet<QString>()> get;
        std::function<void(const QSet<QString> &)> set;
    };

    CollectionSelectionView(QList<std::shared_ptr<Collection>> collections,
        QList<std::shared_ptr<SmartCollection>> smartCollections, SelectionBinding selectedCollections,
        SelectionBinding selectedSmartCollections, std::function<void()> onDismiss, QWidget *parent = nullptr);

    // The shown name of a collection: the last "/"-piece of its path.
    static QString displayName(const QString &path);
    QList<std::shared_ptr<Collection>> filteredCollections() const;
    QList<std::shared_ptr<SmartCollection>> filteredSmartCollections() const;

    // What "Cancel" and "Done" run.
    void setDismissAction(std::function<void()> onDismiss) { m_onDismiss = std::move(onDismiss); }

    QLineEdit *searchField() const { return m_search; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *doneButton() const { return m_done; }
    // What the list shows now; null or empty where a part is absent.
    SectionHeader *collectionsHeader() const { return m_collectionsHeader; }
    SectionHeader *smartCollectionsHeader() const { return m_smartHeader; }
    QList<CollectionRow *> collectionRows() const { return m_collectionRows; }
    QList<SmartCollectionRow *> smartCollectionRows() const { return m_smartRows; }
    QWidget *emptyState() const { return m_emptyState; }

private:
    void rebuild();
    void toggle(SelectionBinding &binding, const QString &key);

    QList<std::shared_ptr<Collection>> m_collections;
    QList<std::shared_ptr<SmartCollection>> m_smartCollections;
    SelectionBinding m_selectedCollections;
    SelectionBinding m_selectedSmartCollections;
    std::function<void()> m_onDismiss;
    bool m_showingCollections = true;
    bool m_showingSmartCollections = true;

    QLineEdit *m_search;
    QPushButton *m_clear;
    QPushButton *m_cancel;
    QPushButton *m_done;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    SectionHeader *m_collectionsHeader = nullptr;
    SectionHeader *m_smartHeader = nullptr;
    QList<CollectionRow *> m_collectionRows;
    QList<SmartCollectionRow *> m_smartRows;
    QWidget *m_emptyState = nullptr;
};
