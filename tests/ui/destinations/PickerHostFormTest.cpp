// SPDX-License-Identifier: AGPL-3.0-or-later
// The pickers on an offscreen form, driven by mouse and keyboard as a user
// would: what a choice leaves in the model and the field, what Escape and a
// click elsewhere do, and where the list goes.
#include "PickerHostForm.h"

#include "Pellorin/ui/destinations/ComboBoxOverlay.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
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

class PickerHostFormTest : public testing::Test
{
protected:
    void SetUp() override { show(0); }

    void show(int topSpace)
    {
        host = std::make_unique<PickerHostForm>(topSpace);
        const QString archiv = QStringLiteral("/lib/Archiv");
        host->folderTree = {folder(archiv + "/Projects", {folder(archiv + "/Projects/Web")}),
                            folder(archiv + "/Reading")};
        host->knownTags = {"Design", "news", "renew"};
        host->resize(420, 520);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    // A click where the user sees `widget`, whatever lies in front of it.
    void clickThrough(QWidget *widget, QPoint at = {-1, -1})
    {
        const QPoint local = at == QPoint(-1, -1) ? widget->rect().center() : at;
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, widget->mapTo(host.get(), local));
    }

    void key(ComboBoxField *field, Qt::Key which) { QTest::keyClick(field->lineEdit(), which); }

    ComboBoxDropdown *list(ComboBoxField *field) { return field->overlay()->dropdown(); }

    std::unique_ptr<PickerHostForm> host;
};

TEST_F(PickerHostFormTest, ClickArrowsAndReturnChooseAFolderAndShowIt)
{
    FolderDestinationField *field = host->folderField;
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("Inbox"));
    clickThrough(field);
    ASSERT_TRUE(field->overlay()->isShowing());
    EXPECT_TRUE(field->lineEdit()->hasFocus());
    EXPECT_TRUE(field->lineEdit()->text().isEmpty());
    EXPECT_EQ(list(field)->rows().size(), 4);
    EXPECT_EQ(list(field)->width(), field->width());
    EXPECT_EQ(list(field)->y(), field->mapTo(host->scroll->viewport(), QPoint(0, field->height())).y() + 4);

    key(field, Qt::Key_Down);
    key(field, Qt::Key_Down);
    key(field, Qt::Key_Return);
    EXPECT_EQ(host->folders.selectedFolder(), QStringLiteral("Projects/Web"));
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("Projects/Web"));
    EXPECT_FALSE(field->overlay()->isShowing());
    EXPECT_FALSE(field->lineEdit()->hasFocus());

    // Escape gives up the search and shows the choice again.
    clickThrough(field);
    QTest::keyClicks(field->lineEdit(), QStringLiteral("rea"));
    ASSERT_EQ(list(field)->rows().size(), 1);
    key(field, Qt::Key_Escape);
    EXPECT_FALSE(host->folders.isOpen());
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("Projects/Web"));
    EXPECT_EQ(host->folders.selectedFolder(), QStringLiteral("Projects/Web"));

    // Escape on a closed field is the window's.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(field->lineEdit(), &escape);
    EXPECT_FALSE(escape.isAccepted());
}

TEST_F(PickerHostFormTest, AClickElsewhereOnlyClosesTheListAndTheFieldsBorderKeepsItOpen)
{
    QSignalSpy pressed(host->button, &QPushButton::clicked);
    CollectionDestinationField *field = host->collectionField;
    host->collectionTree = {};
    clickThrough(field);
    ASSERT_TRUE(field->overlay()->isShowing());
    EXPECT_EQ(field->lineEdit()->placeholderText(), QStringLiteral("Search collections..."));
    QTest::keyClicks(field->lineEdit(), QStringLiteral("x"));
    EXPECT_TRUE(list(field)->caption()->isVisible());
    EXPECT_EQ(list(field)->caption()->text(), QStringLiteral("No matching collections"));

    clickThrough(field, QPoint(2, 2)); // the chrome's padding is the field's too
    EXPECT_TRUE(field->overlay()->isShowing());
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("x"));

    clickThrough(host->button);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(host->collections.isOpen());
    EXPECT_FALSE(field->lineEdit()->hasFocus());
    EXPECT_TRUE(field->lineEdit()->text().isEmpty());
    EXPECT_EQ(field->lineEdit()->placeholderText(), QStringLiteral("No Collection"));
    clickThrough(host->button);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(PickerHostFormTest, HoverMovesTheHighlightAndReturnTakesTheHoveredRow)
{
    FolderDestinationField *field = host->folderField;
    clickThrough(field);
    ComboBoxDropdown *dropdown = list(field);
    ASSERT_TRUE(dropdown->isVisible());
    QTest::mouseMove(dropdown->listView()->viewport(), dropdown->rowRect(3).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->folders.highlight() == 3; }, 1000));
    key(field, Qt::Key_Return);
    EXPECT_EQ(host->folders.selectedFolder(), QStringLiteral("Reading"));

    // A click on a row chooses it as well.
    clickThrough(field);
    ASSERT_TRUE(dropdown->isVisible());
    clickThrough(dropdown->listView()->viewport(), dropdown->rowRect(0).center());
    EXPECT_EQ(host->folders.selectedFolder(), QStringLiteral("Inbox"));
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("Inbox"));
}

TEST_F(PickerHostFormTest, TagsComeFromTheListAndArrowsPassWhenNothingIsOffered)
{
    TagSuggestionField *field = host->tagField;
    clickThrough(field);
    ASSERT_TRUE(field->overlay()->isShowing());
    EXPECT_EQ(list(field)->rows().size(), 3);
    QTest::keyClicks(field->lineEdit(), QStringLiteral("ew"));
    key(field, Qt::Key_Down);
    key(field, Qt::Key_Return);
    // Taken, and the field waits for the next tag.
    EXPECT_EQ(host->tags.text(), QStringLiteral("renew, "));
    EXPECT_TRUE(field->lineEdit()->hasFocus());
    QTest::keyClicks(field->lineEdit(), QStringLiteral("zzz"));
    EXPECT_FALSE(field->overlay()->isShowing()); // nothing to offer, nothing shown
    EXPECT_FALSE(field->overlay()->clickAway()->isVisible());
    // The arrows then do to the text what they do in any text field.
    QLineEdit plain(field->lineEdit()->text());
    for (const Qt::Key arrow : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(&plain, arrow);
        key(field, arrow);
        EXPECT_EQ(field->lineEdit()->cursorPosition(), plain.cursorPosition()) << arrow;
    }
    // Return with nothing offered takes the tag as typed; Return on no tag ends editing.
    key(field, Qt::Key_Return);
    EXPECT_EQ(host->tags.text(), QStringLiteral("renew, zzz, "));
    EXPECT_TRUE(field->lineEdit()->hasFocus());
    key(field, Qt::Key_Return);
    EXPECT_EQ(host->tags.text(), QStringLiteral("renew, zzz, "));
    EXPECT_FALSE(field->lineEdit()->hasFocus());
}

TEST_F(PickerHostFormTest, NearTheBottomTheListOpensUpward)
{
    show(260);
    host->resize(420, 330);
    QApplication::processEvents();
    FolderDestinationField *field = host->folderField;
    const QRect fieldRect(field->mapTo(host->scroll->viewport(), QPoint(0, 0)), field->size());
    ASSERT_LT(host->scroll->viewport()->height() - (fieldRect.y() + fieldRect.height()) - 12, 120);
    clickThrough(field);
    ComboBoxDropdown *dropdown = list(field);
    ASSERT_TRUE(dropdown->isVisible());
    EXPECT_EQ(dropdown->y() + dropdown->height(), fieldRect.y() - 4);
    EXPECT_EQ(dropdown->x(), fieldRect.x());
}

// Right to left the list indents from the right edge and the field's
// up-and-down mark sits at its left end.
TEST_F(PickerHostFormTest, RightToLeftTheListIndentsFromTheRightAndTheMarkMovesLeft)
{
    host->setLayoutDirection(Qt::RightToLeft);
    FolderDestinationField *field = host->folderField;
    QCoreApplication::processEvents();
    auto *mark = field->findChild<QWidget *>(QStringLiteral("chevron.up.chevron.down"));
    ASSERT_TRUE(mark);
    EXPECT_LT(mark->geometry().right(), field->lineEdit()->geometry().left());

    clickThrough(field);
    ComboBoxDropdown *dropdown = list(field);
    ASSERT_TRUE(dropdown->isVisible());
    const QList<ComboBoxRow> &rows = dropdown->rows();
    int parent = -1;
    for (int i = 0; i + 1 < rows.size(); ++i) {
        if (rows.at(i).level == 0 && rows.at(i + 1).level == 1 && rows.at(i).symbol == rows.at(i + 1).symbol)
            parent = i;
    }
    ASSERT_GE(parent, 0);
    const QImage image = dropdown->listView()->viewport()->grab().toImage();
    // The farthest-right painted column of a row: its icon's edge, right to left.
    const auto rightmostInk = [&](int row) {
        const QRect box = dropdown->rowRect(row);
        const QRgb background = image.pixel(box.left() + 1, box.center().y());
        int found = -1;
        // Only the band through the icon: a highlight stops short of the row's gap.
        for (int y = box.center().y() - 4; y <= box.center().y() + 4; ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixel(x, y) != background)
                    found = std::max(found, x);
        return found;
    };
    const int parentEdge = rightmostInk(parent);
    EXPECT_GT(parentEdge, dropdown->rowRect(parent).right() - 6 - 14);
    EXPECT_EQ(parentEdge - rightmostInk(parent + 1), ComboBoxDropdown::indentPerLevel);
}

} // namespace
