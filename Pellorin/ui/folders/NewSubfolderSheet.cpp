// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/NewSubfolderSheet.h"
#include "Pellorin/ui/folders/FirstFieldFocus.h"

#include "Pellorin/ui/folders/SheetFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Asks for one line of text that lives with the caller. m_folderName is a reference, so each edit
// is written straight into the caller's string, which has to outlive the dialog, and Create has
// nothing to copy back. Return in the field and the Create button both end in create(), which runs
// the handler and then accepts. Cancel only rejects, so what was typed stays in the caller's
// string.
NewSubfolderSheet::NewSubfolderSheet(ArchivFolder parentFolder, QString &folderName, std::function<void()> onSubmit,
                                     QWidget *parent)
    : QDialog(parent)
    , m_parentFolder(std::move(parentFolder))
    , m_folderName(folderName)
    , m_onSubmit(std::move(onSubmit))
{
    setObjectName(QStringLiteral("NewSubfolderSheet"));
    setWindowTitle(tr("New Subfolder"));
    setModal(true);
    setFixedSize(400, 150);
    FirstFieldFocus::install(this);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->addStretch();

    auto *title = new QLabel(headline(), this);
    title->setObjectName(QStringLiteral("headline"));
    // A label left to guess the format would render a folder name such as "<b>x</b>" as markup
    // instead of showing it.
    title->setTextFormat(Qt::PlainText);
    title->setFont(SheetFonts::headline(*this));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    m_field = new QLineEdit(m_folderName, this);
    m_field->setPlaceholderText(tr("Folder name"));
    m_field->setFixedWidth(300);
    layout->addWidget(m_field, 0, Qt::AlignHCenter);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape));
    m_create = new QPushButton(tr("Create"), this);
    m_create->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    // Return belongs to the field (it creates even while the field is empty),
    // so neither button may take it as the dialog's default.
    for (QPushButton *button : {m_cancel, m_create}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    // Reads the caller's string, not the field, so the textChanged handler has to store the text
    // before it calls this.
    const auto update = [this] { m_create->setEnabled(!m_folderName.isEmpty()); };
    connect(m_field, &QLineEdit::textChanged, this, [this, update](const QString &text) {
        m_folderName = text;
        update();
    });
    // The field got its first text in its constructor, before the connection above existed, so the
    // button's starting state is set by hand.
    update();
    connect(m_field, &QLineEdit::returnPressed, this, &NewSubfolderSheet::create);
    connect(m_create, &QPushButton::clicked, this, &NewSubfolderSheet::create);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString NewSubfolderSheet::headline() const
{
    return tr("Create New Subfolder in '%1'").arg(m_parentFolder.name);
}

void NewSubfolderSheet::create()
{
    // Calling an empty std::function throws, so a sheet without an action just closes.
    if (m_onSubmit)
        m_onSubmit();
    accept();
}
