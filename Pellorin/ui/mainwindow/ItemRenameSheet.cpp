// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemRenameSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ItemRenameSheet::ItemRenameSheet(ItemRenameTarget target, RenameHandler onRename, QWidget *parent)
    : QDialog(parent), m_target(std::move(target)), m_onRename(std::move(onRename))
{
    setObjectName(QStringLiteral("itemRenameSheet"));
    setWindowTitle(tr("Rename Item"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(420);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    auto *header = new QHBoxLayout;
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAutoDefault(false);
    header->addWidget(m_cancel);
    header->addStretch();
    auto *heading = new QLabel(tr("Rename Item"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    header->addWidget(heading);
    header->addStretch();
    m_save = new QPushButton(tr("Save"), this);
    m_save->setDefault(true);
    header->addWidget(m_save);
    layout->addLayout(header);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("renameTitleField"));
    m_field->setPlaceholderText(tr("Title"));
    m_field->setText(m_target.currentTitle);
    layout->addWidget(m_field);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &ItemRenameSheet::save);
    // Return in the field reaches the default button, which is disabled while the title cannot be saved.
    connect(m_field, &QLineEdit::textChanged, this, [this] { m_save->setEnabled(canSave()); });
    m_save->setEnabled(canSave());
}

QString ItemRenameSheet::title() const
{
    return m_field->text();
}

void ItemRenameSheet::setTitle(const QString &title)
{
    m_field->setText(title);
}

bool ItemRenameSheet::canSave() const
{
    const QString trimmed = m_field->text().trimmed();
    return !trimmed.isEmpty() && trimmed != m_target.currentTitle;
}

void ItemRenameSheet::save()
{
    if (!canSave() || result() == QDialog::Accepted)
        return;
    const QString trimmed = m_field->text().trimmed();
    if (m_onRename)
        m_onRename(trimmed);
    accept();
}
