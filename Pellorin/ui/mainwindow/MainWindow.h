// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QMainWindow>

class ContentView;
class PellorinApp;
class QToolBar;
class QToolButton;

// A main window: the menus, the toolbar and `ContentView`.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(PellorinApp &app, QWidget *parent = nullptr);

    // Makes the program's main windows this kind.
    static void install();

    ContentView *contentView() const { return m_contentView; }
    QToolBar *toolbar() const { return m_toolbar; }
    // The toolbar's button for the action with this object name, if shown.
    QToolButton *toolbarButton(const QString &actionName) const;

    // The toolbar's own menu: leads to the appearance settings.
    static void openToolbarSettings();

signals:
    void shown();

protected:
    void showEvent(QShowEvent *event) override;
    QMenu *createPopupMenu() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus(PellorinApp &app);
    void buildToolbar(PellorinApp &app);
    void applyDisplayMode();
    void setButtonStyle(Qt::ToolButtonStyle style);
    // The chosen style, or icons alone when its words would push the search
    // field and the last buttons into the toolbar's overflow menu.
    void fitToolbar();
    int toolbarWidthNeeded() const;
    void queueToolbarFit();
    void showToolbarMenu(const QPoint &position);

    ContentView *m_contentView;
    QToolBar *m_toolbar;
    QAction *m_crawlerButton = nullptr;
    QWidget *m_spacer = nullptr;
    bool m_fitQueued = false;
};
