// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

// A saved page converted to Markdown by the viewers' conversion: the text,
// and the images it took out of the page, which the text refers to as
// "snapshot_files/<file name>".
struct ConvertedMarkdown {
    struct Image {
        QString fileName;
        QByteArray data;
    };
    QString markdown;
    QList<Image> images;
};

// The conversion as the Markdown export is given it: a saved page's text and
// the item folder in, the Markdown or the conversion's error text out. Runs
// on the main thread.
using MarkdownConversion =
    std::function<QCoro::Task<Expected<ConvertedMarkdown, QString>>(QString pageHTML, QString itemDirectory)>;
