// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/quick/CaptureCoordinator.h"
#include "Pellorin/capture/quick/QuickCaptureState.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Collection;
class SmartCollection;

// What the user enters in the compact quick-capture form, and its actions.
// The capture itself is the coordinator's, which the form hands in each time
// it is shown; without one the capture actions do nothing. Main thread.
class QuickCaptureViewModel : public QObject {
    Q_OBJECT
public:
    // The pasteboard's plain text, nothing when it holds none.
    using PasteboardReader = std::function<std::optional<QString>()>;

    explicit QuickCaptureViewModel(QObject *parent = nullptr);

    QString urlInput() const { return m_urlInput; }
    void setUrlInput(const QString &text);
    QString titleInput() const { return m_titleInput; }
    void setTitleInput(const QString &text);
    QString tagsInput() const { return m_tagsInput; }
    void setTagsInput(const QString &text);
    const QSet<QString> &selectedCollections() const { return m_selectedCollections; }
    void setSelectedCollections(const QSet<QString> &paths);
    const QSet<QString> &selectedSmartCollections() const { return m_selectedSmartCollections; }
    void setSelectedSmartCollections(const QSet<QString> &ids);
    bool captureScreenshot() const { return m_captureScreenshot; }
    void setCaptureScreenshot(bool on);
    bool handleCookieConsent() const { return m_handleCookieConsent; }
    void setHandleCookieConsent(bool on);
    bool allowDuplicate() const { return m_allowDuplicate; }
    void setAllowDuplicate(bool on);
    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool expanded);
    QuickCaptureState &captureState() { return m_captureState; }
    const std::optional<CaptureCoordinator> &coordinator() const { return m_coordinator; }
    void setCoordinator(std::optional<CaptureCoordinator> coordinator) { m_coordinator = std::move(coordinator); }
    void setPasteboardReader(PasteboardReader reader) { m_pasteboard = std::move(reader); }

    // Callers test canCapture() first: this does not.
    void capture();
    void retryCapture();
    void dismissError();
    void cancelDuplicate();
    // Captures the pending address again with duplicates allowed; the
    // question closes at once, the capture starts on the next turn.
    void captureDuplicateAnyway();
    // Empties the texts and selections and the capture's course, and folds
    // the form; the switches and the coordinator stay.
    void reset();

    bool isValidURL() const;
    bool canCapture() const;
    void toggleCollection(const QString &path);
    void toggleSmartCollection(const QString &id);
    // Takes the pasteboard's text as it is, when it reads as an address.
    void pasteFromClipboard();
    // The last "/"-piece of each chosen path found in `collections`, joined by ", ".
    QString selectedCollectionNames(const QList<std::shared_ptr<Collection>> &collections) const;
    QString selectedSmartCollectionNames(const QList<std::shared_ptr<SmartCollection>> &smartCollections) const;

signals:
    void changed();

private:
    CaptureCoordinator::Inputs inputs() const;

    QString m_urlInput;
    QString m_titleInput;
    QString m_tagsInput;
    QSet<QString> m_selectedCollections;
    QSet<QString> m_selectedSmartCollections;
    bool m_captureScreenshot = true;
    bool m_handleCookieConsent = true;
    bool m_allowDuplicate = false;
    bool m_isExpanded = false;
    QuickCaptureState m_captureState;
    std::optional<CaptureCoordinator> m_coordinator;
    PasteboardReader m_pasteboard;
};
