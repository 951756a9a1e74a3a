// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/quick/QuickCaptureViewModel.h"
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionView.h"
#include "platform/core/SingleShotTimer.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class CapturePipeline;
class CaptureErrorView;
class CaptureProgressView;
class CaptureSuccessView;
class Collection;
class ModelContext;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SmartCollection;

// The compact quick-capture form: a card that folds open from its header,
// with the address, title, tags, collections and two options, and under it a
// card for the running, failed or finished capture. The capture is the view
// model's; this only shows it and passes the user's answers on.
class QuickCaptureCoreView : public QWidget {
    Q_OBJECT
public:
    // The library's store context of the moment; null while none is open.
    using ContextSource = std::function<ModelContext *()>;

    static constexpr std::chrono::milliseconds resetDelay { 2000 };

    QuickCaptureCoreView(ContextSource context, CapturePipeline &pipeline, QWidget *parent = nullptr);
    ~QuickCaptureCoreView() override;

    // The timer behind the reset after a success; tests hand in their clock's.
    void setTimerFactory(SingleShotTimer::Factory factory);

    QuickCaptureViewModel &viewModel() { return m_model; }
    const QList<std::shared_ptr<Collection>> &collections() const { return m_collections; }
    const QList<std::shared_ptr<SmartCollection>> &smartCollections() const { return m_smartCollections; }

    QAbstractButton *header() const { return m_header; }
    QWidget *body() const { return m_body; }
    QLineEdit *urlField() const { return m_url; }
    QToolButton *pasteButton() const { return m_paste; }
    QLabel *urlWarning() const { return m_warning; }
    QLineEdit *titleField() const { return m_title; }
    QLineEdit *tagsField() const { return m_tags; }
    QPushButton *selectButton() const { return m_select; }
    QFrame *selectionBox() const { return m_selectionBox; }
    QLabel *collectionNames() const { return m_collectionNames; }
    QLabel *smartCollectionNames() const { return m_smartNames; }
    QCheckBox *cookieConsentToggle() const { return m_cookieConsent; }
    QCheckBox *allowDuplicateToggle() const { return m_allowDuplicate; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *captureButton() const { return m_capture; }
    CaptureProgressView *progressCard() const { return m_progress; }
    CaptureErrorView *errorCard() const { return m_error; }
    CaptureSuccessView *successCard() const { return m_success; }
    // The card shown now, or null.
    QWidget *statusCard() const;
    CollectionSelectionView *collectionSheet() const { return m_sheet; }
    QMessageBox *duplicateAlert() const { return m_duplicateAlert; }

    void openCollectionSheet();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reloadCollections();
    void showModel();
    void showCaptureState();
    void showDuplicateAlert();
    void submitAddress();

    ContextSource m_contextSource;
    CapturePipeline &m_pipeline;
    QuickCaptureViewModel m_model;
    QList<std::shared_ptr<Collection>> m_collections;
    QList<std::shared_ptr<SmartCollection>> m_smartCollections;
    QPointer<ModelContext> m_watchedContext;
    SingleShotTimer::Factory m_timerFactory;
    std::unique_ptr<SingleShotTimer> m_resetTimer;
    QWidget *m_shownCard = nullptr;

    QAbstractButton *m_header;
    QWidget *m_body;
    QLineEdit *m_url;
    QToolButton *m_paste;
    QLabel *m_warning;
    QLineEdit *m_title;
    QLineEdit *m_tags;
    QPushButton *m_select;
    QFrame *m_selectionBox;
    QLabel *m_collectionNames;
    QLabel *m_smartNames;
    QCheckBox *m_cookieConsent;
    QCheckBox *m_allowDuplicate;
    QPushButton *m_cancel;
    QPushButton *m_capture;
    CaptureProgressView *m_progress;
    CaptureErrorView *m_error;
    CaptureSuccessView *m_success;
    QPointer<CollectionSelectionView> m_sheet;
    QPointer<QMessageBox> m_duplicateAlert;
};
