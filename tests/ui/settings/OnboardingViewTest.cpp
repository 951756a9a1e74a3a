// SPDX-License-Identifier: AGPL-3.0-or-later
// The first-run sheet on its own, with a recording library switch and an
// injected cloud detector.
#include "TestHelpers.h"

#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/ui/settings/advanced/BrowserExtension.h"
#include "Pellorin/ui/settings/onboarding/OnboardingView.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace {

// Tests the first-run sheet through its buttons and handlers, with every service that Sheet passes
// in replaced by a lambda. Library switches and folder picks are written to lists, and the cloud
// detector decides by the text of the path alone, so most folders need not exist. Steps, slides
// and the hero's bounce are checked by setting the animations' time by hand and reading the state
// back. Dialogs close on a later turn of the event loop and are therefore waited for.
struct Sheet {
    // One entry for each call of switchLibrary, so its size tells how often the library was
    // switched.
    QStringList switches;
    // One entry for each time the picker opens. A cancelled one is entered as an empty string, so
    // the size counts openings and not choices.
    QStringList picked;
    // What the picker returns; without a value it acts as cancelled. It stays in force until a
    // test changes it.
    std::optional<QString> nextPick;
    // Declared last so that it is destroyed before the lists its services write to.
    std::unique_ptr<OnboardingView> view;

    Sheet()
    {
        OnboardingView::Services services;
        services.switchLibrary = [this](const QString &folder) { switches.append(folder); };
        // Three outcomes by substring: a provider the user may still accept, the program's own
        // sync folder, and otherwise an ordinary local folder.
        services.cloudDetector = [](const QString &folder) -> std::optional<CloudLocation> {
            if (folder.contains(QStringLiteral("/CloudStorage/GoogleDrive")))
                return CloudLocation{CloudLocation::Kind::fileProvider, QStringLiteral("Google Drive")};
            if (folder.contains(QStringLiteral("/PellorinSync")))
                return CloudLocation{CloudLocation::Kind::appSyncContainer, {}};
            return std::nullopt;
        };
        services.pickFolder = [this](QWidget *) {
            picked.append(nextPick.value_or(QString()));
            return nextPick;
        };
        view = std::make_unique<OnboardingView>(std::move(services));
    }
    // Which of Skip, Back, Next and Get Started are shown.
    QString buttons() const
    {
        QStringList shown;
        // isHidden() asks whether the button itself was hidden. isVisible() would be false for
        // every button while the sheet has not been shown, and some tests never show it.
        for (QPushButton *b : {view->skipButton(), view->backButton(), view->nextButton(), view->getStartedButton()})
            if (!b->isHidden())
                shown.append(b->text());
        return shown.join(u',');
    }
};

TEST(Onboarding, EachStepShowsItsButtons)
{
    Sheet s;
    EXPECT_EQ(s.view->size(), QSize(620, 720));
    // Indexed by step: Back is missing only on the first, and Get Started takes the place of Next
    // on the last.
    const QStringList expected = {QStringLiteral("Skip,Next"), QStringLiteral("Skip,Back,Next"),
                                  QStringLiteral("Skip,Back,Next"), QStringLiteral("Skip,Back,Get Started")};
    for (int step = 0; step < OnboardingView::totalSteps; ++step) {
        EXPECT_EQ(s.view->currentStep(), step);
        EXPECT_EQ(s.buttons(), expected[step]) << step;
        // The last step has no Next, so the loop ends on step 3 without leaving it.
        if (step + 1 < OnboardingView::totalSteps)
            s.view->nextButton()->click();
    }
    // Tells the direction of the latest move, and all moves so far went forward.
    EXPECT_FALSE(s.view->backwards());
    s.view->backButton()->click();
    EXPECT_TRUE(s.view->backwards());
    EXPECT_EQ(s.view->currentStep(), 2);
    s.view->nextButton()->click();
    EXPECT_FALSE(s.view->backwards());
    // Six features: nothing for phones and tablets.
    EXPECT_EQ(s.view->welcomeTiles().size(), 6);
}

// The extension button opens the extension's folder and says where a browser
// loads it, naming the folder without its whole path; without the folder, or
// when the desktop could not open it, it says so instead of claiming it is open.
TEST(Onboarding, TheExtensionButtonOpensTheFolderAndSaysHowToLoadIt)
{
    TempFolder temp;
    const QString folder = temp.filePath(QStringLiteral("browser"));
    // Only "browser" is created; "gone" never is, which gives the third case its missing folder.
    QDir().mkpath(folder);
    // The first flag is what the file manager reports, the second whether the note may say the
    // folder is open. A working opener is not enough: the third case has one, but no folder to
    // open.
    struct Case {
        QString folder;
        bool openerWorks;
        bool opens;
    };
    for (const Case &c : {Case{folder, true, true}, Case{folder, false, false},
                          Case{temp.filePath(QStringLiteral("gone")), true, false}}) {
        QList<QUrl> opened;
        // The opener's callback is kept here, so the test decides when the file manager answers
        // and can look at the note before that.
        std::function<void(bool)> answer;
        OnboardingView::Services services;
        services.extension = std::make_shared<HostManifestExtension>(
            QStringList(), c.folder, [&](const QUrl &url, std::function<void(bool)> done) {
                opened.append(url);
                answer = std::move(done);
            });
        OnboardingView view(std::move(services));
        EXPECT_TRUE(view.extensionNote()->isHidden());
        view.extensionButton()->click();
        // The click does not wait for the file manager: the note comes with its answer.
        if (answer) {
            EXPECT_TRUE(view.extensionNote()->isHidden());
            // Reached only when the opener was called. With the folder missing it never is, and
            // the note has to appear straight from the click.
            std::exchange(answer, {})(c.openerWorks);
        }
        EXPECT_FALSE(view.extensionNote()->isHidden());
        const QString note = view.extensionNote()->text();
        EXPECT_FALSE(note.contains(temp.path())) << "an absolute path: " << qPrintable(note);
        if (c.opens) {
            EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
            EXPECT_TRUE(note.contains(QStringLiteral("“browser”"))) << qPrintable(note);
            EXPECT_TRUE(note.contains(QStringLiteral("chrome://extensions"))) << qPrintable(note);
        } else {
            // Tells the two failures apart: a folder that exists was handed to the opener and
            // failed there, a missing one was never handed over.
            EXPECT_EQ(opened.isEmpty(), !QFileInfo(c.folder).isDir());
            EXPECT_TRUE(note.contains(QStringLiteral("could not be opened"))) << qPrintable(note);
        }
    }
}

TEST(Onboarding, SkipSwitchesNothingAndGetStartedSwitchesOnce)
{
    TempFolder folder;
    Sheet skipped;
    // A folder is chosen first, so that Skip has something to throw away.
    skipped.view->handleFolderImport(folder.path());
    skipped.view->skipButton()->click();
    EXPECT_EQ(skipped.view->result(), QDialog::Rejected);
    EXPECT_TRUE(skipped.switches.isEmpty());

    Sheet defaults;
    // Finishing without a choice means keeping the default, which needs no switch.
    defaults.view->completeOnboarding();
    EXPECT_TRUE(defaults.switches.isEmpty());

    Sheet chosen;
    chosen.view->handleFolderImport(folder.path());
    chosen.view->completeOnboarding();
    // Comparing with a list of one checks both the folder and that the switch happened once.
    EXPECT_EQ(chosen.switches, QStringList{folder.path()});
}

TEST(Onboarding, TheLibraryStepShowsTheDefaultUntilAFolderIsChosen)
{
    Sheet s;
    const QString defaultPath = LibraryManager::defaultLibraryPath();
    // The next check cuts the home folder off the front of the path, which is only right when the
    // path lies below it. With a home of /home/u, /home/u/Lib would be shown as ~/Lib.
    ASSERT_TRUE(defaultPath.startsWith(QDir::homePath() + u'/'));
    EXPECT_EQ(s.view->displayPath(), u'~' + defaultPath.mid(QDir::homePath().size()));
    EXPECT_EQ(s.view->locationCaption(), QStringLiteral("Default location:"));
    EXPECT_TRUE(s.view->useDefaultButton()->isHidden());

    // A cancelled picker changes nothing.
    s.view->openFolderPicker();
    EXPECT_FALSE(s.view->selectedLibraryFolder());

    // Only a path to display: nothing in this test creates the folder.
    const QString local = QDir::homePath() + QStringLiteral("/Archive");
    s.nextPick = local;
    s.view->openFolderPicker();
    EXPECT_EQ(s.view->displayPath(), QStringLiteral("~/Archive"));
    EXPECT_EQ(s.view->locationCaption(), QStringLiteral("Selected Location:"));
    EXPECT_FALSE(s.view->useDefaultButton()->isHidden());
    // Going back to the default clears the selection instead of storing the default path as a
    // choice, so the caption changes back as well.
    s.view->useDefaultButton()->click();
    EXPECT_FALSE(s.view->selectedLibraryFolder());
    EXPECT_EQ(s.view->locationCaption(), QStringLiteral("Default location:"));
}

// The hero of the step shown now, if it has one.
StepHero *shownHero(OnboardingView &view)
{
    // isVisibleTo() asks whether the hero would show if the sheet did, so this works on a sheet
    // that was never shown. Returns null when no step hero qualifies.
    for (StepHero *hero : view.findChildren<StepHero *>())
        if (hero->isVisibleTo(&view))
            return hero;
    return nullptr;
}

// Where the children of the shown step sit, so a test sees any of them move.
QList<QRect> stepLayout(OnboardingView &view)
{
    QList<QRect> places;
    // Takes the widgets that share the hero's parent, with positions measured from the sheet, so
    // that a move of the whole step shows up too. The hero is checked for null before its parent
    // is asked for; without a hero the list is empty.
    for (QWidget *child : view.findChildren<QWidget *>())
        if (child->isVisibleTo(&view) && shownHero(view) && child->parentWidget() == shownHero(view)->parentWidget())
            places.append(QRect(child->mapTo(&view, QPoint()), child->size()));
    return places;
}

TEST(Onboarding, StepsSlideInFromTheTrailingEdgeAndBackFromTheLeadingOne)
{
    struct Case {
        Qt::LayoutDirection direction;
        int delta;
        int arrivingSide; // where the arriving step starts: +1 right, -1 left
    };
    // Going forward, a step arrives from the right in a left-to-right layout, and going back from
    // the left. A right-to-left layout swaps the two.
    for (const Case c : {Case{Qt::LeftToRight, +1, +1}, Case{Qt::LeftToRight, -1, -1}, Case{Qt::RightToLeft, +1, -1},
                         Case{Qt::RightToLeft, -1, +1}}) {
        Sheet s;
        s.view->setLayoutDirection(c.direction);
        s.view->show();
        QVariantAnimation *slide = s.view->stepTransition();
        // Going back needs a step to return to, so the sheet is first taken to step 2. Each slide
        // is ended by hand before the next one starts.
        if (c.delta < 0) {
            for (int i = 0; i < 2; ++i) {
                s.view->moveStep(+1);
                slide->setCurrentTime(OnboardingView::stepTransitionMs);
            }
        }
        const int from = s.view->currentStep();
        s.view->moveStep(c.delta);
        ASSERT_TRUE(s.view->isChangingStep());
        // The step number changes as soon as the move starts; only the drawing takes time.
        EXPECT_EQ(s.view->currentStep(), from + c.delta);
        EXPECT_EQ(slide->duration(), 280);
        EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::InOutQuad);
        // Taken at the start of the slide and compared with the layout after its end.
        const QList<QRect> settled = stepLayout(*s.view);
        int width = 0;
        // The start, a quarter, a half and three quarters of the 280 ms.
        for (const int ms : {0, 70, 140, 210}) {
            slide->setCurrentTime(ms);
            const int leaving = s.view->leavingOffset();
            const int arriving = s.view->arrivingOffset();
            if (ms == 0) {
                EXPECT_EQ(leaving, 0);
                // At time 0 the leaving step has not moved, so the arriving step's offset is the
                // full distance between the two. The later times are measured against it.
                width = std::abs(arriving);
                EXPECT_GT(width, 500);
            }
            // Side by side, moving together: no gap, no overlap.
            EXPECT_EQ(arriving - leaving, c.arrivingSide * width) << ms;
            // The arriving step must not reach or cross its resting place before the end. An
            // offset of 0 would count as -1 here, which fails for a step coming from the right.
            EXPECT_EQ(arriving > 0 ? 1 : -1, c.arrivingSide) << ms;
        }
        slide->setCurrentTime(OnboardingView::stepTransitionMs);
        EXPECT_FALSE(s.view->isChangingStep());
        EXPECT_EQ(s.view->arrivingOffset(), 0);
        // What arrived is laid out where it was drawn while sliding: nothing jumps.
        EXPECT_EQ(stepLayout(*s.view), settled);
    }
}

TEST(Onboarding, TheWideCapsuleMovesAndTheHeroBouncesOnceOnItsFirstArrival)
{
    Sheet s;
    s.view->show();
    using Widths = QList<qreal>;
    EXPECT_EQ(s.view->progressWidths(), (Widths{20, 6, 6, 6}));
    s.view->nextButton()->click();
    QVariantAnimation *capsules = s.view->progressTransition();
    // The time is set by hand from here on, so the animation has to be running already.
    ASSERT_EQ(capsules->state(), QAbstractAnimation::Running);
    EXPECT_EQ(capsules->duration(), 350);
    capsules->setCurrentTime(0);
    EXPECT_EQ(s.view->progressWidths(), (Widths{20, 6, 6, 6}));
    capsules->setCurrentTime(120);
    const Widths between = s.view->progressWidths();
    EXPECT_GT(between[1], 6);
    EXPECT_LT(between[1], 20);
    // What one capsule loses the other gains: 20 and 6 make 26 at any moment, so the row of
    // capsules keeps its total width.
    EXPECT_DOUBLE_EQ(between[0] + between[1], 26);
    capsules->setCurrentTime(350);
    EXPECT_EQ(s.view->progressWidths(), (Widths{6, 20, 6, 6}));

    // The hero's symbol waits for its step to arrive, then bounces once.
    StepHero *hero = shownHero(*s.view);
    ASSERT_NE(hero, nullptr);
    // The step is still sliding in, and a bounce now would be over or half done by the time it has
    // arrived.
    EXPECT_NE(hero->bounce()->state(), QAbstractAnimation::Running);
    s.view->stepTransition()->setCurrentTime(OnboardingView::stepTransitionMs);
    ASSERT_EQ(hero->bounce()->state(), QAbstractAnimation::Running);
    // A third of the way in, the symbol must be clearly enlarged; at the end it must be back at
    // exactly 1.0.
    hero->bounce()->setCurrentTime(hero->bounce()->duration() / 3);
    EXPECT_GT(hero->symbolScale(), 1.1);
    hero->bounce()->setCurrentTime(hero->bounce()->duration());
    EXPECT_EQ(hero->symbolScale(), 1.0);

    // Quick presses: each change ends where it was going before the next starts.
    s.view->nextButton()->click();
    // Pressed while the slide to step 2 is still under way. Neither press may be lost: 1 becomes
    // 3.
    s.view->nextButton()->click();
    EXPECT_EQ(s.view->currentStep(), 3);
    s.view->stepTransition()->setCurrentTime(OnboardingView::stepTransitionMs);
    s.view->backButton()->click();
    s.view->backButton()->click();
    s.view->stepTransition()->setCurrentTime(OnboardingView::stepTransitionMs);
    EXPECT_EQ(s.view->currentStep(), 1);
    // The same hero object is back, so the step was kept and not built anew, and its one bounce
    // has been used up.
    EXPECT_EQ(shownHero(*s.view), hero);
    EXPECT_NE(hero->bounce()->state(), QAbstractAnimation::Running);
}

TEST(Onboarding, ASyncedFolderIsOnlyTakenOnceTheUserAgrees)
{
    Sheet s;
    const QString drive = QDir::homePath() + QStringLiteral("/CloudStorage/GoogleDrive/Library");
    s.view->show();

    // Cancel leaves the default in place.
    s.view->handleFolderImport(drive);
    ASSERT_TRUE(s.view->pendingCloudPrompt());
    ASSERT_NE(s.view->openAlert(), nullptr);
    EXPECT_TRUE(s.view->openAlert()->text().contains(QStringLiteral("Google Drive")));
    s.view->openAlert()->button(QMessageBox::Cancel)->click();
    // The click only starts the closing, so the loop has to turn before the dialog is gone and the
    // result can be read.
    ASSERT_TRUE(waitUntil([&] { return s.view->openAlert() == nullptr; }));
    EXPECT_FALSE(s.view->pendingCloudPrompt());
    EXPECT_FALSE(s.view->selectedLibraryFolder());
    EXPECT_TRUE(s.view->cloudWarning().isEmpty());

    // "Use This Folder" takes it, with a warning naming the provider.
    s.view->handleFolderImport(drive);
    ASSERT_NE(s.view->openAlert(), nullptr);
    // Found by its label, since unlike Cancel it is not looked up through a standard button code.
    for (QAbstractButton *b : s.view->openAlert()->buttons())
        if (b->text() == QStringLiteral("Use This Folder"))
            b->click();
    ASSERT_TRUE(waitUntil([&] { return s.view->openAlert() == nullptr; }));
    EXPECT_EQ(s.view->selectedLibraryFolder(), drive);
    EXPECT_EQ(s.view->cloudWarning(),
              QStringLiteral("Synced by Google Drive: archives leave this computer and the database may get corrupted."));
    // The warning belongs to the chosen folder and goes when the choice does.
    s.view->useDefaultLocation();
    EXPECT_TRUE(s.view->cloudWarning().isEmpty());

    // "Choose Another Folder…" opens the picker again once the dialog is gone.
    s.view->handleFolderImport(drive);
    ASSERT_NE(s.view->openAlert(), nullptr);
    for (QAbstractButton *b : s.view->openAlert()->buttons())
        if (b->text() == QStringLiteral("Choose Another Folder…"))
            b->click();
    // No next pick is set, so the picker that opens again counts as one opening and then as
    // cancelled, which leaves the selection empty.
    ASSERT_TRUE(waitUntil([&] { return s.picked.size() == 1; }));
    EXPECT_FALSE(s.view->selectedLibraryFolder());

    // The program's own sync folder is refused and the selection stays.
    s.view->handleFolderImport(QDir::homePath() + QStringLiteral("/PellorinSync/Library"));
    // Unlike a provider's folder, this one gives no choice to accept: the sheet shows a refusal in
    // place of the prompt.
    EXPECT_TRUE(s.view->showingContainerRefusal());
    ASSERT_NE(s.view->openAlert(), nullptr);
    EXPECT_EQ(s.view->openAlert()->windowTitle(), QStringLiteral("Folder Not Usable"));
    EXPECT_FALSE(s.view->selectedLibraryFolder());
}

} // namespace
