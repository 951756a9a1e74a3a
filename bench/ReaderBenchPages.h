// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "BenchWait.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Pages of about 2 MB for the reader and Markdown benchmarks, and a wait for
// one asynchronous step in an event loop.
namespace ReaderBenchPages {

// Blocks the bench until the task is done and returns its result, so asynchronous steps can be
// called in a straight line. The task is moved on to benchWait.
template<typename T>
T wait(QCoro::Task<T> task)
{
    return benchWait(std::move(task), 120000);
}

// The seed picks only the hue, so one seed gives one colour. article() passes multiples of 20, for
// which the hue equals the seed modulo 360: 40 * 37 = 1480, and 1480 % 360 = 40. Colours therefore
// repeat after 18 images.
inline QString inlineImage(int seed)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 160, 200));
    QByteArray png;
    // The buffer writes straight into `png`, which therefore has to outlive it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A long article: sections of prose with a few inline images, wrapped in the
// navigation, sidebars and footer of a news site.
inline QString article(qsizetype bytes = 2 * 1024 * 1024)
{
    QString body;
    const QString paragraph = QStringLiteral(
        "<p>The committee met again on Thursday to consider the harbour plans, and for the first time the engineers "
        "brought drawings that showed the new breakwater in full, with the old lighthouse kept as a landmark at its end. "
        "Residents who had come to object found themselves asking questions about the tides instead.</p>\n");
    int section = 0;
    // Checked between sections only, so the body overshoots `bytes` by up to one section, and the
    // wrapper below comes on top. The text is ASCII: one QChar is one byte of UTF-8.
    while (body.size() < bytes) {
        body += QStringLiteral("<h2>Section %1</h2>\n").arg(++section);
        for (int i = 0; i < 12; ++i)
            body += paragraph;
        // Sections count from 1, so the first image follows section 20, the next section 40.
        if (section % 20 == 0)
            body += QStringLiteral("<figure><img src=\"%1\" width=\"120\" height=\"80\"><figcaption>Figure %2</figcaption></figure>\n")
                        .arg(inlineImage(section), QString::number(section));
    }
    QString nav;
    for (int i = 0; i < 60; ++i)
        nav += QStringLiteral("<li><a href=\"/section/%1\">Section link %1</a></li>").arg(i);
    // Both arguments go in with one call, so nothing inside them is read as a placeholder. The
    // link list lands twice, in the navigation and in the sidebar.
    return QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>The Harbour Plans | Coast News</title>"
                          "<style>body{font-family:serif}</style><script>window.tracking = true;</script></head><body>"
                          "<nav><ul>%1</ul></nav><aside><h3>Most read</h3><ul>%1</ul></aside>"
                          "<article><h1>The Harbour Plans</h1>%2</article><footer>Coast News</footer></body></html>")
        .arg(nav, body);
}

// Lists of links and teasers, no article: converted whole.
inline QString overview(qsizetype bytes = 2 * 1024 * 1024)
{
    QString body;
    int i = 0;
    // Here too the limit applies to the body alone and is passed by at most one teaser.
    while (body.size() < bytes) {
        ++i;
        body += QStringLiteral("<article><h2><a href=\"/story/%1\">Story %1 about the coast</a></h2>"
                               "<p>A teaser for story %1 that says what happened and where.</p></article>\n").arg(i);
    }
    return QStringLiteral("<!DOCTYPE html><html><head><title>Latest</title></head><body><h1>Latest</h1>") + body
        + QStringLiteral("</body></html>");
}

} // namespace ReaderBenchPages
