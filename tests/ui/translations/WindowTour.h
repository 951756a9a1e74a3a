// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's windows opened as the program opens them, over a small
// library with a selected item, and every text they show.
#pragma once

#include "VisibleTexts.h"

#include <QStringList>

#include <memory>

class MainWindow;
class PellorinApp;

class WindowTour
{
public:
    // Installs the windows' makers as the program's main does.
    static void installWindows();

    WindowTour();
    ~WindowTour();
    // Opens the main window (with an item selected), every tab of the settings
    // window, the quick-capture window, its compact form and the crawler
    // window, and collects what they show. False (and `failure`) when a window
    // did not come up.
    bool run();

    QList<VisibleText> texts;
    QStringList clashes;
    QString failure;
    MainWindow *mainWindow = nullptr;

    // What the fixture library and this machine put on screen, which no
    // translation changes, and the names that stay as they are.
    TextExemptions exemptions() const;

private:
    QString m_libraryRoot;
    std::unique_ptr<PellorinApp> m_app;
};

// Sets "appLanguage" and installs the translations as the program does at
// start-up; `directory` is where the compiled catalogues are.
void installLanguage(const QString &language, const QString &directory = QStringLiteral(":/translations"));
