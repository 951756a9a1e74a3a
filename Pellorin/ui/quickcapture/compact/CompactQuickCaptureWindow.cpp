// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/CompactQuickCaptureWindow.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/ui/quickcapture/compact/QuickCaptureCoreView.h"
#include "platform/objectstore/ModelContainer.h"

#include <QEvent>
#include <QVBoxLayout>

// Wraps the capture form in a window of fixed width whose height follows the form. The form gets a
// lookup function for the store's context, which yields null while no container is there, and the
// window refits its height whenever its layout asks. `appState` and `pipeline` must outlive the
// window.
CompactQuickCaptureWindow::CompactQuickCaptureWindow(AppState &appState, CapturePipeline &pipeline, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("compactquickcapture"));
    setWindowTitle(tr("Compact Quick Capture"));
    setFixedWidth(windowWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    // The store is looked up each time: the library may have moved to another since.
    AppState *state = &appState;
    m_form = new QuickCaptureCoreView(
        [state]() -> ModelContext * {
            const StoreContainerPtr container = state->appStateCore().lifecycleManager().modelContainer();
            return container ? &container->mainContext() : nullptr;
        },
        pipeline, this);
    layout->addWidget(m_form);
}

void CompactQuickCaptureWindow::install()
{
    // Only registers the factory; each call of it makes a new window without a parent.
    PellorinApp::setCompactQuickCaptureWindowFactory([](AppState &appState) -> QWidget * {
        return new CompactQuickCaptureWindow(appState, CapturePipeline::shared());
    });
}

bool CompactQuickCaptureWindow::event(QEvent *event)
{
    // As high as the form is, folded or open, with or without its status card.
    if (event->type() == QEvent::LayoutRequest && layout())
        setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(windowWidth)
                                                     : layout()->totalSizeHint().height());
    return QWidget::event(event);
}
