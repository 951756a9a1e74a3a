// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ConfirmDuplicateCapture.h"

#include "platform/core/Settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A stored true stands for the user's standing yes. confirmDuplicateCapture writes it but does not
// read it, so skipping the question is up to the caller.
constexpr SettingKey<bool> saveDuplicatesWithoutAsking{"saveDuplicatesWithoutAsking", false};

// Texts of this file, under one translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ConfirmDuplicateCapture)
};

} // namespace

// Blocks in exec until the box closes. Escape or the close button leaves something other than Save
// Duplicate as the clicked button, so both count as a refusal.
bool confirmDuplicateCapture(const std::optional<QString> &existingTitle, QWidget *parent)
{
    QMessageBox alert(QMessageBox::Warning, Texts::tr("Duplicate URL"), Texts::tr("Duplicate URL"), QMessageBox::NoButton, parent);
    alert.setObjectName(QStringLiteral("duplicateCaptureAlert"));
    alert.setInformativeText(
        existingTitle
            ? Texts::tr("This URL has already been saved as \"%1\". Do you want to save it again as a duplicate?").arg(*existingTitle)
            : Texts::tr("This URL has already been saved. Do you want to save it again as a duplicate?"));
    QPushButton *save = alert.addButton(Texts::tr("Save Duplicate"), QMessageBox::AcceptRole);
    alert.addButton(Texts::tr("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(save);
    // Owned by the alert on the stack, so its state has to be read before this method returns.
    auto *dontAsk = new QCheckBox(Texts::tr("Don't ask me again"), &alert);
    alert.setCheckBox(dontAsk);
    alert.exec();
    if (alert.clickedButton() != save)
        return false;
    // Reached only after Save Duplicate: a tick followed by Cancel is dropped, as storing it would
    // turn a refusal into consent for later duplicates.
    if (dontAsk->isChecked())
        Settings::shared().set(saveDuplicatesWithoutAsking, true);
    return true;
}
