// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QToolBar>

// The item detail pane's Favorite, Mark Read and Options buttons, greyed
// out, under the same settings and label mode, so the toolbar keeps its
// shape while the link graph takes the pane's place.
class DisabledDetailToolbarMirror : public QToolBar
{
    Q_OBJECT
public:
    explicit DisabledDetailToolbarMirror(QWidget *parent = nullptr);

private:
    void rebuild();
};
