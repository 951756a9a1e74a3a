// SPDX-License-Identifier: AGPL-3.0-or-later
// The form with its folder list open, drawn by a real display server (run
// under xvfb-run) and kept in the build folder for a look.
#include "PickerHostForm.h"

#include "Pellorin/ui/destinations/ComboBoxOverlay.h"

#include "TestHelpers.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

ArchivFolder folder(const QString &path, QList<ArchivFolder> children = {})
{
    ArchivFolder made;
    made.path = path;
    made.name = path.section(u'/', -1);
    made.children = std::move(children);
    return made;
}

TEST(PickerScreenshot, TheFolderListOpenOverTheForm)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    PickerHostForm form;
    const QString archiv = QStringLiteral("/lib/Archiv");
    form.folderTree = {folder(archiv + "/Projects", {folder(archiv + "/Projects/Web", {folder(archiv + "/Projects/Web/Drafts")}),
                                                     folder(archiv + "/Projects/Archiv")}),
                       folder(archiv + "/Reading"), folder(archiv + "/Recipes")};
    form.folders.setSelectedFolder(QStringLiteral("Projects/Web"));
    form.resize(420, 360);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.folderField->lineEdit()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitUntil([&] { return form.folderField->overlay()->isShowing(); }, 2000));
    QTest::keyClick(form.folderField->lineEdit(), Qt::Key_Down);
    QCoreApplication::processEvents();

    // Seven rows fit under the form's field: the list is as tall as they are.
    EXPECT_FALSE(form.folderField->overlay()->dropdown()->listView()->verticalScrollBar()->isVisible());
    const QImage image = form.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
    QDir().mkpath(QStringLiteral(PELLORIN_SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(PELLORIN_SCREENSHOT_DIR "/destination-folder-list.png")));
}

} // namespace
