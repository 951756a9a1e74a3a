// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The file formats one saved item can be exported to, one service each.
enum class ExportFormat { pdf, warc, webArchive, mhtml, html, markdown };

// What an export shows and says for its format: the save panel, the file
// name's extension, and the announcements once the file is written.
struct ExportFormatRow {
    QString panelTitle;
    QString nameLabel;
    QString extension;        // with its dot: ".warc"
    QStringList nameFilters;  // the panel's file types, "All files (*)" last where other types are allowed
    bool allowsOtherTypes = false;
    // Appended to a chosen name that does not end in it (any letter case);
    // empty where the chosen name stays as it is.
    QString forcedExtension;
    QString successNotification;
    QString userNotificationTitle;
    QString userNotificationBody; // %1 is the file name
    // Whether a user notification that cannot be shown is logged.
    bool logsNotificationFailures = false;
};

// The row in the interface language.
ExportFormatRow exportFormatRow(ExportFormat format);
