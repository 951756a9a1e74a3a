// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolBar;
class QToolButton;

// The detail column while no item is chosen. Its toolbar keeps the detail
// pane's buttons in place, disabled, so the column keeps its shape when a
// selection comes and goes.
class ItemDetailPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit ItemDetailPlaceholder(QWidget *parent = nullptr);

    QToolBar *toolbar() const { return m_toolbar; }

private:
    void rebuildToolbar();

    QToolBar *m_toolbar;
};
