// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <memory>

class DestinationChooser;

// The single-item exports of the running program: while it lives, the shared
// export services ask for destinations through `chooser` and announce written
// files through the desktop's notification service. Until the viewers' Markdown
// conversion is part of the program, a page without stored Markdown cannot be
// exported as Markdown (the export says so).
class ProgramExport
{
public:
    explicit ProgramExport(std::shared_ptr<DestinationChooser> chooser);
    ~ProgramExport();
    ProgramExport(const ProgramExport &) = delete;
    ProgramExport &operator=(const ProgramExport &) = delete;
};
