// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/quick/QuickCaptureViewModel.h"

#include "Pellorin/capture/pipeline/URLValidationService.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/SmartCollection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace {

// A process without a QGuiApplication, such as one running only QCoreApplication, has no clipboard
// to ask, so the cast guards the call below. A null string means no text; an empty but non-null
// one is passed on.
std::optional<QString> systemPasteboardText()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isNull())
        return std::nullopt;
    return text;
}

// QSet::remove() reports whether the key was there, so one lookup decides: a chosen key goes, and
// an absent one is added.
void toggle(QSet<QString> &set, const QString &key)
{
    if (!set.remove(key))
        set.insert(key);
}

} // namespace

// The system clipboard is the default reader; setPasteboardReader() can replace it.
QuickCaptureViewModel::QuickCaptureViewModel(QObject *parent)
    : QObject(parent)
    , m_pasteboard(&systemPasteboardText)
{
}

// Like the setters below, this emits even when the value is the same, so a slot that writes the
// value back unconditionally would recurse.
void QuickCaptureViewModel::setUrlInput(const QString &text)
{
    m_urlInput = text;
    emit changed();
}

void QuickCaptureViewModel::setTitleInput(const QString &text)
{
    m_titleInput = text;
    emit changed();
}

void QuickCaptureViewModel::setTagsInput(const QString &text)
{
    m_tagsInput = text;
    emit changed();
}

void QuickCaptureViewModel::setSelectedCollections(const QSet<QString> &paths)
{
    m_selectedCollections = paths;
    emit changed();
}

void QuickCaptureViewModel::setSelectedSmartCollections(const QSet<QString> &ids)
{
    m_selectedSmartCollections = ids;
    emit changed();
}

void QuickCaptureViewModel::setCaptureScreenshot(bool on)
{
    m_captureScreenshot = on;
    emit changed();
}

void QuickCaptureViewModel::setHandleCookieConsent(bool on)
{
    m_handleCookieConsent = on;
    emit changed();
}

void QuickCaptureViewModel::setAllowDuplicate(bool on)
{
    m_allowDuplicate = on;
    emit changed();
}

void QuickCaptureViewModel::setExpanded(bool expanded)
{
    m_isExpanded = expanded;
    emit changed();
}

// Gathers the form's values at the moment of the call. The address is left out because both
// capture paths pass it separately.
CaptureCoordinator::Inputs QuickCaptureViewModel::inputs() const
{
    CaptureCoordinator::Inputs inputs;
    inputs.title = m_titleInput;
    inputs.tags = m_tagsInput;
    inputs.collections = m_selectedCollections;
    inputs.smartCollectionIDs = m_selectedSmartCollections;
    inputs.captureScreenshot = m_captureScreenshot;
    inputs.handleCookieConsent = m_handleCookieConsent;
    inputs.allowDuplicate = m_allowDuplicate;
    return inputs;
}

void QuickCaptureViewModel::capture()
{
    if (m_coordinator)
        m_coordinator->startCapture(m_urlInput, inputs(), m_captureState);
}

void QuickCaptureViewModel::retryCapture()
{
    // The old error goes first so that it is not shown beside the new attempt, which uses the form
    // as it stands now, edits included.
    m_captureState.setCaptureError(std::nullopt);
    capture();
}

void QuickCaptureViewModel::dismissError()
{
    m_captureState.setCaptureError(std::nullopt);
}

void QuickCaptureViewModel::cancelDuplicate()
{
    // The alert closes first: each setter signals, and the other order would show an open question
    // that has lost its item or address.
    m_captureState.setShowingDuplicateAlert(false);
    m_captureState.setExistingDuplicateItem(nullptr);
    m_captureState.setPendingCaptureURL(std::nullopt);
}

void QuickCaptureViewModel::captureDuplicateAnyway()
{
    // Copied before cancelDuplicate() below clears the pending address.
    const std::optional<QUrl> url = m_captureState.pendingCaptureURL();
    if (!url || !m_coordinator)
        return;
    // The inputs are read when the capture starts, not now.
    QTimer::singleShot(0, this, [this, coordinator = *m_coordinator, url = *url] {
        CaptureCoordinator::Inputs duplicate = inputs();
        // Set on the local copy only, so the user's own switch keeps its value for later captures.
        duplicate.allowDuplicate = true;
        coordinator.capture(url, duplicate, &m_captureState);
    });
    cancelDuplicate();
}

void QuickCaptureViewModel::reset()
{
    m_urlInput.clear();
    m_titleInput.clear();
    m_tagsInput.clear();
    m_selectedCollections.clear();
    m_selectedSmartCollections.clear();
    m_captureState.reset();
    // Comes last because its signal also announces the fields cleared directly above. It emits
    // even when the form is already folded.
    setExpanded(false);
}

bool QuickCaptureViewModel::isValidURL() const
{
    return URLValidationService::normalizedURL(m_urlInput).has_value();
}

bool QuickCaptureViewModel::canCapture() const
{
    // The running test keeps a second capture from starting over the first, since both would write
    // to the same state.
    return !m_urlInput.trimmed().isEmpty() && isValidURL() && !m_captureState.isCapturing();
}

void QuickCaptureViewModel::toggleCollection(const QString &path)
{
    toggle(m_selectedCollections, path);
    emit changed();
}

void QuickCaptureViewModel::toggleSmartCollection(const QString &id)
{
    toggle(m_selectedSmartCollections, id);
    emit changed();
}

void QuickCaptureViewModel::pasteFromClipboard()
{
    // An empty std::function throws when called, so an unset reader counts as no text.
    const std::optional<QString> text = m_pasteboard ? m_pasteboard() : std::nullopt;
    if (text && URLValidationService::normalizedURL(*text))
        setUrlInput(*text);
}

QString QuickCaptureViewModel::selectedCollectionNames(const QList<std::shared_ptr<Collection>> &collections) const
{
    QStringList names;
    // A QSet has no fixed order, so the names need not follow the order of choosing. Paths missing
    // from the list are skipped.
    for (const QString &path : m_selectedCollections) {
        const auto match = std::find_if(collections.cbegin(), collections.cend(),
            [&path](const auto &collection) { return collection && collection->path() == path; });
        // "Work/Papers" gives "Papers"; a path without a slash gives itself.
        if (match != collections.cend())
            names.append((*match)->path().split(QLatin1Char('/')).last());
    }
    return names.join(QStringLiteral(", "));
}

QString QuickCaptureViewModel::selectedSmartCollectionNames(
    const QList<std::shared_ptr<SmartCollection>> &smartCollections) const
{
    QStringList names;
    for (const QString &id : m_selectedSmartCollections) {
        const auto match = std::find_if(smartCollections.cbegin(), smartCollections.cend(),
            [&id](const auto &collection) { return collection && collection->id() == id; });
        if (match != smartCollections.cend())
            names.append((*match)->name());
    }
    return names.join(QStringLiteral(", "));
}
