// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/LibraryServices.h"

class CapturePipeline;

// What a crawl session and the page adder work through. Each left empty
// means the process-wide one; tests hand in their own.
struct CrawlServices {
    CapturePipeline *pipeline = nullptr;
    LibraryServices library;

    CapturePipeline &capturePipeline() const;
};
