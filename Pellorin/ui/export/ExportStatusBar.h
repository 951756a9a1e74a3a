// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ExportProgressModel;
class QVBoxLayout;

// The window's line for single-item exports, under the capture bar: a busy
// bar while one writes, then "Saved to …" with Show in Folder, or why it
// failed; each line closes with its ×. Hidden while there is nothing to say.
class ExportStatusBar : public QWidget
{
    Q_OBJECT
public:
    using Revealer = std::function<void(const QString &path)>;

    explicit ExportStatusBar(ExportProgressModel &model, QWidget *parent = nullptr);

    // Show in Folder's opener; by default the desktop's file manager.
    void setRevealer(Revealer reveal) { m_reveal = std::move(reveal); }

private:
    void rebuild();

    QPointer<ExportProgressModel> m_model;
    QVBoxLayout *m_rows;
    Revealer m_reveal;
};
