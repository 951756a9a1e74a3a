// SPDX-License-Identifier: AGPL-3.0-or-later
// The first-run sheet, in a program of its own: whether onboarding is needed
// is worked out once per process, before anything else has asked.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/settings/onboarding/OnboardingView.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(Onboarding, ClosingTheSheetInAnyWayCompletesIt)
{
    MainWindow::install();
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Settings::shared().remove(QStringLiteral("hasCompletedOnboarding"));
    // Taken before any window, as the program does.
    ASSERT_TRUE(LibraryManager::needsOnboarding());
    Recording rec;
    auto app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
    auto *window = static_cast<MainWindow *>(app->openMainWindow());
    // A first run: the sheet comes once start-up has finished.
    OnboardingView *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = window->findChild<OnboardingView *>()) != nullptr; }, 10000));
    ContentView *view = window->contentView();
    EXPECT_TRUE(app->appState().isInitialized());
    EXPECT_TRUE(view->showingOnboarding());
    sheet->reject();
    EXPECT_FALSE(view->showingOnboarding());
    EXPECT_TRUE(Settings::shared().boolValue(QStringLiteral("hasCompletedOnboarding")));

    // Accepted the same way; once completed it does not come back.
    Settings::shared().remove(QStringLiteral("hasCompletedOnboarding"));
    ASSERT_TRUE(waitUntil([&] { return window->findChild<OnboardingView *>() == nullptr; }));
    view->presentOnboardingIfNeeded();
    ASSERT_TRUE(waitUntil([&] { return (sheet = window->findChild<OnboardingView *>()) != nullptr; }));
    // Get Started with a folder of the user's: the library moves there.
    TempFolder chosen;
    sheet->handleFolderImport(chosen.path());
    for (int step = 0; step < OnboardingView::totalSteps - 1; ++step)
        sheet->nextButton()->click();
    ASSERT_FALSE(sheet->getStartedButton()->isHidden());
    sheet->getStartedButton()->click();
    EXPECT_TRUE(Settings::shared().boolValue(QStringLiteral("hasCompletedOnboarding")));
    ASSERT_TRUE(waitUntil([&] { return app->appState().libraryRootURL() == QUrl::fromLocalFile(chosen.path()); }, 20000));
    view->presentOnboardingIfNeeded();
    EXPECT_FALSE(view->showingOnboarding());
}

} // namespace
