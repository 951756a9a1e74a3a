// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// A sheet with one name field between Cancel and Save. Save stays disabled
// until the trimmed text is neither empty nor the text shown at first, and
// hands that trimmed text to the handler once; the caller does the renaming.
class NameEntrySheet : public QDialog
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QString &text)>;

    NameEntrySheet(const QString &heading, const QString &placeholder, const QString &initialText, Handler onSave,
                   QWidget *parent);

    QString text() const;
    void setText(const QString &text);
    bool canSave() const;
    // Hands over the trimmed text and closes; nothing while canSave is false.
    void commit();

    QLineEdit *field() const { return m_field; }
    QLabel *heading() const { return m_heading; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QString m_initialText;
    Handler m_onSave;
    QLabel *m_heading;
    QLineEdit *m_field;
    QPushButton *m_save;
    QPushButton *m_cancel;
};
