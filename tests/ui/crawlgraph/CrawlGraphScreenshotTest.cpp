// SPDX-License-Identifier: AGPL-3.0-or-later
// The graph screen drawn by a real display server (run under xvfb-run): a
// 30-page crawl at rest, with a page hovered, and with the settings popover
// open, kept in the build folder for a look, and none of them blank.
#include "CrawlGraphFixture.h"

#include "Pellorin/ui/crawlgraph/CrawlGraphCanvas.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphView.h"

#include "TestHelpers.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Samples each third pixel on both axes and counts the distinct values, so the result is a lower
// bound on the colours in the picture. A 1100 by 760 image costs 367 x 254 = 93,218 lookups
// instead of 836,000. An image without pixels gives 0, which keep() then reports as blank.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Both checks are EXPECTs, so a picture that fails the colour count is still written and can be
// looked at. It takes at least 9 sampled colours to pass. mkpath() may fail quietly here, since
// save() then fails and is checked.
void keep(const QImage &image, const QString &name)
{
    EXPECT_GT(colourCount(image), 8) << qPrintable(name);
    QDir().mkpath(QStringLiteral(PELLORIN_SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(PELLORIN_SCREENSHOT_DIR "/crawl-graph-%1.png").arg(name)));
}

// The modulo of 30 in the link targets must equal the number of titles, or links would point at
// pages that are not there or miss some.
QList<FixturePage> tideSite()
{
    const QStringList titles = {
        QStringLiteral("Tide Tables"), QStringLiteral("Harbour Guide"), QStringLiteral("Spring Tides Explained"),
        QStringLiteral("Neap Tides"), QStringLiteral("Moon Phases"), QStringLiteral("Coastal Charts"),
        QStringLiteral("Sailing Notes"), QStringLiteral("Weather Outlook"), QStringLiteral("Storm Surges"),
        QStringLiteral("Lighthouses of the North Coast"), QStringLiteral("Buoys and Beacons"), QStringLiteral("Contact"),
        QStringLiteral("About the Survey"), QStringLiteral("Tidal Streams"), QStringLiteral("Estuaries"),
        QStringLiteral("Sandbanks"), QStringLiteral("Ferry Times"), QStringLiteral("Fishing Calendar"),
        QStringLiteral("Glossary"), QStringLiteral("Historic Floods"), QStringLiteral("Sea Level Records"),
        QStringLiteral("Marinas"), QStringLiteral("Safety at Sea"), QStringLiteral("Rock Pools"),
        QStringLiteral("Wave Heights"), QStringLiteral("Currents"), QStringLiteral("Blog"),
        QStringLiteral("Spring 2024"), QStringLiteral("Autumn 2024"), QStringLiteral("A very long page title about the annual tide gauge calibration"),
    };
    QList<FixturePage> pages;
    for (int i = 0; i < titles.size(); ++i) {
        QString html;
        // Each page links page 0, its successor and a scattered page, and the first six link one
        // more. Page 4 gives 0, 5, 31 % 30 = 1 and 21. The raw links include repeats and a
        // self-link: page 0 gives 0, 1, 3 and 1. From page 6 on the last target is -1 and is
        // skipped.
        for (int target : {0, (i + 1) % 30, (i * 7 + 3) % 30, i < 6 ? i * 5 + 1 : -1}) {
            if (target >= 0)
                html += QStringLiteral("<a href=\"../page%1/snapshot.html\">x</a>").arg(target);
        }
        // The last field runs 0 for the first page, then 1 for pages 1 to 9, 2 for 10 to 19 and 3
        // for 20 to 29.
        const QByteArray meta = QJsonDocument(QJsonObject{{QStringLiteral("title"), titles[i]}}).toJson();
        pages.append({QStringLiteral("page%1").arg(i), QStringLiteral("https://tides.example/%1").arg(i), html, meta,
                      i == 0 ? 0 : 1 + i / 10});
    }
    return pages;
}

} // namespace

TEST(CrawlGraphScreenshot, RestHoverAndSettings)
{
    // The last picture is read off the screen itself with grabWindow(), so this test is tied to
    // the xcb platform.
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("Tide Survey"));
    ASSERT_TRUE(writeFixtureCrawl(folder, QStringLiteral("tides"), QStringLiteral("https://tides.example/0"), tideSite()));

    CrawlGraphView view(QUrl::fromLocalFile(folder), fixtureUUID(3), [](const CrawlGraphNode &) {}, [] {});
    view.resize(1100, 760);
    view.move(20, 20);
    view.show();
    // The waits build on each other: a simulation is there to ask only once the view is shown, and
    // the dots hold still only once it has stopped. After that, pending resolves and a graphics
    // effect on the canvas could still change the pixels.
    ASSERT_TRUE(waitUntil([&] { return view.state() == CrawlGraphView::State::shown; }, 15000));
    ASSERT_TRUE(waitUntil([&] { return !view.simulation()->isRunning(); }, 20000));
    CrawlGraphCanvas *canvas = view.canvas();
    ASSERT_TRUE(waitUntil([&] { return !canvas->scratch().pendingResolves && !canvas->graphicsEffect(); }, 5000));
    canvas->repaint();
    keep(view.grab().toImage(), QStringLiteral("rest"));
    // Fit: the dots spread over most of the canvas, and no label covers another.
    canvas->controlPanel()->findChild<QToolButton *>(QStringLiteral("graphFit"))->click();
    canvas->repaint();
    keep(view.grab().toImage(), QStringLiteral("fit"));
    // Each point enters as a 1 by 1 rectangle because united() ignores a null one, so a bare point
    // would not widen the spread.
    QRectF spread;
    for (const QPointF &point : canvas->scratch().screenPoints)
        spread = spread.isNull() ? QRectF(point, QSizeF(1, 1)) : spread.united(QRectF(point, QSizeF(1, 1)));
    // The larger ratio counts, as a fit is limited by one axis: a spread of 0.75 of the width and
    // 0.4 of the height passes.
    EXPECT_GT(std::max(spread.width() / canvas->width(), spread.height() / canvas->height()), 0.7)
        << spread.width() << " x " << spread.height();
    const QList<QRectF> &labels = canvas->lastPass().labelRects;
    // With no labels at all, the overlap and edge checks below would pass without testing
    // anything.
    EXPECT_GT(labels.size(), 0);
    for (qsizetype a = 0; a < labels.size(); ++a)
        for (qsizetype b = a + 1; b < labels.size(); ++b)
            EXPECT_FALSE(labels[a].intersects(labels[b])) << a << " and " << b;
    // Nothing the fit placed lies under the floating header bar or the control panel, or off the canvas.
    const auto *header = view.findChild<QWidget *>(QStringLiteral("graphHeaderBar"));
    ASSERT_TRUE(header && header->isVisible());
    // geometry() is relative to the parent widget. The header is therefore mapped from the view
    // into the canvas, while the panel's rectangle is used as it is; this holds while the header
    // is a direct child of the view and the panel one of the canvas.
    const QRectF overHeader(canvas->mapFrom(&view, header->geometry().topLeft()), header->size());
    const QRectF overPanel = canvas->controlPanel()->geometry();
    for (const QRectF &label : labels) {
        EXPECT_TRUE(QRectF(canvas->rect()).contains(label)) << "cut at the edge: " << label.x() << "," << label.y();
        EXPECT_FALSE(label.intersects(overHeader)) << label.x() << "," << label.y();
        EXPECT_FALSE(label.intersects(overPanel)) << label.x() << "," << label.y();
    }
    // Stricter than for labels: a dot must lie below the header's bottom edge across the whole
    // width, even where the bar does not reach.
    for (const QPointF &point : canvas->scratch().screenPoints) {
        EXPECT_GT(point.y(), overHeader.bottom()) << point.x() << "," << point.y();
        EXPECT_FALSE(overPanel.contains(point)) << point.x() << "," << point.y();
    }

    // The page most linked to, under the pointer.
    const QPointF over = canvas->scratch().screenPoints[view.labelOrder().first()];
    // Sent straight to the canvas, so the hover is in place when sendEvent() returns and the real
    // pointer plays no part. No button is held, which keeps it a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, over, canvas->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    ASSERT_TRUE(canvas->hoveredIndex());
    canvas->repaint();
    keep(view.grab().toImage(), QStringLiteral("hover"));

    // The popover is a window of its own: the screen's picture holds both.
    QEvent leave(QEvent::Leave);
    // Ends the hover first, so that the settings picture is not also a hover picture.
    QCoreApplication::sendEvent(canvas, &leave);
    canvas->controlPanel()->findChild<QToolButton *>(QStringLiteral("graphSettings"))->click();
    ASSERT_TRUE(waitUntil([&] { return canvas->settingsPopover()->isVisible(); }, 5000));
    // A window counts as visible before its first paint has reached the screen, so pending events
    // are handled before the grab.
    QCoreApplication::processEvents();
    // Frame geometry is in global coordinates for both windows, so the united rectangle holds them
    // whole, frames included. view.grab() would leave out the popover.
    const QRect area = view.frameGeometry().united(canvas->settingsPopover()->frameGeometry());
    const QImage shot = view.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    keep(shot, QStringLiteral("settings"));
}
