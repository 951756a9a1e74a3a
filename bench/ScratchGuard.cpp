// SPDX-License-Identifier: AGPL-3.0-or-later
// Every bench builds its libraries, sites and homes in temporary folders. When
// TMPDIR names no folder, Qt's temporary path is empty and temporary folders
// are made at the file-system root (which succeeds as root): refuse to run.
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

const bool scratchUsable = [] {
    const QString path = QDir::tempPath();
    const QFileInfo folder(path);
    if (!path.isEmpty() && folder.isDir() && folder.isWritable())
        return true;
    std::fprintf(stderr, "bench: no writable temporary folder (TMPDIR=%s); set TMPDIR to one\n",
                 qgetenv("TMPDIR").constData());
    std::exit(2);
}();

} // namespace
