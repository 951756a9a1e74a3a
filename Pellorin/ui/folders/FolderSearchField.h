// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// The search field at the top of the folder target picker: a magnifier, a
// borderless text field that reports every keystroke, and a clear button
// shown only while there is text, on a rounded background.
class FolderSearchField : public QWidget
{
    Q_OBJECT
public:
    explicit FolderSearchField(const QString &prompt, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_field; }
    QToolButton *clearButton() const { return m_clear; }

signals:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_chrome;
    QLineEdit *m_field;
    QToolButton *m_clear;
};
