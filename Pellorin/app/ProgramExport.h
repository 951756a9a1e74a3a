// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <memory>

class DestinationChooser;

// The single-item exports of the running program: while it lives, the shared
// export services ask for destinations through `chooser` and announce written
// files through the desktop's notification service, and a page without stored
// Markdown is exported as Markdown through the viewers' conversion.
class ProgramExport
{
public:
    explicit ProgramExport(std::shared_ptr<DestinationChooser> chooser);
    ~ProgramExport();
    ProgramExport(const ProgramExport &) = delete;
    ProgramExport &operator=(const ProgramExport &) = delete;
};
