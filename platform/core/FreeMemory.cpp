// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/FreeMemory.h"

#include <QThreadPool>

#include <atomic>

#include <malloc.h>

namespace FreeMemory {

namespace {

void trimCLibraryHeap()
{
    malloc_trim(0);
}

std::atomic<void (*)()> installed = &trimCLibraryHeap;

} // namespace

void release()
{
    installed.load()();
}

void releaseInBackground()
{
    QThreadPool::globalInstance()->start([] { release(); });
}

void setReleaser(void (*releaser)())
{
    installed.store(releaser ? releaser : &trimCLibraryHeap);
}

} // namespace FreeMemory
