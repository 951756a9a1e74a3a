// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/DestinationChooser.h"

#include <QString>

// The save panel of the single-item exports: a file dialog over the active
// window, awaited without a nested event loop. It opens in the folder of the
// last export of this run, else in the user's Documents folder.
class ExportSavePanel : public DestinationChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) override;

private:
    QString m_lastFolder;
};
