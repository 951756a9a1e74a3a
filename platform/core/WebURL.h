// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Expected.h"

#include <QString>
#include <QUrl>

// The check every module applies to addresses that come from outside
// (sidecar files, sync records, backups, web pages, the URL scheme).
namespace WebURL {

// True for absolute http/https addresses with a host: the only kind that is
// ever fetched or loaded from outside input.
bool isWebURL(const QUrl &url);

// Parses and checks a user- or file-supplied address.
Expected<QUrl, QString> parse(const QString &text);

} // namespace WebURL
