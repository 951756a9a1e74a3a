// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The centred icon, bold title and selectable message a viewer shows in place
// of a page it could not load.
class ViewerErrorPanel : public QWidget
{
    Q_OBJECT

public:
    ViewerErrorPanel(const QPixmap &icon, const QString &title, QWidget *parent);

    QString title() const;
    // Plain text: the message may quote an address or a server's words.
    void setMessage(const QString &message);

private:
    QLabel *m_title;
    QLabel *m_message;
};
