// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"
#include "Pellorin/ui/itemdetail/ItemDetailServices.h"

#include "Pellorin/ui/itemdetail/ItemInfoView.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class Item;
class ItemContentTabView;
class ItemDetailViewModel;
class ItemHeaderView;
class QFrame;
class QMenu;
class QStackedWidget;
class QToolButton;
class ReaderNavigationState;
class ReaderTypographyToolbarButton;

// The detail column's view of the selected item: its header and viewers, and
// in the window's toolbar its typography, JavaScript, Favorite, Mark Read and
// Options controls. One view takes item after item and keeps its view model
// and navigation state throughout; what belongs to one item is reset when the
// uuid changes. An item removed from the store turns it into "Item Removed".
class ItemDetailView : public QWidget
{
    Q_OBJECT
public:
    enum class Flag { scriptsEnabledInViewer, isFavorite, isRead };

    explicit ItemDetailView(ItemDetailServices services, QWidget *parent = nullptr);
    ~ItemDetailView() override;

    void setItem(std::shared_ptr<Item> item);
    const std::shared_ptr<Item> &item() const { return m_item; }
    // The item is gone from the store, or from every context.
    bool isShowingRemoved() const;

    ItemDetailViewModel *model() const { return m_model; }
    ReaderNavigationState *navState() const { return m_navState; }
    ItemHeaderView *header() const { return m_header; }
    QFrame *headerRule() const { return m_rule; }
    ItemContentTabView *tabs() const { return m_tabs; }
    QWidget *removedPlaceholder() const { return m_removed; }

    // The controls the window places in its toolbar; they are empty while no
    // item shows and disabled while nothing is selected.
    QWidget *toolbarControls() const { return m_toolbar; }
    // "typography", "javascript", "favorite", "markRead" or "options"; null when absent.
    QToolButton *toolbarButton(const QString &name) const;
    ReaderTypographyToolbarButton *typographyButton(SnapshotType tab) const;
    QMenu *optionsMenu() const { return m_optionsMenu; }
    // The window title this view asks for; empty while it shows no item.
    QString windowTitleText() const;

    void toggleItemFlag(Flag flag);
    // Asks whether the item's saved scripts may run on this device, once per
    // item; by default in a dialog.
    void setScriptConsentAsker(std::function<bool(const Item &)> asker) { m_askScriptConsent = std::move(asker); }
    void exportItem(ItemExportKind kind);
    void exportWholeCrawl(CrawlExportFormat format);
    void revealInFileManager();
    void copyURL();
    void requestDelete();
    void deleteItem();
    QString deleteConfirmationMessage() const;

    QMessageBox *exportErrorAlert() const { return m_exportAlert; }
    QMessageBox *deleteConfirmation() const { return m_deleteAlert; }
    ItemInfoView *infoSheet() const { return m_infoSheet; }

signals:
    void windowTitleTextChanged(const QString &title);

private:
    bool askScriptConsent(const Item &item);
    void buildToolbar();
    void updateToolbar();
    void fillOptionsMenu();
    void updateRemovedState();
    void watchItem();
    void presentExportError();
    void presentInfoSheet(bool showing);
    void showTypographyFor(SnapshotType format);

    ItemDetailServices m_services;
    std::shared_ptr<Item> m_item;
    ItemDetailViewModel *m_model;
    ReaderNavigationState *m_navState;
    QStackedWidget *m_stack;
    QWidget *m_content;
    ItemHeaderView *m_header;
    QFrame *m_rule;
    ItemContentTabView *m_tabs;
    QWidget *m_removed;
    QPointer<QWidget> m_toolbar;
    std::map<SnapshotType, ReaderTypographyToolbarButton *> m_typography;
    QToolButton *m_javascript = nullptr;
    std::function<bool(const Item &)> m_askScriptConsent;
    QToolButton *m_favorite = nullptr;
    QToolButton *m_markRead = nullptr;
    QToolButton *m_options = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QPointer<QMessageBox> m_exportAlert;
    QPointer<QMessageBox> m_deleteAlert;
    QPointer<ItemInfoView> m_infoSheet;
    QMetaObject::Connection m_itemWatch;
    QMetaObject::Connection m_saveWatch;
    QString m_title;
    std::optional<QString> m_lastUUID;
};
