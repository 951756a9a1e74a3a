// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/CaptureErrorView.h"

#include "Pellorin/app/AppIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the card for a failed capture: a red warning symbol, a headline, a message line and a
// centred pair of buttons. The constructor moves each of its two callbacks into the click handler
// of the matching button, so what retrying or cancelling does is left to whoever creates the card.
// The message label gets no error text here; setError fills it in and replaces the text on each
// later call.
CaptureErrorView::CaptureErrorView(std::function<void()> onRetry, std::function<void()> onDismiss, QWidget *parent)
    : StatusCard(12, 16, parent)
{
    setObjectName(QStringLiteral("captureError"));
    auto *symbol = new QLabel(this);
    symbol->setPixmap(tinted(AppIcons::icon(QStringLiteral("warning")), 32, QColor(255, 59, 48)));
    column()->addWidget(symbol, 0, Qt::AlignHCenter);
    column()->addWidget(headlineLabel(tr("Capture Failed"), this));
    m_message = captionLabel(this);
    m_message->setObjectName(QStringLiteral("errorMessage"));
    column()->addWidget(m_message);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    m_cancel = new QPushButton(tr("Cancel"), this);
    // Auto-default is off for both buttons, so a surrounding dialog does not take either as its
    // default for Enter.
    m_cancel->setAutoDefault(false);
    m_retry = new QPushButton(tr("Retry"), this);
    m_retry->setAutoDefault(false);
    m_retry->setStyleSheet(QStringLiteral(
        "QPushButton { background: palette(highlight); color: palette(highlighted-text); border-radius: 5px;"
        " padding: 4px 12px; }"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_retry);
    buttons->addStretch();
    column()->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, [onDismiss = std::move(onDismiss)] {
        // Calling an empty std::function throws, so without a callback a click does nothing.
        if (onDismiss)
            onDismiss();
    });
    connect(m_retry, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
}

void CaptureErrorView::setError(const QuickCaptureError &error)
{
    m_message->setText(error.errorDescription());
}
