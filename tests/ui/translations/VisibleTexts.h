// SPDX-License-Identifier: AGPL-3.0-or-later
// What a person reads in a window: every text its widgets, menus, toolbars and
// views show, each with where it was found, so a test can tell which texts
// are still in English.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QMenu;
class QWidget;

struct VisibleText {
    QString text;
    QString where;
};

// The texts of a shown window and of every menu reachable from it (menu bar,
// tool-button menus, context menus attached to toolbar actions), menus
// opened as the program opens them so that lazily filled ones count.
QList<VisibleText> visibleTexts(QWidget *window);
// A menu's title and its actions' texts, submenus included.
void collectMenuTexts(QMenu *menu, const QString &where, QList<VisibleText> &texts);

// Labels and buttons of a shown window whose text does not fit: cut off at
// the widget's edge (wider than the widget, or a wrapped label taller than
// its room), or shortened with an ellipsis where its tool tip holds the
// whole text.
QList<VisibleText> clippedTexts(QWidget *window);

// Texts within one menu (the menu bar's titles count as one menu) whose
// keyboard accelerators clash: "File › &Open / &Other".
QStringList clashingAccelerators(QWidget *window);

// Returns every source text between markers, so a text that bypasses
// translation, or is glued from several translated pieces, stands out.
class PseudoTranslator : public QTranslator
{
public:
    static constexpr QChar open = QChar(0x27E6);
    static constexpr QChar close = QChar(0x27E7);
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// What a text that needs no translation looks like: the fixture's own data
// (titles, addresses, tags, folders), proper names, language names, and texts
// made only of digits, symbols and units (numbers, dates, sizes).
struct TextExemptions {
    QSet<QString> data;
    QStringList properNames;
    bool exempt(const QString &text) const;
    bool isData(const QString &text) const;
};

// Texts of a pseudo-translated run that did not come whole out of one
// translation: no marker, or marked pieces glued to other text.
QList<VisibleText> untranslatedTexts(const QList<VisibleText> &texts, const TextExemptions &exemptions);

// A language's translation source: how many entries still wait for a
// translation, and the texts it keeps as in English on purpose.
struct TranslationCatalogue {
    bool read = false;
    int unfinished = 0;
    QSet<QString> sameAsSource;
};
TranslationCatalogue readCatalogue(const QString &tsPath);

// Texts shown in a language that are still the English run's texts, word for
// word, unless the catalogue keeps them so or they need no translation.
QList<VisibleText> englishLeft(const QList<VisibleText> &english, const QList<VisibleText> &translated,
                        const TranslationCatalogue &catalogue, const TextExemptions &exemptions);

// One line per distinct text and place, for a failure message.
QString listed(const QList<VisibleText> &texts);
