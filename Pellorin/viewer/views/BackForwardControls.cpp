// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/BackForwardControls.h"

#include "Pellorin/viewer/views/ChevronButton.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPropertyAnimation>

// Two chevron buttons drive the navigation state for one tab, and that state's change signal
// drives the buttons in return. A press calls goBack or goForward with the current tab;
// backForwardChanged for the same tab leads to refresh, which enables the buttons and shows, hides
// or fades the whole row. Changing the tab goes through refresh as well, so visibility is decided
// in one place.
BackForwardControls::BackForwardControls(ReaderNavigationState *navState, SnapshotType tab, QWidget *parent)
    : QWidget(parent), m_navState(navState), m_tab(tab)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto make = [this, row](ChevronButton::Direction direction, const QString &name, const QString &label) {
        auto *button = new ChevronButton(direction, 12, QFont::DemiBold, QSize(22, 20), 0, this);
        button->setObjectName(name);
        button->setToolTip(label);
        button->setAccessibleName(label);
        row->addWidget(button, 0, Qt::AlignVCenter);
        return button;
    };
    m_back = make(ChevronButton::Direction::left, QStringLiteral("viewerBackButton"), tr("Back"));
    m_forward = make(ChevronButton::Direction::right, QStringLiteral("viewerForwardButton"), tr("Forward"));
    // The tab is read when pressed: the controls may have been moved to another since.
    connect(m_back, &QAbstractButton::clicked, this, [this] {
        if (m_navState)
            m_navState->goBack(m_tab);
    });
    connect(m_forward, &QAbstractButton::clicked, this, [this] {
        if (m_navState)
            m_navState->goForward(m_tab);
    });

    m_opacity = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(m_opacity);
    m_fade = new QPropertyAnimation(m_opacity, "opacity", this);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    // Opacity 0 alone would leave the row in the layout and open to clicks, so the end of a
    // fade-out hides it. After a fade-in m_showing is true and nothing happens.
    connect(m_fade, &QAbstractAnimation::finished, this, [this] {
        if (!m_showing)
            hide();
    });

    if (m_navState) {
        connect(m_navState, &ReaderNavigationState::backForwardChanged, this, [this](SnapshotType changed, bool animated) {
            if (changed == m_tab)
                refresh(animated);
        });
    }
    // An explicit hide keeps Qt from showing the row along with its parent, so only refresh can
    // bring it up.
    setVisible(false);
    refresh(false);
}

void BackForwardControls::setTab(SnapshotType tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    refresh(false);
}

void BackForwardControls::refresh(bool animated)
{
    // Without a navigation state, or without an entry for the tab, this stays empty: both buttons
    // are disabled and the row goes away.
    std::optional<ReaderNavigationState::BackForward> entry;
    if (m_navState) {
        const auto &all = m_navState->backForward();
        if (const auto found = all.find(m_tab); found != all.end())
            entry = found->second;
    }
    m_back->setEnabled(entry && entry->canGoBack);
    m_forward->setEnabled(entry && entry->canGoForward);
    const bool show = entry && (entry->canGoBack || entry->canGoForward);
    // Leaves early only when the row is already settled in the wanted state. A running fade is
    // always taken over below, even if its goal is unchanged. isHidden is the row's own flag, so a
    // hidden parent does not count as a difference.
    if (show == m_showing && m_fade->state() != QAbstractAnimation::Running && isHidden() != show)
        return;
    m_showing = show;
    m_fade->stop();
    if (!animated || m_fadeMs <= 0) {
        // Full opacity is restored even when hiding, since the stopped fade may have left a value
        // in between.
        m_opacity->setOpacity(1.0);
        setVisible(show);
        return;
    }
    // Only a hidden row starts from 0. One caught fading out at 0.4 goes on from 0.4 to 1, so it
    // does not jump.
    if (show && isHidden()) {
        m_opacity->setOpacity(0.0);
        setVisible(true);
    }
    m_fade->setDuration(m_fadeMs);
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(show ? 1.0 : 0.0);
    m_fade->start();
}
