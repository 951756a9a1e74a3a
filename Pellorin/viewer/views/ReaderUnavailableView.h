// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// Shown in place of the reader when no article can be shown: why, and, when
// the content area can switch to it, a way back to the saved page.
class ReaderUnavailableView : public QWidget
{
    Q_OBJECT
public:
    explicit ReaderUnavailableView(QWidget *parent = nullptr);

    void setMessage(const QString &message);
    QString message() const;
    // Without an action the button is not shown.
    void setOnShowSaved(std::function<void()> onShowSaved);
    QPushButton *showSavedButton() const { return m_button; }

private:
    QLabel *m_message;
    QPushButton *m_button;
    std::function<void()> m_onShowSaved;
};
