// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MainWindow.h"

#include "FocusRing.h"

#include "ContentView.h"
#include "ToolbarButtonStyle.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/UndoRedoCommands.h"
#include "Pellorin/app/WindowPlacement.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Mnemonics.h"
#include "platform/core/Settings.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include "Pellorin/ui/crawler/CrawlerIconView.h"

#include <QMenu>
#include <QLayout>
#include <QMenuBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

void MainWindow::install()
{
    PellorinApp::setMainWindowFactory([](PellorinApp &app) -> QMainWindow * { return new MainWindow(app); });
}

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
    buildToolbar(app);
    // Where it was left, maximised or not, with the columns as wide as they were.
    WindowPlacement::attachMainWindow(this, m_contentView->splitter());
    new FocusRing(this);
}

void MainWindow::buildMenus(PellorinApp &app)
{
    QMenuBar *bar = menuBar();
    PellorinCommands &commands = app.commands();

    // The desktop's places: Quit at the end of File, Settings in Edit, About in Help.
    QMenu *file = bar->addMenu(tr("&File"));
    QAction *close = file->addAction(tr("&Close Window"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
    file->addSeparator();
    commands.addExportRows(file->addMenu(tr("&Export")), true);
    file->addSeparator();
    QAction *quit = file->addAction(tr("&Quit Pellorin"), qApp, &QCoreApplication::quit);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = bar->addMenu(tr("&Edit"));
    UndoRedoCommands::addTo(edit, app.appState());
    edit->addSeparator();
    QAction *settings = edit->addAction(tr("&Settings…"), &app, [&app] { app.openWindow(QStringLiteral("settings")); });
    settings->setObjectName(QStringLiteral("openSettings"));
    // Bound by hand: many desktops give the standard Preferences key no sequence at all.
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));

    QMenu *view = bar->addMenu(tr("&View"));
    QAction *showToolbar = m_toolbar->toggleViewAction();
    showToolbar->setText(tr("Show &Toolbar"));
    view->addAction(showToolbar);
    view->addSeparator();
    view->addAction(m_contentView->sidebarToggleAction());
    view->addAction(m_contentView->listToggleAction());
    commands.addGraphView(view);

    commands.addItemMenu(bar);
    commands.addCaptureMenu(bar);
    commands.addCollectionMenu(bar);

    QMenu *window = bar->addMenu(tr("&Window"));
    window->addAction(tr("&New Window"), &app, [&app] { app.openMainWindow(); });
    QAction *minimize = window->addAction(tr("&Minimize"), this, &QWidget::showMinimized);
    minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));

    QMenu *help = commands.addHelpMenu(bar);
    help->addAction(tr("Check for &Updates…"), &app, &PellorinApp::checkForUpdates);
    help->addSeparator();
    // The name set apart from the sentence around it: in a right-to-left
    // language it reads as a Latin word, and "(&A)" after it stays at its end.
    QAction *about = help->addAction(tr("&About %1").arg(QStringLiteral("\u2068Pellorin\u2069")), &app,
                                     &PellorinApp::showAbout);
    about->setObjectName(QStringLiteral("about"));
}

void MainWindow::buildToolbar(PellorinApp &)
{
    ContentView &content = *m_contentView;
    // The navigation group of the item-list column.
    m_toolbar->addAction(content.sidebarToggleAction());
    m_toolbar->addAction(content.listToggleAction());
    auto *sort = new QAction(AppIcons::icon(QStringLiteral("sort")), tr("Sort"), this);
    sort->setObjectName(QStringLiteral("itemListSort"));
    sort->setToolTip(tr("Sort"));
    auto *sortMenu = new QMenu(this);
    sortMenu->setObjectName(QStringLiteral("sortMenu"));
    // Filled as it opens, so the checked order is the list's current one.
    connect(sortMenu, &QMenu::aboutToShow, this, [this, sortMenu] {
        sortMenu->clear();
        m_contentView->fillSortMenu(*sortMenu);
    });
    sort->setMenu(sortMenu);
    m_toolbar->addAction(sort);
    if (auto *button = qobject_cast<QToolButton *>(m_toolbar->widgetForAction(sort)))
        button->setPopupMode(QToolButton::InstantPopup);
    m_toolbar->addSeparator();

    auto *spacer = new QWidget(m_toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    spacer->setObjectName(QStringLiteral("toolbarSpacer"));
    m_toolbar->addWidget(spacer);
    m_spacer = spacer;
    m_toolbar->addWidget(content.detailToolbarControls());

    m_toolbar->addAction(content.graphAction());
    m_toolbar->addAction(content.quickURLAction());
    // The menu's own commands: one action each, so Ctrl+N stays on one action.
    if (QAction *quickCapture = menuBar()->findChild<QAction *>(QStringLiteral("OpenQuickCapture")))
        m_toolbar->addAction(quickCapture);
    if (QAction *crawler = menuBar()->findChild<QAction *>(QStringLiteral("OpenCrawlerWindow"))) {
        // Hiding the toolbar's button must leave the menu's entry: the button is a widget of its own.
        // The spider at the menu's size and the toolbar's, in the text colour of the theme.
        QIcon spider;
        for (const int size : {14, 18})
            spider.addPixmap(CrawlerIconView::templateImage(size, palette().color(QPalette::WindowText)));
        crawler->setIcon(spider);
        crawler->setToolTip(tr("Crawl Website (save linked pages for offline)"));
        auto *button = new QToolButton(m_toolbar);
        button->setObjectName(QStringLiteral("toolbarCrawler"));
        button->setIconSize(QSize(18, 18));
        button->setDefaultAction(crawler);
        button->setAutoRaise(true);
        m_crawlerButton = m_toolbar->addWidget(button);
    }
    m_toolbar->addAction(content.deleteAction());
    m_toolbar->addWidget(content.searchField());

    // Buttons that share a menu's command show its words without the menu's key marks.
    QList<QAction *> shared = m_toolbar->actions();
    if (auto *button = qobject_cast<QToolButton *>(m_crawlerButton ? m_toolbar->widgetForAction(m_crawlerButton) : nullptr))
        shared.append(button->defaultAction());
    for (QAction *action : std::as_const(shared)) {
        if (!action || action->isSeparator())
            continue;
        const auto label = [action] {
            const QString shown = toolbarLabel(action->text());
            if (action->iconText() != shown)
                action->setIconText(shown);
        };
        label();
        connect(action, &QAction::changed, this, label);
    }

    // Tab reaches the toolbar's buttons after the columns, as it reaches the
    // search field; a toolbar leaves its buttons out of the chain by itself.
    for (QToolButton *button : m_toolbar->findChildren<QToolButton *>()) {
        if (button->focusPolicy() == Qt::NoFocus)
            button->setFocusPolicy(Qt::TabFocus);
    }

    applyDisplayMode();
    // A new width, or a button shown or hidden (the crawl's Graph, Delete):
    // fitted once the toolbar has settled.
    m_toolbar->installEventFilter(this);
    for (QAction *action : m_toolbar->actions())
        connect(action, &QAction::changed, this, &MainWindow::queueToolbarFit);
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppearanceSettings::toolbarDisplayModeKey)
            || key == QLatin1String(AppearanceSettings::showCrawlerButton.name))
            applyDisplayMode();
    });
}

void MainWindow::applyDisplayMode()
{
    if (m_crawlerButton)
        m_crawlerButton->setVisible(AppearanceSettings::read(Settings::shared(), AppearanceSettings::showCrawlerButton));
    fitToolbar();
}

void MainWindow::setButtonStyle(Qt::ToolButtonStyle style)
{
    m_toolbar->setToolButtonStyle(style);
    // Buttons added as widgets do not follow the toolbar's style by themselves.
    for (QToolButton *button : m_toolbar->findChildren<QToolButton *>())
        button->setToolButtonStyle(style);
}

int MainWindow::toolbarWidthNeeded() const
{
    int width = 0;
    int items = 0;
    for (QAction *action : m_toolbar->actions()) {
        QWidget *widget = m_toolbar->widgetForAction(action);
        if (!action->isVisible() || !widget || widget == m_spacer)
            continue;
        if (QLayout *layout = widget->layout())
            layout->invalidate();
        width += widget->sizeHint().width();
        ++items;
    }
    const QStyle *style = m_toolbar->style();
    const int spacing = m_toolbar->layout() ? m_toolbar->layout()->spacing() : 0;
    return width + spacing * items + 2 * style->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, m_toolbar)
           + 2 * style->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, m_toolbar)
           + style->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, m_toolbar);
}

void MainWindow::fitToolbar()
{
    m_fitQueued = false;
    const Qt::ToolButtonStyle chosen = currentToolButtonStyle();
    setButtonStyle(chosen);
    // Longer words (another language) or a narrower window: the words go
    // before any button or the search field does.
    if (chosen != Qt::ToolButtonIconOnly && toolbarWidthNeeded() > m_toolbar->width())
        setButtonStyle(Qt::ToolButtonIconOnly);
}

void MainWindow::queueToolbarFit()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(this, &MainWindow::fitToolbar, Qt::QueuedConnection);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Not on the layout's own requests: trying the chosen style raises one.
    if (watched == m_toolbar && event->type() == QEvent::Resize)
        queueToolbarFit();
    return QMainWindow::eventFilter(watched, event);
}

QToolButton *MainWindow::toolbarButton(const QString &actionName) const
{
    for (QAction *action : m_toolbar->actions()) {
        if (!action->isVisible())
            continue;
        QWidget *widget = m_toolbar->widgetForAction(action);
        auto *button = qobject_cast<QToolButton *>(widget);
        if (!button)
            continue;
        if (action->objectName() == actionName || button->objectName() == actionName
            || (button->defaultAction() && button->defaultAction()->objectName() == actionName))
            return button;
    }
    return nullptr;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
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
        if (qobject_cast<QLineEdit *>(hit) || qobject_cast<QTextEdit *>(hit) || qobject_cast<QAbstractSpinBox *>(hit))
            return;
    }
    QMenu menu(this);
    menu.addAction(tr("Toolbar Settings…"), this, &MainWindow::openToolbarSettings);
    menu.exec(m_toolbar->mapToGlobal(position));
}

void MainWindow::openToolbarSettings()
{
    NotificationCenter::shared().post(QStringLiteral("OpenSettingsTab"),
                                      {{QStringLiteral("object"), QStringLiteral("appearance")}});
}
