// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/NameEntrySheet.h"
#include "Pellorin/ui/folders/FirstFieldFocus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Runs a one-field dialog that hands a changed, non-blank name to a handler and then closes. Each
// edit re-evaluates canSave, which enables or disables Save, and commit checks it once more before
// it calls the handler. The handler runs while the dialog is still open, so work that needs it
// closed has to be queued. Cancel rejects without calling the handler.
NameEntrySheet::NameEntrySheet(const QString &heading, const QString &placeholder, const QString &initialText,
                               Handler onSave, QWidget *parent)
    : QDialog(parent), m_initialText(initialText), m_onSave(std::move(onSave))
{
    setWindowTitle(heading);
    setFixedWidth(420);
    FirstFieldFocus::install(this);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    auto *header = new QHBoxLayout;
    m_cancel = new QPushButton(tr("Cancel"), this);
    // An auto-default Cancel would become the default button when focused, and Return would then
    // cancel instead of save.
    m_cancel->setAutoDefault(false);
    header->addWidget(m_cancel);
    header->addStretch();
    m_heading = new QLabel(heading, this);
    header->addWidget(m_heading);
    header->addStretch();
    m_save = new QPushButton(tr("Save"), this);
    // Return anywhere in the sheet, the name field included, saves; while the
    // text cannot be saved the default button is disabled and nothing happens.
    m_save->setDefault(true);
    header->addWidget(m_save);
    layout->addLayout(header);

    m_field = new QLineEdit(initialText, this);
    m_field->setPlaceholderText(placeholder);
    layout->addWidget(m_field);

    connect(m_field, &QLineEdit::textChanged, this, [this] { m_save->setEnabled(canSave()); });
    connect(m_save, &QPushButton::clicked, this, &NameEntrySheet::commit);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The initial text was set before textChanged was connected, so the button's first state is
    // worked out here.
    m_save->setEnabled(canSave());
}

QString NameEntrySheet::text() const
{
    return m_field->text();
}

void NameEntrySheet::setText(const QString &text)
{
    m_field->setText(text);
}

bool NameEntrySheet::canSave() const
{
    // The trimmed text is compared with the initial text as given: starting from "Notes", " Notes
    // " cannot be saved but "Notes 2" can.
    const QString trimmed = m_field->text().trimmed();
    return !trimmed.isEmpty() && trimmed != m_initialText;
}

void NameEntrySheet::commit()
{
    // Once accept() has set the result, a further click does nothing, so the handler is not called
    // twice for one opening.
    if (!canSave() || result() == QDialog::Accepted)
        return;
    const QString trimmed = m_field->text().trimmed();
    if (m_onSave)
        m_onSave(trimmed);
    accept();
}
