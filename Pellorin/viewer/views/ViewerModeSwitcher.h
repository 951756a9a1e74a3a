// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/views/ViewerMode.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <vector>

class ChevronButton;
class ItemDetailViewModel;
class QAbstractButton;
class QHBoxLayout;
class QVariantAnimation;

// The capsule of viewer segments in the item header. It holds no state of its
// own: the selection and the Reader disclosure live in the detail view model,
// which it reads and writes; its owner hands it the segments and whether the
// disclosure is offered, again whenever they change.
//
// The selection slides and segments fade as they come and go, so the row
// never jumps; a divider keeps its width when it hides, so the segments do not
// move when the selection does.
class ViewerModeSwitcher : public QWidget
{
    Q_OBJECT
public:
    explicit ViewerModeSwitcher(ItemDetailViewModel *model, QWidget *parent = nullptr);
    ~ViewerModeSwitcher() override;

    const QList<ViewerMode> &modes() const { return m_modes; }
    // `animated`: segments that come or go fade (the Reader revealed or
    // hidden); a new item's segments simply replace the old ones.
    void setModes(const QList<ViewerMode> &modes, bool animated = false);
    bool canCollapse() const { return m_canCollapse; }
    void setCanCollapse(bool canCollapse);

    // The Reader is revealed, or is what is shown.
    bool isReaderOpen() const;
    // Closing while the Reader is shown moves to Saved Reader; opening only
    // reveals the Reader segment.
    void toggleReader();

    // 0 turns the movements off (tests look at where things end up).
    void setAnimationDuration(int milliseconds) { m_animationMs = milliseconds; }

    QAbstractButton *segmentButton(SnapshotType format) const;
    // None while no segment carries the disclosure.
    ChevronButton *readerDisclosure() const;
    // Per divider, left to right: 1 shown, 0 hidden.
    QList<qreal> dividerOpacities() const;
    // Where the accent capsule is drawn; empty while nothing listed is selected.
    QRectF selectionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Segment;

    void rebuild(const QList<ViewerMode> &previous, bool animated);
    Segment makeSegment(const ViewerMode &mode, bool fadeIn);
    void fadeOut(QWidget *container);
    void refresh();
    void moveSelection();
    const Segment *segment(SnapshotType format) const;
    QRectF targetSelectionRect() const;

    QPointer<ItemDetailViewModel> m_model;
    QList<ViewerMode> m_modes;
    bool m_canCollapse = false;
    int m_animationMs = 500;
    QHBoxLayout *m_row;
    std::vector<Segment> m_segments;
    std::vector<QWidget *> m_dividers;
    QVariantAnimation *m_slide;
    QRectF m_slideFrom;
};
