// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/app/StoreContainer.h"

#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CapturePipeline;
class CaptureQueueRow;
class QVBoxLayout;

// The capture queue along the bottom of the main window: a row for each of
// the first five entries, and the ways out of a failed or refused capture.
// Below them, every order the full queue refused, each with its Retry.
// Hidden, taking no space, while the queue and the refused list are empty.
class CaptureQueueStatusBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maximumRows = 5;
    using ContainerProvider = std::function<StoreContainerPtr()>;

    CaptureQueueStatusBar(CapturePipeline &pipeline, ContainerProvider container, QWidget *parent = nullptr);

    QList<CaptureQueueRow *> rows() const;
    // One row for each order the full queue refused.
    QList<CaptureQueueRow *> refusedRows() const;
    LoginBrowserView *consentBrowser() const { return m_consentBrowser; }
    QString consentBrowserURL() const { return m_consentBrowserURL; }

signals:
    // A duplicate row's Open: the window shows the item already in the library.
    void openItemRequested(const QString &uuid);

private:
    void rebuild();
    void openConsentBrowser(const QString &id, const QUrl &url);
    void consentBrowserClosed();
    template <typename Action> void withContext(Action action);

    CapturePipeline &m_pipeline;
    ContainerProvider m_container;
    QWidget *m_rowsHolder;
    QVBoxLayout *m_rowsLayout;
    class QScrollArea *m_refusedArea;
    QWidget *m_refusedHolder;
    QVBoxLayout *m_refusedLayout;
    QString m_consentBrowserURL;
    std::optional<QString> m_consentBrowserEntryID;
    QPointer<LoginBrowserView> m_consentBrowser;
};
