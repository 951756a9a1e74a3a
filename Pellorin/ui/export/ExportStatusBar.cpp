// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ExportStatusBar.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/ExportProgressModel.h"
#include "platform/desktop/FileManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Lists the exports as one row each, with an icon, a text and controls that depend on the entry's
// state. Rows are never updated in place: each change signal from the model makes rebuild() delete
// them all and create them afresh from the current entries. The bar hides itself when there are
// none. Closing a row only removes its entry from the model.
ExportStatusBar::ExportStatusBar(ExportProgressModel &model, QWidget *parent)
    : QWidget(parent), m_model(&model), m_reveal([](const QString &path) { FileManager::reveal(path); })
{
    setObjectName(QStringLiteral("exportStatusBar"));
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(10, 4, 10, 4);
    m_rows->setSpacing(4);
    connect(&model, &ExportProgressModel::changed, this, &ExportStatusBar::rebuild);
    rebuild();
}

void ExportStatusBar::rebuild()
{
    // takeAt() hands over the layout item, and deleting that does not delete its widget, so both
    // are deleted. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A model that is gone counts as one without entries, so the bar empties and hides.
    const QList<ExportProgressModel::Entry> entries = m_model ? m_model->entries() : QList<ExportProgressModel::Entry>();
    setVisible(!entries.isEmpty());
    using State = ExportProgressModel::Entry::State;
    for (const ExportProgressModel::Entry &entry : entries) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("exportRow"));
        row->setProperty("exportState", int(entry.state));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto *icon = new QLabel(row);
        icon->setPixmap(AppIcons::icon(entry.state == State::failed ? QStringLiteral("warning")
                                                                    : QStringLiteral("export"))
                            .pixmap(16, 16));
        layout->addWidget(icon);
        auto *text = new QLabel(ExportProgressModel::text(entry), row);
        text->setObjectName(QStringLiteral("exportText"));
        // Keeps a file name containing markup characters from being rendered as rich text.
        text->setTextFormat(Qt::PlainText);
        // The text's own width is ignored, so a long name cannot force the window wider; the
        // stretch below gives it the space the controls leave.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        text->setToolTip(entry.state == State::saved ? entry.path : QString());
        layout->addWidget(text, 1);
        // The handlers capture the id and a copy of the path, not the entry, because they run long
        // after this list of entries has gone.
        const int id = entry.id;
        if (entry.state == State::working) {
            auto *busy = new QProgressBar(row);
            busy->setObjectName(QStringLiteral("exportBusy"));
            // A range of 0 to 0 makes QProgressBar show a busy animation without a percentage.
            busy->setRange(0, 0);
            busy->setTextVisible(false);
            busy->setFixedSize(120, 10);
            layout->addWidget(busy);
        } else {
            if (entry.state == State::saved) {
                auto *show = new QPushButton(tr("Show in Folder"), row);
                show->setObjectName(QStringLiteral("exportShowInFolder"));
                const QString path = entry.path;
                connect(show, &QPushButton::clicked, this, [this, path] {
                    if (m_reveal)
                        m_reveal(path);
                });
                layout->addWidget(show);
            }
            auto *close = new QToolButton(row);
            close->setObjectName(QStringLiteral("exportClose"));
            close->setIcon(AppIcons::icon(QStringLiteral("close")));
            close->setAutoRaise(true);
            close->setToolTip(tr("Close"));
            // Taken on the next turn: the row goes with the rebuild.
            connect(close, &QToolButton::clicked, this, [this, id] {
                // Removing the entry at once could rebuild the rows and delete this button inside
                // its own clicked signal. The queued call runs after the signal has returned, and
                // is dropped if the bar is destroyed first.
                QMetaObject::invokeMethod(this, [this, id] {
                    if (m_model)
                        m_model->remove(id);
                }, Qt::QueuedConnection);
            });
            layout->addWidget(close);
        }
        m_rows->addWidget(row);
    }
}
