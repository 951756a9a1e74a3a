// SPDX-License-Identifier: AGPL-3.0-or-later
// Every text the windows show goes through translation, whole: a
// pseudo-translation marks each translated text, so one left unmarked (or
// glued from marked pieces) is a text no translator will ever see. And the
// check for English left in a language catches what a catalogue misses.
#include "VisibleTexts.h"
#include "WindowTour.h"

#include "TestHelpers.h"

#include "Pellorin/app/ProgramStyle.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QStyleFactory>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

const bool windowsInstalled = (WindowTour::installWindows(), true);

class Translations : public ::testing::Test
{
protected:
    ~Translations() override
    {
        // The language, locale and direction are the whole process's.
        QCoreApplication::removeTranslator(&pseudo);
        installLanguage(QStringLiteral("en"));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    PseudoTranslator pseudo;
};

TEST(TextAudit, MarkedWholeTextsPassGluedOrBareOnesDoNot)
{
    const QString o = QString(PseudoTranslator::open);
    const QString c = QString(PseudoTranslator::close);
    TextExemptions exemptions;
    exemptions.data = {QStringLiteral("Harbour"), QStringLiteral("example.org")};
    exemptions.properNames = {QStringLiteral("Pellorin")};
    const struct {
        QString text;
        bool passes;
    } cases[] = {
        {o + QStringLiteral("Settings") + c, true},
        {o + QStringLiteral("Move to ") + o + QStringLiteral("Inbox") + c + c, true}, // a translated word in %1
        {o + QStringLiteral("Delete “Harbour”?") + c, true},                           // data in %1
        {QStringLiteral("Settings"), false},
        {o + QStringLiteral("Size") + c + QStringLiteral(": 12 KB"), false},             // fragment and data glued
        {o + QStringLiteral("Tags") + c + QStringLiteral(" · ") + o + QStringLiteral("Folders") + c, false},
        {QStringLiteral("Harbour"), true},
        {QStringLiteral("example.org · Harbour"), true},
        {QStringLiteral("Pellorin"), true},
        {QStringLiteral("12.4 MB"), true},
        {QStringLiteral("16/12/2026, 18:04"), true},
        {QLocale().toString(QDate(2026, 12, 16), QLocale::ShortFormat) + QStringLiteral(" • 12.4 MB"), true},
        {QStringLiteral("3 items • 12.4 MB"), false},
        {QStringLiteral("—"), true},
        {QStringLiteral("3 items"), false},
    };
    for (const auto &c : cases) {
        const bool passes = untranslatedTexts({{c.text, QStringLiteral("here")}}, exemptions).isEmpty();
        EXPECT_EQ(passes, c.passes) << qPrintable(c.text);
    }
}

TEST(TextAudit, CataloguesTellUnfinishedFromKeptOnPurpose)
{
    const TranslationCatalogue partial =
        readCatalogue(QStringLiteral(PELLORIN_FIXTURES_DIR "/translations/partial/pellorin_de.ts"));
    ASSERT_TRUE(partial.read);
    EXPECT_EQ(partial.unfinished, 1);
    EXPECT_EQ(partial.sameAsSource, QSet<QString>{QStringLiteral("Sync")});
    EXPECT_FALSE(readCatalogue(QStringLiteral(PELLORIN_FIXTURES_DIR "/translations/none.ts")).read);
}

TEST(TextAudit, AcceleratorsClashOnlyWithinOneMenu)
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Other"));
    file->addAction(QStringLiteral("Save && &Close"));
    file->addAction(QStringLiteral("&Odd"))->setVisible(false); // not shown, so no clash
    QMenu *recent = file->addMenu(QStringLiteral("&Recent"));
    recent->addAction(QStringLiteral("&Close All"));
    recent->addAction(QStringLiteral("&Clear"));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Open Again")); // the same letter as in another menu is fine
    edit->addAction(QStringLiteral("Copy")); // no accelerator at all
    edit->addAction(QStringLiteral("Cut"));
    window.menuBar()->addMenu(QStringLiteral("&Format"));

    QStringList clashes = clashingAccelerators(&window);
    clashes.sort();
    EXPECT_EQ(clashes, (QStringList{QStringLiteral("File › &Open / &Other"), QStringLiteral("File › Recent › &Close All / &Clear"),
                                    QStringLiteral("menu bar › &File / &Format")}));
}

// A wrapped right-to-left line that ends in a space, set flush right by the
// desktop style, sticks out on the left by that space: the check sees it, and
// the program's style keeps every such line inside its label.
TEST(TextAudit, AWrappedRightToLeftLineCutAtItsEdgeIsFoundAndTheProgramsStyleKeepsItWhole)
{
    const QString caption = QString::fromUtf8("صدّر بتنسيق PDF أو WARC أو WebArchive أو HTML من ملف ← تصدير");
    QStyle *desktop = QStyleFactory::create(QStringLiteral("Fusion"));
    ProgramStyle program(0, QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto *label = new QLabel(caption, &window);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    window.show();
    int cutByTheDesktop = 0;
    QStringList cutByTheProgram;
    for (int width = 120; width <= 420; width += 2) {
        label->setGeometry(0, 0, width, label->heightForWidth(width));
        label->setStyle(desktop);
        if (!clippedTexts(&window).isEmpty())
            ++cutByTheDesktop;
        label->setStyle(&program);
        if (const QList<VisibleText> cut = clippedTexts(&window); !cut.isEmpty())
            cutByTheProgram.append(QString::number(width) + QStringLiteral(": ") + cut.first().where);
    }
    EXPECT_GT(cutByTheDesktop, 0);
    EXPECT_TRUE(cutByTheProgram.isEmpty()) << qPrintable(cutByTheProgram.join(u'\n'));
    delete label;
    delete desktop;
}

TEST_F(Translations, EveryShownTextGoesWholeThroughTranslation)
{
    QCoreApplication::installTranslator(&pseudo);
    WindowTour tour;
    ASSERT_TRUE(tour.run()) << qPrintable(tour.failure);
    const QList<VisibleText> untranslated = untranslatedTexts(tour.texts, tour.exemptions());
    EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(listed(untranslated));
    // The tour read every window, and within them menus, tabs, fields and the list.
    for (const char *place : {"main window: menu", "main window: QListView#itemList row", "settings 4: QTabBar",
                              "placeholder", "quickcapture:", "compactquickcapture:", "crawler:"}) {
        EXPECT_TRUE(std::any_of(tour.texts.begin(), tour.texts.end(), [place](const VisibleText &shown) {
            return shown.where.contains(QLatin1String(place));
        })) << place;
    }
}

TEST_F(Translations, AnEnglishTextLeftInALanguageIsFound)
{
    // A German catalogue that translates two settings tabs, keeps one in
    // English on purpose and leaves one waiting.
    // One program at a time: the item list's cache is the process's, and two
    // live libraries would keep taking it from each other.
    QList<VisibleText> englishTexts;
    {
        installLanguage(QStringLiteral("en"));
        WindowTour english;
        ASSERT_TRUE(english.run()) << qPrintable(english.failure);
        englishTexts = english.texts;
        // English is one of the languages: one accelerator per letter in each of its menus.
        EXPECT_TRUE(english.clashes.isEmpty()) << qPrintable(english.clashes.join(QLatin1Char('\n')));
    }

    installLanguage(QStringLiteral("de"), QStringLiteral(PELLORIN_PARTIAL_TRANSLATIONS));
    WindowTour german;
    ASSERT_TRUE(german.run()) << qPrintable(german.failure);
    const TranslationCatalogue catalogue =
        readCatalogue(QStringLiteral(PELLORIN_FIXTURES_DIR "/translations/partial/pellorin_de.ts"));
    const QList<VisibleText> left = englishLeft(englishTexts, german.texts, catalogue, german.exemptions());

    const auto leftOnATab = [&](const QString &text) {
        return std::any_of(left.begin(), left.end(), [&](const VisibleText &shown) {
            return shown.text == text && shown.where.contains(QStringLiteral("QTabBar"));
        });
    };
    EXPECT_TRUE(leftOnATab(QStringLiteral("Storage"))) << qPrintable(listed(left));
    EXPECT_FALSE(leftOnATab(QStringLiteral("Appearance")));
    EXPECT_FALSE(leftOnATab(QStringLiteral("Sync")));
    const bool translatedTitle = std::any_of(german.texts.begin(), german.texts.end(), [](const VisibleText &shown) {
        return shown.text == QStringLiteral("Einstellungen") && shown.where.startsWith(QStringLiteral("settings"));
    });
    EXPECT_TRUE(translatedTitle);
    // Data and proper names are never English left.
    for (const VisibleText &shown : left)
        EXPECT_FALSE(german.exemptions().exempt(shown.text)) << qPrintable(shown.text);
}

TEST_F(Translations, ArabicMirrorsTheMainWindow)
{
    installLanguage(QStringLiteral("ar"));
    WindowTour arabic;
    ASSERT_TRUE(arabic.run()) << qPrintable(arabic.failure);
    EXPECT_EQ(arabic.mainWindow->layoutDirection(), Qt::RightToLeft);
    ContentView *content = arabic.mainWindow->contentView();
    const QPoint sidebar = content->sidebar()->mapTo(arabic.mainWindow, QPoint(0, 0));
    const QPoint list = content->itemList()->mapTo(arabic.mainWindow, QPoint(0, 0));
    ASSERT_TRUE(content->sidebar()->isVisible());
    EXPECT_GT(sidebar.x(), list.x());
}

} // namespace
