// SPDX-License-Identifier: AGPL-3.0-or-later
#include "InitializationView.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

InitializationView::InitializationView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();

    auto *progress = new QProgressBar(this);
    progress->setRange(0, 0); // indeterminate
    progress->setTextVisible(false);
    progress->setFixedWidth(240);
    layout->addWidget(progress, 0, Qt::AlignHCenter);

    auto *title = new QLabel(tr("Initializing Pellorin..."), this);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    title->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    layout->addStretch();
}
