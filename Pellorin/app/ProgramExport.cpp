// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramExport.h"

#include "Pellorin/export/DestinationChooser.h"
#include "Pellorin/export/ExportEnvironment.h"
#include "platform/desktop/UserNotifier.h"

ProgramExport::ProgramExport(std::shared_ptr<DestinationChooser> chooser)
{
    const auto environment = ExportEnvironment::shared();
    environment->destinationChooser = std::move(chooser);
    environment->userNotifier = UserNotifier::shared();
}

ProgramExport::~ProgramExport()
{
    // The services outlive the program's objects; a late export finds no panel
    // (and counts as cancelled) rather than a destroyed one.
    const auto environment = ExportEnvironment::shared();
    environment->destinationChooser.reset();
    environment->userNotifier.reset();
}
