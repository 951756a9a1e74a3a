// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The application's own page scripts of the capture, and the page scripts
// built from npm (resources/dist) that it loads from its resources folder.
namespace CaptureScripts {

// Records the page's IntersectionObserver instances and their targets in
// `window.__pelIOObservers`; page world, every frame, document start.
QString intersectionObserverHook();

// The glue after the serialisation library: `pelFetch` with its native
// fallback, `window.singleFileReady` and `window.processPageWithCallback`.
// Ends by returning "SingleFile initialized successfully".
QString engineGlue();

// The folder holding the built page scripts: $PELLORIN_RESOURCES_DIR when set,
// else "resources" beside the program, else the source tree's resources/dist.
QString resourcesDirectory();
// A page script by resource name and type ("single-file-bootstrap", "js");
// nothing when it is missing or unreadable.
std::optional<QString> readResource(const QString &name, const QString &type);

} // namespace CaptureScripts
