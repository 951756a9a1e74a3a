// SPDX-License-Identifier: AGPL-3.0-or-later
#include "InitializationView.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// Stacks an indeterminate bar, a title and a scan line in a centred column. The scan line starts
// hidden and is driven from outside through setScanProgress, while scanProgressText reads back
// what it shows.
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

    // A first start on a large library reads every item folder; the count
    // shows that the wait is going somewhere.
    m_scanProgress = new QLabel(this);
    m_scanProgress->setTextFormat(Qt::PlainText);
    m_scanProgress->hide();
    layout->addWidget(m_scanProgress, 0, Qt::AlignHCenter);

    layout->addStretch();
}

void InitializationView::setScanProgress(int itemsLoaded)
{
    // Below zero means no scan is running. Zero gives the bare sentence, since nothing has been
    // counted yet, and 25 gives the same sentence followed by "25 items".
    if (itemsLoaded < 0) {
        m_scanProgress->clear();
        m_scanProgress->hide();
        return;
    }
    m_scanProgress->setText(itemsLoaded == 0 ? tr("Reading the library folder...")
                                             : tr("Reading the library folder... %n items", nullptr, int(itemsLoaded)));
    m_scanProgress->show();
}

QString InitializationView::scanProgressText() const
{
    // isHidden() reports only an explicit hide(), so the text is returned even while the view
    // itself is not on screen; isVisible() would be false then.
    return m_scanProgress->isHidden() ? QString() : m_scanProgress->text();
}
