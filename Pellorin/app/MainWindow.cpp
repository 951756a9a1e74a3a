// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MainWindow.h"

#include "ContentView.h"
#include "PellorinApp.h"
#include "UndoRedoCommands.h"

#include "platform/core/NotificationCenter.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolBar>

// Builds a main window around ContentView and connects its commands to the program object. The
// constructor makes the toolbar first, then the content, and the menus last, because buildMenus
// takes the toolbar's show/hide action and puts capture actions on the toolbar. Requests to open
// other windows or retry the start-up go to PellorinApp, while item, capture and collection menus
// come from its shared PellorinCommands. The window deletes itself when closed, so pointers kept
// elsewhere must be guarded.
MainWindow::MainWindow(PellorinApp &app, QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pellorin"));
    resize(1200, 800);

    m_toolbar = addToolBar(tr("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("mainToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_toolbar, &QToolBar::customContextMenuRequested, this, &MainWindow::showToolbarMenu);

    m_contentView = new ContentView(app.appState(), [&app](const QString &id) { app.openWindow(id); }, this);
    connect(m_contentView, &ContentView::retryRequested, &app, &PellorinApp::retryInitialization);
    setCentralWidget(m_contentView);

    buildMenus(app);
}

void MainWindow::buildMenus(PellorinApp &app)
{
    QMenuBar *bar = menuBar();
    PellorinCommands &commands = app.commands();

    QMenu *application = bar->addMenu(QStringLiteral("Pellorin"));
    application->addAction(tr("About Pellorin"), &app, &PellorinApp::showAbout);
    application->addAction(tr("Check for Updates…"), &app, &PellorinApp::checkForUpdates);
    application->addSeparator();
    QAction *settings = application->addAction(tr("Settings…"), &app, [&app] { app.openWindow(QStringLiteral("settings")); });
    settings->setShortcut(QKeySequence::Preferences);
    application->addSeparator();
    QAction *quit = application->addAction(tr("Quit Pellorin"), qApp, &QCoreApplication::quit);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *file = bar->addMenu(tr("File"));
    QAction *close = file->addAction(tr("Close Window"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
    file->addSeparator();
    commands.addExportRows(file->addMenu(tr("Export")), true);

    UndoRedoCommands::addTo(bar->addMenu(tr("Edit")), app.appState());

    QMenu *view = bar->addMenu(tr("View"));
    // The toolbar's own toggle action keeps its check mark in step with the toolbar's visibility;
    // only its text is replaced.
    QAction *showToolbar = m_toolbar->toggleViewAction();
    showToolbar->setText(tr("Show Toolbar"));
    view->addAction(showToolbar);
    commands.addGraphView(view);

    commands.addItemMenu(bar);
    QMenu *capture = commands.addCaptureMenu(bar);
    commands.addCollectionMenu(bar);
    // The buttons are the menu's own actions, found by object name, so text, icon and enabled
    // state stay the same in both places. The names must match those set in addCaptureMenu.
    for (const char *name : {"OpenQuickCapture", "OpenCrawlerWindow"})
        m_toolbar->addAction(capture->findChild<QAction *>(QLatin1String(name)));

    QMenu *window = bar->addMenu(tr("Window"));
    window->addAction(tr("New Window"), &app, [&app] { app.openMainWindow(); });
    QAction *minimize = window->addAction(tr("Minimize"), this, &QWidget::showMinimized);
    minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));

    commands.addHelpMenu(bar);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Emitted at each show event, not just the first, so a listener that wants to act once must
    // see to that itself.
    emit shown();
}

QMenu *MainWindow::createPopupMenu()
{
    // The toolbar has its own menu; the default one would offer to hide it.
    return nullptr;
}

void MainWindow::showToolbarMenu(const QPoint &position)
{
    // Text fields in the toolbar keep their own menus.
    for (QWidget *hit = m_toolbar->childAt(position); hit && hit != m_toolbar; hit = hit->parentWidget()) {
        // childAt gives the innermost widget, which for a text edit is its viewport; climbing the
        // parents finds the field itself. A click on bare toolbar has no child, so the loop is
        // skipped and the menu opens.
        if (qobject_cast<QLineEdit *>(hit) || qobject_cast<QTextEdit *>(hit) || qobject_cast<QAbstractSpinBox *>(hit))
            return;
    }
    QMenu menu(this);
    menu.addAction(tr("Toolbar Settings…"), this, &MainWindow::openToolbarSettings);
    // exec blocks until the menu closes, so the menu can live on the stack.
    menu.exec(m_toolbar->mapToGlobal(position));
}

void MainWindow::openToolbarSettings()
{
    // PellorinApp observes this notice: it opens the settings window and, if the window was newly
    // made, passes it "appearance" as the tab to show.
    NotificationCenter::shared().post(QStringLiteral("OpenSettingsTab"),
                                      {{QStringLiteral("object"), QStringLiteral("appearance")}});
}
