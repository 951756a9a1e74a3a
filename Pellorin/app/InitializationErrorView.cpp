// SPDX-License-Identifier: AGPL-3.0-or-later
#include "InitializationErrorView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a vertically centred column of warning sign, title, error text and Retry button, held in
// the middle by a stretch at each end. The error label starts empty, and setError fills it later.
// A click on Retry is only passed on as retryRequested, so whoever owns the view must connect that
// signal and run the start-up again.
InitializationErrorView::InitializationErrorView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addStretch();

    auto *symbol = new QLabel(QStringLiteral("\u26A0"), this);
    QFont symbolFont = symbol->font();
    symbolFont.setPointSize(48);
    symbol->setFont(symbolFont);
    symbol->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(symbol, 0, Qt::AlignHCenter);

    auto *title = new QLabel(tr("Initialization Failed"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.7);
    title->setFont(titleFont);
    title->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    m_description = new QLabel(this);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignCenter);
    // Keeps an error that contains markup characters, such as a path with "<" in it, from being
    // rendered as rich text.
    m_description->setTextFormat(Qt::PlainText);
    m_description->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(m_description, 0, Qt::AlignHCenter);

    auto *retry = new QPushButton(tr("Retry"), this);
    connect(retry, &QPushButton::clicked, this, &InitializationErrorView::retryRequested);
    layout->addWidget(retry, 0, Qt::AlignHCenter);

    layout->addStretch();
}

void InitializationErrorView::setError(const QString &error)
{
    m_description->setText(error);
}
