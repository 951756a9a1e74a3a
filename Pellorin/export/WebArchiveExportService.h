// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportService.h"
#include "Pellorin/export/WebArchiveExportError.h"

#include "platform/core/Expected.h"

// One saved item as a web archive: the page as the off-screen browser holds
// it once loaded, with every image, style sheet, font and frame it uses, at
// addresses moved onto the page's own address.
class WebArchiveExportService : public ExportService
{
    Q_OBJECT
public:
    using Result = Expected<bool, WebArchiveExportError>;

    explicit WebArchiveExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent = nullptr);
    static WebArchiveExportService &shared();

    // The save panel, then the worker, then the announcement. True when a file
    // was written, false when the user cancelled the panel.
    QCoro::Task<Result> exportToWebArchive(std::shared_ptr<Item> item);
    QCoro::Task<Result> exportWebArchive(std::shared_ptr<Item> item, QString destination);
};
