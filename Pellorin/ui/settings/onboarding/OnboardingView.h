// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/settings/storage/CloudLocation.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>

class BrowserExtension;
class CloudLibraryFolderPrompts;
class QLabel;
class QPushButton;
class QStackedWidget;

#include <QMessageBox>

class GradientTile;
class QVariantAnimation;
class StepTransitionCover;

// A step's header: a tinted tile with its symbol, a title and a line under it.
class StepHero : public QWidget
{
    Q_OBJECT
public:
    StepHero(const QString &icon, const QColor &tint, const QString &title, const QString &subtitle,
             QWidget *parent = nullptr);
    // The step has arrived: the first time, its symbol bounces once.
    void arrive();
    // The symbol's size against its resting size; above 1 while it bounces.
    qreal symbolScale() const;
    QVariantAnimation *bounce() const { return m_bounce; }

private:
    GradientTile *m_tile;
    QVariantAnimation *m_bounce;
    bool m_hasAppeared = false;
};

// One feature: a small tinted tile, a title and a description.
class FeatureTile : public QWidget
{
    Q_OBJECT
public:
    FeatureTile(const QString &icon, const QColor &tint, const QString &title, const QString &description,
                QWidget *parent = nullptr);
    QString title() const { return m_title; }

private:
    QString m_title;
};

// The first-run sheet: what the program does, where the library goes, sync
// and the browser extension. It writes no setting; its presenter records
// that it was seen once it closes. Only "Get Started" with a chosen folder
// switches the library.
class OnboardingView : public QDialog
{
    Q_OBJECT
public:
    static constexpr int totalSteps = 4;
    static constexpr int fixedWidth = 620;
    static constexpr int fixedHeight = 720;

    struct Services {
        // Starts the switch to a folder; the sheet does not wait for it.
        std::function<void(const QString &folder)> switchLibrary;
        // Where a chosen folder is synced; none: every folder counts as local.
        CloudDetector cloudDetector;
        std::shared_ptr<BrowserExtension> extension;
        // The folder picker; none when the user cancelled. The desktop's dialog when absent.
        std::function<std::optional<QString>(QWidget *parent)> pickFolder;
    };

    explicit OnboardingView(Services services, QWidget *parent = nullptr);

    static constexpr int stepTransitionMs = 280;
    static constexpr int progressTransitionMs = 350;

    int currentStep() const { return m_currentStep; }
    bool backwards() const { return m_backwards; }
    // The step change in progress: the old step slides out towards the
    // leading edge and the new one in from the trailing edge (the other way
    // going back). Only a shown sheet animates.
    QVariantAnimation *stepTransition() const { return m_stepTransition; }
    bool isChangingStep() const;
    // Where the leaving and the arriving step are drawn now, across.
    int leavingOffset() const;
    int arrivingOffset() const;
    // The capsules' widths, for the current moment of their animation.
    QList<qreal> progressWidths() const;
    QVariantAnimation *progressTransition() const { return m_progressTransition; }
    void moveStep(int delta);
    void completeOnboarding();
    void skip();

    // The library step.
    void openFolderPicker();
    void handleFolderImport(const std::optional<QString> &folder);
    void useCloudFolder(const CloudLibraryPrompt &prompt);
    void useDefaultLocation();
    std::optional<QString> selectedLibraryFolder() const { return m_selectedFolder; }
    std::optional<CloudLocation> selectedCloudLocation() const { return m_cloudLocation; }
    std::optional<CloudLibraryPrompt> pendingCloudPrompt() const { return m_pendingPrompt; }
    bool showingContainerRefusal() const { return m_showingContainerRefusal; }
    // The open cloud dialog or refusal, while one is shown.
    QMessageBox *openAlert() const { return m_alert; }
    // The folder shown, the home folder written as "~".
    QString displayPath() const;
    QString locationCaption() const;
    // Empty unless the chosen folder is synced.
    QString cloudWarning() const;

    QPushButton *skipButton() const { return m_skip; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *getStartedButton() const { return m_getStarted; }
    QPushButton *useDefaultButton() const { return m_useDefault; }
    QPushButton *extensionButton() const { return m_extensionButton; }
    // What the extension button did: where the folder is and how a browser loads it.
    QLabel *extensionNote() const { return m_extensionNote; }
    // The steps' feature tiles, in order, for the welcome step.
    QList<FeatureTile *> welcomeTiles() const;

private:
    QWidget *welcomeStep();
    QWidget *libraryStep();
    QWidget *syncStep();
    QWidget *extensionsStep();
    void refresh();
    void presentAlerts();
    void startStepTransition(const QPixmap &leaving);
    // Both steps where they are when `done` of the change has passed.
    void placeSteps(qreal done);
    void stepArrived();

    Services m_services;
    int m_currentStep = 0;
    bool m_backwards = false;
    std::optional<QString> m_selectedFolder;
    std::optional<CloudLocation> m_cloudLocation;
    std::optional<CloudLibraryPrompt> m_pendingPrompt;
    bool m_showingContainerRefusal = false;
    QPointer<QMessageBox> m_alert;
    CloudLibraryFolderPrompts *m_prompts;

    QWidget *m_progress;
    QStackedWidget *m_steps;
    StepTransitionCover *m_cover;
    QVariantAnimation *m_stepTransition;
    QVariantAnimation *m_progressTransition;
    int m_previousStep = 0;
    QWidget *m_welcome;
    QLabel *m_locationCaption;
    QLabel *m_path;
    QLabel *m_warning;
    QPushButton *m_useDefault;
    QPushButton *m_extensionButton;
    QLabel *m_extensionNote;
    QPushButton *m_skip;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_getStarted;
};
