// SPDX-License-Identifier: AGPL-3.0-or-later
#include "QuickCaptureWindow.h"

#include "AppState.h"

#include "platform/core/NotificationCenter.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QuickCaptureWindow::QuickCaptureWindow(AppState &appState, QWidget *parent)
    : QWidget(parent, Qt::Window), m_appState(appState)
{
    setObjectName(QStringLiteral("quickcapture"));
    setWindowTitle(tr("Quick Capture"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Address to save"), this));
    m_address = new QLineEdit(this);
    m_address->setPlaceholderText(QStringLiteral("https://"));
    m_address->setMinimumWidth(420);
    layout->addWidget(m_address);
    // The connection serves requests that arrive while the window exists; the direct call after it
    // picks up one that was already waiting.
    connect(&m_appState, &AppState::pendingQuickCapturePrefillURLChanged, this, &QuickCaptureWindow::takePrefill);
    takePrefill();
    // Shown before the library was ready, the window has not seen its folders yet.
    NotificationCenter::shared().observe(QStringLiteral("AppStateInitialized"), this, [this](const QVariantMap &) {
        // A hidden window can skip the scan, because showEvent loads the folders anyway.
        if (isVisible())
            m_folderService.loadFolders(m_appState.libraryRootURL().toLocalFile());
    });
}

QString QuickCaptureWindow::address() const
{
    // The text is returned as it stands in the field, neither trimmed nor checked to be an
    // address.
    return m_address->text();
}

void QuickCaptureWindow::takePrefill()
{
    const QString prefill = m_appState.pendingQuickCapturePrefillURL();
    if (prefill.isEmpty())
        return;
    // A prefill replaces whatever the field holds, including text being typed.
    m_address->setText(prefill);
    // Clearing the request keeps it from being taken twice. If this sets off the change signal,
    // the nested call finds an empty prefill and returns at once.
    m_appState.setPendingQuickCapturePrefillURL(QString());
}

void QuickCaptureWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_appState.appStateCore().focusManager().setFocus(FocusContext::quickCapture);
    m_folderService.loadFolders(m_appState.libraryRootURL().toLocalFile());
}

void QuickCaptureWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The keys go back to the area that had them before the window opened.
    FocusManager &focus = m_appState.appStateCore().focusManager();
    // Focus is handed back only while quick capture still holds it. If another area has claimed it
    // in the meantime, restoring the previous context would take it away again.
    if (focus.currentContext() == FocusContext::quickCapture)
        focus.setFocus(focus.previousContext());
}
