// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's windows opened as the program opens them, over a small
// library with a selected item, and every text they show.
#pragma once

#include "VisibleTexts.h"

#include <QSet>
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
    // window, the quick-capture window, its compact form, the crawler window,
    // the welcome steps and the new-collection sheet, and collects what they
    // show (with PELLORIN_TOUR_SHOTS set, a picture of each into that folder). False (and `failure`) when a window
    // did not come up.
    bool run();

    QList<VisibleText> texts;
    // Labels and buttons whose text did not fit, in every window and step.
    QList<VisibleText> clipped;
    QStringList clashes;
    QString failure;
    MainWindow *mainWindow = nullptr;

    // What the fixture library and this machine put on screen, which no
    // translation changes, and the names that stay as they are.
    TextExemptions exemptions() const;

private:
    QString m_libraryRoot;
    // Folders as the windows show them ("~/Documents/Pellorin").
    QSet<QString> m_shownPaths;
    std::unique_ptr<PellorinApp> m_app;
};

// Sets "appLanguage" and installs the translations as the program does at
// start-up; `directory` is where the compiled catalogues are.
void installLanguage(const QString &language, const QString &directory = QStringLiteral(":/translations"));
