// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// A row's title and, under it, its optional subtitle, which wraps to as many
// lines as it needs rather than being cut.
class CaptureOptionTextColumn : public QWidget
{
    Q_OBJECT
public:
    CaptureOptionTextColumn(const QString &title, const QString &subtitle = {}, QWidget *parent = nullptr);

    QString title() const;
    QString subtitle() const;
    // An empty subtitle hides the line.
    void setSubtitle(const QString &subtitle);

private:
    QLabel *m_title;
    QLabel *m_subtitle;
};
