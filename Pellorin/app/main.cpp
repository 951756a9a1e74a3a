// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PellorinApp.h"

int main(int argc, char *argv[])
{
    return PellorinApp::main(argc, argv);
}
