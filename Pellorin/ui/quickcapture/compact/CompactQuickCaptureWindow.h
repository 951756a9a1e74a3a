// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class AppState;
class CapturePipeline;
class QuickCaptureCoreView;

// A small window that holds the compact quick-capture form, on the
// library's store and the shared capture queue.
class CompactQuickCaptureWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int windowWidth = 420;

    CompactQuickCaptureWindow(AppState &appState, CapturePipeline &pipeline, QWidget *parent = nullptr);
    // Makes the program's "compactquickcapture" window this one.
    static void install();

    QuickCaptureCoreView *form() const { return m_form; }

protected:
    bool event(QEvent *event) override;

private:
    QuickCaptureCoreView *m_form;
};
