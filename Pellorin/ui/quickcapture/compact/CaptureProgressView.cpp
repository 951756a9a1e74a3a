// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/CaptureProgressView.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// Shows a running capture as a busy bar above one line of text. The constructor ends with
// setProgress(std::nullopt), which needs m_text to exist already and shows the general wording
// until a step is passed in.
CaptureProgressView::CaptureProgressView(QWidget *parent)
    : StatusCard(8, 12, parent)
{
    setObjectName(QStringLiteral("captureProgress"));
    auto *spinner = new QProgressBar(this);
    // An equal minimum and maximum of 0 puts QProgressBar in its busy state.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(96, 6);
    column()->addWidget(spinner, 0, Qt::AlignHCenter);
    m_text = captionLabel(this);
    column()->addWidget(m_text);
    setProgress(std::nullopt);
}

void CaptureProgressView::setProgress(const std::optional<CaptureProgress> &progress)
{
    m_text->setText(progress ? progress->status.displayName() : tr("Capturing..."));
}

QString CaptureProgressView::text() const
{
    return m_text->text();
}
