// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QMainWindow>

class ContentView;
class PellorinApp;
class QToolBar;

// A main window: the menus, the toolbar and `ContentView`.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(PellorinApp &app, QWidget *parent = nullptr);

    ContentView *contentView() const { return m_contentView; }
    QToolBar *toolbar() const { return m_toolbar; }

    // The toolbar's own menu: leads to the appearance settings.
    static void openToolbarSettings();

signals:
    void shown();

protected:
    void showEvent(QShowEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    void buildMenus(PellorinApp &app);
    void showToolbarMenu(const QPoint &position);

    ContentView *m_contentView;
    QToolBar *m_toolbar;
};
