// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/FirstFieldFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Editable combo boxes and writable text edits count as text fields. A read-only field does not,
// so focusFirstField moves on to the next one in the chain.
bool isTextField(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return !edit->isReadOnly();
    return qobject_cast<QAbstractSpinBox *>(widget) != nullptr;
}

class Focuser : public QObject
{
public:
    // The sheet is the parent, so filter and sheet are deleted together and m_sheet needs no
    // guard.
    explicit Focuser(QWidget *sheet) : QObject(sheet), m_sheet(sheet) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is only observed and then passed on, so the sheet still handles its own Show.
        if (watched == m_sheet && event->type() == QEvent::Show)
            focusFirstField();
        return QObject::eventFilter(watched, event);
    }

private:
    void focusFirstField()
    {
        // The tab chain is the order a person reads the form in.
        for (QWidget *w = m_sheet->nextInFocusChain(); w && w != m_sheet; w = w->nextInFocusChain()) {
            // The focus chain is a ring through the whole window, so it can lead to widgets
            // outside the sheet. isVisibleTo asks about visibility relative to the sheet, whether
            // or not the sheet itself is on screen yet.
            if (!m_sheet->isAncestorOf(w) || !w->isVisibleTo(m_sheet) || !w->isEnabled()
                || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            if (isTextField(w)) {
                // The tab reason makes a QLineEdit select its text, so typing replaces a prefilled
                // name.
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    QWidget *m_sheet;
};

} // namespace

namespace FirstFieldFocus {

void install(QWidget *sheet)
{
    sheet->installEventFilter(new Focuser(sheet));
}

} // namespace FirstFieldFocus
