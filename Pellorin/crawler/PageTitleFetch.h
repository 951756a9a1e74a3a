// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

// Best-effort title of the page at `url`, for forms that offer it as a name.
// Only http and https with a host are fetched (redirects too); 6 s at most,
// a 2 MiB body at most; every failure gives nothing and is not logged.
// Setting `*cancelled` aborts the transfer and gives nothing. Main thread.
QCoro::Task<std::optional<QString>> fetchPageTitle(QUrl url, std::shared_ptr<bool> cancelled = {});
