// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

// A page the user has open in a web view on screen, as the quick capture
// reads it. The widgets layer wraps its view in one; every call is made on
// the main thread while the view lives.
class ShownPage {
public:
    virtual ~ShownPage() = default;
    // Empty when the view shows no address.
    virtual QUrl url() const = 0;
    // The document's title, empty without one.
    virtual QCoro::Task<QString> title() = 0;
    // The document's markup; the error says why it could not be read.
    virtual QCoro::Task<Expected<QString, QString>> outerHTML() = 0;
    // What the view shows, as PNG.
    virtual QCoro::Task<Expected<QByteArray, QString>> screenshotPNG() = 0;
    // Every cookie of the view's cookie store.
    virtual QCoro::Task<QList<QNetworkCookie>> cookies() = 0;
};
