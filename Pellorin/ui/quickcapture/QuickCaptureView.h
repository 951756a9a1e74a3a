// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/PageTitleFetch.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/ui/destinations/CollectionDestinationModel.h"
#include "Pellorin/ui/destinations/FolderDestinationModel.h"
#include "Pellorin/ui/destinations/TagSuggestionModel.h"
#include "Pellorin/capture/quick/QuickCaptureState.h"

#include <QPointer>
#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class AppState;
class CapturePipeline;
class ComboBoxOverlay;
class QLabel;
class QPushButton;
class QuickCaptureForm;

// The quick-capture window ("quickcapture"): one address, its options, its
// destination, title and tags, handed to the capture queue as one order.
class QuickCaptureView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int titleDelayMs = 500;

    QuickCaptureView(AppState &appState, CapturePipeline &pipeline, QWidget *parent = nullptr);
    ~QuickCaptureView() override;
    // Makes the program's quick-capture window this view on the shared queue.
    static void install();

    QuickCaptureForm *form() const { return m_form; }
    QPushButton *captureButton() const { return m_captureButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QWidget *errorBanner() const { return m_banner; }
    QLabel *errorMessage() const { return m_bannerMessage; }
    QPushButton *retryButton() const { return m_retryButton; }
    ComboBoxOverlay *folderOverlay() const { return m_folderOverlay; }
    ComboBoxOverlay *collectionOverlay() const { return m_collectionOverlay; }
    ComboBoxOverlay *tagOverlay() const { return m_tagOverlay; }
    FolderHierarchyService &folderService() { return m_folderService; }
    FolderDestinationModel &destination() { return m_destination; }
    CollectionDestinationModel &collectionDestination() { return m_collectionDestination; }
    TagSuggestionModel &tagsModel() { return m_tagsModel; }
    QuickCaptureState &captureState() { return m_captureState; }
    const QStringList &allTags() const { return m_allTags; }
    LoginBrowserView *loginBrowser() const { return m_loginBrowser; }

    QString urlInput() const;
    QString titleInput() const;
    bool titleEdited() const { return m_titleEdited; }
    bool canCapture() const;
    bool isRedditURL() const;
    void capture(bool allowDuplicate);
    // Saves the page the login browser shows, as the user sees it signed in.
    void captureShownPage(bool allowDuplicate);
    QuickCaptureState &pageCaptureState() { return m_pageCaptureState; }
    // The application-modal question about an address already saved.
    bool confirmDuplicateCapture(const QString &title);
    // The system's alert sound; tests count it instead.
    void setAlertSound(std::function<void()> sound) { m_alertSound = std::move(sound); }

signals:
    void titleLookupFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void takePrefill();
    void urlInputChanged();
    void titleInputChanged();
    void autoFillTitle();
    void showCaptureState();
    void showOptionRows();
    void openLoginBrowser();
    void pageCaptureChanged();
    void focusAddressSoon();

    AppState &m_appState;
    CapturePipeline &m_pipeline;
    FolderHierarchyService m_folderService;
    FolderDestinationModel m_destination;
    CollectionDestinationModel m_collectionDestination;
    TagSuggestionModel m_tagsModel;
    QuickCaptureState m_captureState;
    // The course of a capture of the login browser's page, apart from the form's own.
    QuickCaptureState m_pageCaptureState;
    QStringList m_allTags;
    bool m_titleEdited = false;
    QString m_lastAutoFilledTitle;
    bool m_wasRedditURL = false;
    QTimer m_titleDelay;
    quint64 m_titleGeneration = 0;
    std::shared_ptr<PageTitleFetch::Cancellation> m_titleCancellation;
    std::function<void()> m_alertSound;

    QuickCaptureForm *m_form;
    QPushButton *m_captureButton;
    QPushButton *m_cancelButton;
    QWidget *m_banner;
    QLabel *m_bannerMessage;
    QPushButton *m_retryButton;
    ComboBoxOverlay *m_folderOverlay;
    ComboBoxOverlay *m_collectionOverlay;
    ComboBoxOverlay *m_tagOverlay;
    QPointer<LoginBrowserView> m_loginBrowser;
};
