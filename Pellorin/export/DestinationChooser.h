// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

// What a save panel is opened with.
struct SavePanelRequest {
    QString title;
    QString nameLabel;
    QString defaultName;     // file name only, with its extension
    QStringList nameFilters; // the first one selected
    QString defaultSuffix;   // added to a typed name without any extension ("warc")
};

// Asks the user where an export goes. The program's is a file dialog; tests
// answer with a fixed path or a cancel.
class DestinationChooser
{
public:
    virtual ~DestinationChooser() = default;
    // The chosen file's absolute path, or nothing when the user cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) = 0;
};
