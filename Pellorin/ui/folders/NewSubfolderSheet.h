// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// Asks for the name of a new folder inside an Archiv folder. It creates
// nothing and checks nothing itself: the presenter's action does, and
// reports its own failures. The typed text is the presenter's, kept in step
// as it changes, so a name that failed is offered again next time.
class NewSubfolderSheet : public QDialog
{
    Q_OBJECT
public:
    NewSubfolderSheet(ArchivFolder parentFolder, QString &folderName, std::function<void()> onSubmit,
                      QWidget *parent = nullptr);

    // "Create New Subfolder in '<name>'"
    QString headline() const;
    QLineEdit *nameField() const { return m_field; }
    QPushButton *createButton() const { return m_create; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Runs the presenter's action, then closes, whatever the action did.
    void create();

private:
    ArchivFolder m_parentFolder;
    QString &m_folderName;
    std::function<void()> m_onSubmit;
    QLineEdit *m_field;
    QPushButton *m_create;
    QPushButton *m_cancel;
};
