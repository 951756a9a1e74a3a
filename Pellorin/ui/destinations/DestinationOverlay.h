// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPointer>

class QListWidget;
class QListWidgetItem;

// A picker's dropdown: a list floating over the hosting window just below its
// field, above every other widget of the window, closed by a choice, Escape
// or a click elsewhere.
class DestinationOverlay : public QFrame
{
    Q_OBJECT
public:
    explicit DestinationOverlay(QWidget *host);

    QListWidget *list() const { return m_list; }
    QWidget *anchor() const { return m_anchor; }
    // Fills the list anew and shows it under `anchor`; hides it when it is open already.
    void toggleBelow(QWidget *anchor);
    void showBelow(QWidget *anchor);

protected:
    virtual void fill() = 0;
    virtual void choose(QListWidgetItem *item) = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void place();

private:
    QListWidget *m_list;
    QPointer<QWidget> m_anchor;
};
