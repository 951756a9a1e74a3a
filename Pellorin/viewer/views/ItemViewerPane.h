// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"

#include <QWidget>

#include <map>
#include <memory>

class Item;
class ItemContentTabView;
class ItemDetailViewModel;
class QLabel;
class ReaderNavigationState;
class ReaderTypographyToolbarButton;
class ViewerModeControls;

// One item's viewers with the controls to move between them: a row with the
// item's title, back/forward and the viewer switcher, above the content tabs.
// It keeps one view model and one navigation state for its whole life, so a
// detail column hands it item after item.
class ItemViewerPane : public QWidget
{
    Q_OBJECT
public:
    explicit ItemViewerPane(QWidget *parent = nullptr);

    void setItem(std::shared_ptr<Item> item);

    ItemDetailViewModel *model() const { return m_model; }
    ReaderNavigationState *navState() const { return m_navState; }
    ViewerModeControls *controls() const { return m_controls; }
    ItemContentTabView *tabs() const { return m_tabs; }
    // The typography button of the reader or Markdown tab; shown only with its tab.
    ReaderTypographyToolbarButton *typographyButton(SnapshotType tab) const;

private:
    void showTypographyFor(SnapshotType format);

    ItemDetailViewModel *m_model;
    ReaderNavigationState *m_navState;
    QWidget *m_header;
    QLabel *m_title;
    ViewerModeControls *m_controls;
    ItemContentTabView *m_tabs;
    std::map<SnapshotType, ReaderTypographyToolbarButton *> m_typography;
    std::shared_ptr<Item> m_item;
};
