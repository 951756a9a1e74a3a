// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QStringList>

// The program's own arguments on its command line: what is left once Qt's
// own options (`-platform offscreen`, `-style=fusion`, `--reverse`, …) are
// taken out with their values, the way the application object takes them
// out when it starts. A launch that hands its link to the running instance
// reads its command line before there is an application object, and reads
// it by this rule, so that only a link is handed over.
namespace ProgramArguments {

// `arguments` without the program's name.
QStringList ownArguments(const QStringList &arguments);
QStringList ownArguments(int argc, char **argv);

} // namespace ProgramArguments
