// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class BackForwardControls;
class Item;
class ItemDetailViewModel;
class ReaderNavigationState;
class ViewerModeSwitcher;

// The item header's viewer controls: back/forward for the selected tab (only
// with a navigation state), then the viewer switcher. The switcher's segments
// follow the item's versions and the Reader disclosure as they change.
class ViewerModeControls : public QWidget
{
    Q_OBJECT
public:
    ViewerModeControls(ItemDetailViewModel *model, ReaderNavigationState *navState, QWidget *parent = nullptr);

    void setItem(std::shared_ptr<Item> item);
    // While the pane moves to another item its selection changes too; that is
    // no move of the user's and does not animate.
    void setAnimationsSuspended(bool suspended) { m_animationsSuspended = suspended; }

    BackForwardControls *backForward() const { return m_backForward; }
    ViewerModeSwitcher *switcher() const { return m_switcher; }

private:
    void rebuild(bool animated);

    QPointer<ItemDetailViewModel> m_model;
    std::shared_ptr<Item> m_item;
    BackForwardControls *m_backForward = nullptr;
    ViewerModeSwitcher *m_switcher;
    QMetaObject::Connection m_itemWatch;
    bool m_animationsSuspended = false;
};
