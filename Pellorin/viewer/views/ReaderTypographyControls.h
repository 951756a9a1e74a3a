// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class ReaderNavigationState;

// The reader typography popover's content: font, text size, width and line
// spacing. It holds no state of its own: it shows and writes the four
// settings, and after every change of one of them (from here or elsewhere)
// restyles the page open in its tab without reloading it.
class ReaderTypographyControls : public QWidget
{
    Q_OBJECT
public:
    ReaderTypographyControls(ReaderNavigationState *navState, SnapshotType tab, QWidget *parent = nullptr);

    QAbstractButton *fontButton(const QString &value) const;
    QAbstractButton *widthButton(const QString &value) const;
    QAbstractButton *spacingButton(const QString &value) const;
    QPushButton *smallerButton() const { return m_smaller; }
    QPushButton *largerButton() const { return m_larger; }
    QLabel *sizeLabel() const { return m_size; }

    // Runs the typography script in the tab's web view, when it has one.
    void applyTypography();

private:
    void refresh();
    void stepSize(int delta);

    QPointer<ReaderNavigationState> m_navState;
    SnapshotType m_tab;
    QButtonGroup *m_font;
    QButtonGroup *m_width;
    QButtonGroup *m_spacing;
    QPushButton *m_smaller;
    QPushButton *m_larger;
    QLabel *m_size;
};

// The detail pane's typography button for the reader and Markdown tabs: a
// symbol alone, opening the controls in a popover below it.
class ReaderTypographyToolbarButton : public QToolButton
{
    Q_OBJECT
public:
    ReaderTypographyToolbarButton(ReaderNavigationState *navState, SnapshotType tab, QWidget *parent = nullptr);

    // A popover closed by the user or hidden with the button counts as shut at
    // once, though its deletion waits for the event loop.
    bool showControls() const { return m_popover && m_popover->isVisible(); }
    ReaderTypographyControls *controls() const { return m_controls; }
    void setShowControls(bool show);

private:
    QPointer<ReaderNavigationState> m_navState;
    SnapshotType m_tab;
    QPointer<QFrame> m_popover;
    QPointer<ReaderTypographyControls> m_controls;
};
