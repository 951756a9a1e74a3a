// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

// The detail column while no item is chosen. The detail pane's toolbar
// controls stay in the window's toolbar meanwhile, disabled, so the toolbar
// keeps its shape when a selection comes and goes.
class ItemDetailPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit ItemDetailPlaceholder(QWidget *parent = nullptr);
};
