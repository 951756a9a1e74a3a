// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PellorinApp.h"

#include "Pellorin/ui/ExportSavePanel.h"

#include <memory>

int main(int argc, char *argv[])
{
    return PellorinApp::main(argc, argv, std::make_shared<ExportSavePanel>());
}
