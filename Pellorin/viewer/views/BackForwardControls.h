// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"

#include <QPointer>
#include <QWidget>

class ChevronButton;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class ReaderNavigationState;

// Back and forward for the web view of one content tab. They show only while
// that tab can go somewhere, and act on that tab whatever tab is selected.
class BackForwardControls : public QWidget
{
    Q_OBJECT
public:
    BackForwardControls(ReaderNavigationState *navState, SnapshotType tab, QWidget *parent = nullptr);

    SnapshotType tab() const { return m_tab; }
    void setTab(SnapshotType tab);

    // Whether the controls are (or are becoming) shown; a fade may still run.
    bool isShowing() const { return m_showing; }
    ChevronButton *backButton() const { return m_back; }
    ChevronButton *forwardButton() const { return m_forward; }

    // 0 turns the fades off.
    void setFadeDuration(int milliseconds) { m_fadeMs = milliseconds; }

private:
    void refresh(bool animated);

    QPointer<ReaderNavigationState> m_navState;
    SnapshotType m_tab;
    bool m_showing = false;
    int m_fadeMs = 200;
    ChevronButton *m_back;
    ChevronButton *m_forward;
    QGraphicsOpacityEffect *m_opacity;
    QPropertyAnimation *m_fade;
};
