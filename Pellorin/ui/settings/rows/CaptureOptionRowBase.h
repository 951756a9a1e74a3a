// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class CaptureOptionIconTile;
class CaptureOptionTextColumn;
class QHBoxLayout;

// The skeleton every option row shares: icon tile, title and subtitle, a
// flexible gap and one element at the trailing edge. The help text is the
// whole row's tooltip.
class CaptureOptionRowBase : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QString icon;
        QColor tint;
        QString title;
        QString subtitle;
        QString help;
        // The subtitle under the whole row, control included, instead of under the title.
        bool fullWidthSubtitle = false;
    };

    QString title() const;
    QString subtitle() const;
    void setSubtitle(const QString &subtitle);
    CaptureOptionIconTile *iconTile() const { return m_tile; }

protected:
    CaptureOptionRowBase(const Look &look, QWidget *parent, int verticalPadding = 10);
    void setTrailing(QWidget *trailing);
    QHBoxLayout *rowLayout() const { return m_layout; }

private:
    QHBoxLayout *m_layout;
    CaptureOptionIconTile *m_tile;
    CaptureOptionTextColumn *m_text;
    class QLabel *m_fullWidthSubtitle = nullptr;
};
