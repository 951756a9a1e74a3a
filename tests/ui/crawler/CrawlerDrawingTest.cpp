// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawler/CrawlCapsuleProgressBar.h"
#include "Pellorin/ui/crawler/CrawlProgressView.h"
#include "Pellorin/ui/crawler/CrawlerIconView.h"

#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "TestHelpers.h"
#include "TestMounts.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The bar drawn on a clear image, in pure red, with no animation running.
QImage drawBar(std::optional<double> fraction, double shimmerOffset = 0,
              Qt::LayoutDirection direction = Qt::LeftToRight)
{
    CrawlCapsuleProgressBar bar;
    bar.setLayoutDirection(direction);
    bar.setAnimated(false);
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Highlight, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::black);
    bar.setPalette(palette);
    bar.resize(200, CrawlCapsuleProgressBar::barHeight);
    bar.setFraction(fraction);
    bar.setShimmerOffset(shimmerOffset);
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bar.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Columns of the middle row where the fill's red clearly shows.
QList<int> redColumns(const QImage &image)
{
    QList<int> columns;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 120 && c.alpha() > 120)
            columns.append(x);
    }
    return columns;
}

TEST(CrawlCapsuleProgressBar, RightToLeftFillsFromTheRightEdge)
{
    const QList<int> lit = redColumns(drawBar(0.25, 0, Qt::RightToLeft));
    ASSERT_FALSE(lit.isEmpty());
    EXPECT_EQ(lit.last(), 199);
    EXPECT_NEAR(lit.first(), 150, 2);
}

TEST(CrawlCapsuleProgressBar, DrawsADotAFullTrackAndASweepOfFortyPercent)
{
    // A fraction of 0 still shows a round dot as wide as the bar is high.
    const QList<int> dot = redColumns(drawBar(0.0));
    ASSERT_FALSE(dot.isEmpty());
    EXPECT_EQ(dot.first(), 0);
    EXPECT_LE(dot.last(), CrawlCapsuleProgressBar::barHeight);

    // Above 1 the fill stops at the track, and the capsule clips its corners.
    const QImage over = drawBar(1.7);
    EXPECT_EQ(redColumns(over).size(), 200);
    EXPECT_LT(over.pixelColor(0, 0).alpha(), 100);
    EXPECT_LT(over.pixelColor(199, 0).alpha(), 100);

    // The highlight is 40 % wide at its offset, brightest in its middle.
    const QImage sweep = drawBar(std::nullopt, 0.3);
    const QList<int> lit = redColumns(sweep);
    ASSERT_FALSE(lit.isEmpty());
    EXPECT_GE(lit.first(), 60);
    EXPECT_LE(lit.last(), 140);
    EXPECT_GT(sweep.pixelColor(100, 3).red(), 200);
    EXPECT_LT(sweep.pixelColor(59, 3).red(), 30);
    EXPECT_LT(sweep.pixelColor(141, 3).red(), 30);
}

TEST(CrawlCapsuleProgressBar, EasesTheFillTowardsANewFraction)
{
    CrawlCapsuleProgressBar bar;
    bar.setFraction(0.2);
    EXPECT_DOUBLE_EQ(bar.displayedFraction(), 0.2);
    bar.setFraction(0.8);
    EXPECT_LT(bar.displayedFraction(), 0.8); // it moves there over time, not at once
    bar.setAnimated(false);
    EXPECT_DOUBLE_EQ(bar.displayedFraction(), 0.8);
}

TEST(CrawlProgressView, WritesThePercentageAndTheCount)
{
    const QList<std::pair<double, QString>> percents = {
        {0.005, u"1 %"_qs}, {0.004, u"0 %"_qs}, {0.4237, u"42 %"_qs}, {0.425, u"43 %"_qs}, {1.0, u"100 %"_qs}};
    for (const auto &[fraction, text] : percents)
        EXPECT_EQ(CrawlProgressView::percentText(fraction), text) << fraction;
    EXPECT_EQ(CrawlProgressView::countText(12, 40), u"12/40"_qs);
    EXPECT_EQ(CrawlProgressView::countText(45, 40), u"40/40"_qs);
    EXPECT_EQ(CrawlProgressView::countText(12345, 20000), u"12345/20000"_qs); // no grouping
}

// A page saved as far as it had loaded is listed with its line; pages saved
// whole are not, and without such pages the list is not shown at all.
TEST(CrawlProgressView, ListsThePagesSavedAsFarAsTheyHadLoaded)
{
    CrawlSessionController controller;
    CrawlProgressView view(controller);
    auto *toggle = view.findChild<QToolButton *>(QStringLiteral("crawlSavedAsLoadedToggle"));
    auto *list = view.findChild<QListWidget *>(QStringLiteral("crawlSavedAsLoadedPages"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(toggle->isVisibleTo(&view));

    CrawlPageRecord whole;
    whole.url = u"http://127.0.0.1/whole.html"_qs;
    CrawlPageRecord cut;
    cut.url = u"http://127.0.0.1/tides.html"_qs;
    const QString note = u"Saved as far as it had loaded when its time ran out after 18 seconds."_qs;
    controller.applyEvents({ CrawlEvent::pageSaved(whole, QUrl(whole.url)), CrawlEvent::pageSaved(cut, QUrl(cut.url), note) });

    EXPECT_TRUE(toggle->isVisibleTo(&view));
    EXPECT_EQ(toggle->text(), u"1 page saved as far as it had loaded"_qs);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), cut.url + u'\n' + note);
    EXPECT_EQ(controller.stats().downloaded, 2);
}

// A page whose write failed because the library refuses writes names the
// library's reason in the window; a page that failed on its own does not.
TEST(CrawlProgressView, NamesALibraryThatRefusesWrites)
{
    TempFolder library;
    FileStructureManager layout;
    ASSERT_TRUE(layout.initializeLibrary(library.path()));
    CrawlSessionController controller(CrawlServices { nullptr, LibraryServices { &layout } });
    CrawlProgressView view(controller);
    auto *message = view.findChild<QLabel *>(QStringLiteral("crawlFailureMessage"));
    ASSERT_NE(message, nullptr);

    controller.applyEvents({ CrawlEvent::pageFailed(QUrl(u"http://127.0.0.1/a.html"_qs), 1, u"HTTP 500"_qs),
        CrawlEvent::pageFailed(QUrl(u"http://127.0.0.1/b.html"_qs), 1, u"cannot write meta.json"_qs, true) });
    EXPECT_FALSE(message->isVisibleTo(&view)) << "the library takes writes: one page's write failed on its own";

    ReadOnlyFolder readOnly(library.path());
    if (!readOnly.mounted())
        GTEST_SKIP() << "this run cannot make the library read-only";
    controller.applyEvents({ CrawlEvent::pageFailed(QUrl(u"http://127.0.0.1/c.html"_qs), 1, u"cannot write"_qs, true) });
    EXPECT_TRUE(message->isVisibleTo(&view));
    EXPECT_EQ(message->text(),
        u"The library cannot be written to: Read-only file system. Pages saved so far are kept."_qs);
}

TEST(CrawlerIconView, StrokesScaleWithAFloorAndTheSpiderIsSymmetric)
{
    EXPECT_DOUBLE_EQ(CrawlerIconView::strokeWidth(10), 1.0);
    EXPECT_DOUBLE_EQ(CrawlerIconView::strokeWidth(22), 1.76);

    // The left legs mirror the right ones about the middle.
    const QPainterPath legs = CrawlerIconView::legsPath(QRectF(0, 0, 100, 100));
    ASSERT_EQ(legs.elementCount(), 24);
    for (int leg = 0; leg < 8; leg += 2) {
        for (int point = 0; point < 3; ++point) {
            const auto right = legs.elementAt(leg * 3 + point);
            const auto left = legs.elementAt((leg + 1) * 3 + point);
            EXPECT_DOUBLE_EQ(left.x, 100 - right.x);
            EXPECT_DOUBLE_EQ(left.y, right.y);
        }
    }
    // In a wide rectangle the shorter side scales it, from the top-left corner.
    const QRectF wide = CrawlerIconView::bodyPath(QRectF(10, 10, 200, 50)).boundingRect();
    EXPECT_NEAR(wide.left(), 37 * 0.5, 1e-9);
    EXPECT_NEAR(wide.top(), 32 * 0.5, 1e-9);

    const QImage &image = CrawlerIconView::templateImage(40);
    const QImage mirrored = image.mirrored(true, false);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += qAbs(qAlpha(image.pixel(x, y)) - qAlpha(mirrored.pixel(x, y))) > 8;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(qAlpha(image.pixel(20, 24)), 200); // the body is filled

    EXPECT_EQ(&CrawlerIconView::templateImage(18), &CrawlerIconView::templateImage(18));
    EXPECT_NE(&CrawlerIconView::templateImage(18), &CrawlerIconView::templateImage(14));
    EXPECT_EQ(CrawlerIconView::templateImage(14).size(), QSize(14, 14));
}

} // namespace
