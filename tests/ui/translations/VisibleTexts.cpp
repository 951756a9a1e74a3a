// SPDX-License-Identifier: AGPL-3.0-or-later
#include "VisibleTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QImage>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

namespace {

// Reduces a text to what a reader sees. Collected texts, exemption paths and the catalogue's kept
// entries all pass through here, so they can be compared as equal strings. Rich text is flattened
// first, then ampersands and direction marks go, and the outer spaces last.
QString plain(const QString &text)
{
    QString shown = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // An ampersand marks the accelerator and is not read; "&&" is one shown ampersand.
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The doubled ampersand is parked as \x01 before this line, or it would vanish with the
    // accelerators: "Save && &Close" becomes "Save \x01 &Close", then "Save \x01 Close", then
    // "Save & Close".
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Direction marks and isolates set a text's direction and are not read.
    static const QRegularExpression directionMarks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    shown.remove(directionMarks);
    return shown.trimmed();
}

// Texts that come out empty are dropped here, so callers pass unset titles, placeholders and tool
// tips without checking them first.
void add(QList<VisibleText> &texts, const QString &text, const QString &where)
{
    const QString shown = plain(text);
    if (!shown.isEmpty())
        texts.append({shown, where});
}

// Gives the class name, with "#" and the object name if there is one, as in "QListView#itemList".
// The tests search for these strings in a text's place, so a changed form or a renamed object
// breaks them.
QString nameOf(const QObject *object)
{
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className())
           + (name.isEmpty() ? QString() : QStringLiteral("#") + name);
}

// Emits the signal by name without opening a popup. Handlers connected directly have run by the
// time this returns, so it has to come before the menu's actions are read.
void openAsTheProgramDoes(QMenu *menu)
{
    // Menus filled on demand fill themselves when about to show.
    QMetaObject::invokeMethod(menu, "aboutToShow");
}

// Reads the display texts from the model, not from what is painted, so rows scrolled out of sight
// count too. Only column 0 of each row is read.
void collectModel(QAbstractItemView *view, const QString &where, QList<VisibleText> &texts)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // A std::function, because the lambda has to call itself for child rows.
    const std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int depth) {
        // At most 200 rows are read under each parent, which bounds the time a long list can take.
        for (int row = 0; row < model->rowCount(parent) && row < 200; ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            add(texts, index.data(Qt::DisplayRole).toString(), where + QStringLiteral(" row"));
            // The top rows have depth 0 and the last descent starts from depth 3, so five levels
            // are read at most, even if a model nests without end.
            if (depth < 4 && model->hasChildren(index))
                walk(index, depth + 1);
        }
    };
    walk(QModelIndex(), 0);
    // List views have no header, and a hidden header shows the user nothing, so both cases add no
    // column titles.
    const QHeaderView *header = view->findChild<QHeaderView *>();
    if (header && header->isVisibleTo(view)) {
        for (int section = 0; section < model->columnCount(); ++section)
            add(texts, model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString(),
                where + QStringLiteral(" header"));
    }
}

// Serves actions that sit directly on a tool bar or widget. Submenus are handed to
// collectMenuTexts, which fills them before reading them.
void collectActions(const QList<QAction *> &actions, const QString &where, QList<VisibleText> &texts)
{
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        add(texts, action->text(), where);
        // An action without a tool tip of its own returns one derived from its text, so an equal
        // one would only repeat the entry just added.
        if (action->toolTip() != action->text())
            add(texts, action->toolTip(), where + QStringLiteral(" tooltip"));
        if (action->menu())
            collectMenuTexts(action->menu(), where + QStringLiteral(" › ") + plain(action->text()), texts);
    }
}

// isVisibleTo asks whether the widget would show if the window did, so this works on a window that
// is not on screen. A widget without width or height has no room to measure and is left out.
bool shownIn(const QWidget *widget, const QWidget *window)
{
    return widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

// How much room a label's text has across: its contents less margin and indent.
int labelRoom(const QLabel *label)
{
    // contentsRect already leaves out the frame and the contents margins. With 200 px of contents,
    // a margin of 4 and an indent of 10, the room is 200 - 8 - 10 = 182.
    int room = label->contentsRect().width();
    const int margin = label->margin();
    room -= 2 * margin;
    // The default indent is negative, which leaves the choice to QLabel. Subtracting it would
    // widen the room, so only a positive one counts.
    if (label->indent() > 0)
        room -= label->indent();
    return room;
}

// How far ink reaches past [pad, pad + room) on either side.
int reachPast(const QImage &canvas, int pad, int room)
{
    // Faint antialiasing beside a glyph does not count; a stem does.
    int reach = 0;
    // With pad 32 and room 100 the text's place is columns 32 to 131. Ink in column 29 reaches 32
    // - 29 = 3 px past it, ink in column 134 reaches 134 - 132 + 1 = 3 px. The result is the
    // larger side, or 0 when all ink stays inside.
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Both canvases start transparent and are drawn on in black, so alpha is the ink's
            // coverage, from 0 to 255.
            if (qAlpha(line[x]) < 96)
                continue;
            if (x < pad)
                reach = std::max(reach, pad - x);
            else if (x >= pad + room)
                reach = std::max(reach, x - (pad + room) + 1);
        }
    }
    return reach;
}

// How much further a wrapped label's text, drawn as the label draws it but
// without the label's clip, reaches past its room than its lines do when the
// text layout itself places them. A glyph's own overhang ("J") counts in
// both; a line set off its place shows as the difference.
int overhang(const QLabel *label)
{
    const int room = labelRoom(label);
    const int height = label->contentsRect().height() - 2 * label->margin();
    // Without room there is nothing to compare, and the label counts as having no overhang.
    if (room <= 0 || height <= 0)
        return 0;
    const QString text = label->text();
    // The direction comes from the text, not from the label, so an English text in a mirrored
    // window is still laid out left to right. visualAlignment then turns a leading alignment into
    // the side it means for that direction.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, label->alignment());
    // The flags a plain-text label paints its text with.
    const int flags = int(alignment) | Qt::TextWordWrap | Qt::TextExpandTabs
                      | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    // Blank space on every side of the text's place, where stray ink can land and be measured. Ink
    // further out falls off the canvas, so a reach is never more than 32.
    const int pad = 32;
    const auto blank = [&] {
        QImage canvas(room + 2 * pad, height + 2 * pad, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        return canvas;
    };
    QImage drawn = blank();
    {
        QPainter painter(&drawn);
        painter.setFont(label->font());
        painter.setLayoutDirection(label->layoutDirection());
        // Black ink whatever the theme's text colour, so that the alpha threshold in reachPast
        // sees it fully.
        QPalette ink;
        ink.setColor(QPalette::WindowText, Qt::black);
        // Drawn through the label's own style, because the style places the lines and its placing
        // is what is being measured. The rectangle is moved in by the pad, so the label's edge
        // does not cut the ink.
        label->style()->drawItemText(&painter, QRect(pad, pad, room, height), flags, ink, true, text,
                                     QPalette::WindowText);
    }
    QImage placed = blank();
    {
        QPainter painter(&placed);
        painter.setPen(Qt::black);
        // Only the horizontal part of the alignment is kept. Lines are stacked from the top, which
        // does not matter because reachPast measures across only.
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(direction);
        // The layout is given the canvas as its paint device, so its font metrics are those of the
        // image it is drawn on.
        QTextLayout layout(text, label->font(), &placed);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        // A line's height is known only once its width is set, and the next line starts below it.
        // createLine returns an invalid line when the text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(pad, pad));
    }
    // If the style's drawing reaches 5 px past and the plain layout 2 px, the line is 3 px off its
    // place. Zero or less means the style did no worse than the layout, and the caller ignores it.
    return reachPast(drawn, pad, room) - reachPast(placed, pad, room);
}

} // namespace

constexpr QChar PseudoTranslator::open;
constexpr QChar PseudoTranslator::close;

// Answers every lookup whatever its context, comment or count, so a text that shows up without
// marks did not go through translation. "Settings" becomes "⟦Settings⟧", and a translated word put
// into another text gives nested marks.
QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // "%n" stays: the caller puts the count in after translating.
    return QString(open) + QString::fromUtf8(sourceText) + QString(close);
}

void collectMenuTexts(QMenu *menu, const QString &where, QList<VisibleText> &texts)
{
    // This comes before the actions are read, since a handler may add or replace them.
    openAsTheProgramDoes(menu);
    add(texts, menu->title(), where);
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        add(texts, action->text(), where);
        // A menu listed among its own actions would make this recurse without end.
        if (action->menu() && action->menu() != menu)
            collectMenuTexts(action->menu(), where + QStringLiteral(" › ") + plain(action->text()), texts);
    }
}

// Walks the window and its descendants and records each text with the place it was found. Texts
// may repeat. The window need not be on screen, but a widget hidden within it adds nothing.
QList<VisibleText> visibleTexts(QWidget *window)
{
    QList<VisibleText> texts;
    add(texts, window->windowTitle(), QStringLiteral("window title"));
    // The window itself counts even while it is hidden, when isVisibleTo would say no.
    const auto shown = [window](QWidget *widget) { return widget == window || widget->isVisibleTo(window); };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // Menus are child widgets as well, but they are read through the bar, button or action
        // that opens them, which gives them a readable path.
        if (!shown(widget) || qobject_cast<QMenu *>(widget))
            continue;
        const QString where = nameOf(widget);
        // Only buttons have their tool tips read here. Tabs and actions bring theirs in their own
        // branches.
        if (!widget->toolTip().isEmpty() && qobject_cast<QAbstractButton *>(widget))
            add(texts, widget->toolTip(), where + QStringLiteral(" tooltip"));
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(texts, label->text(), where);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(texts, button->text(), where);
            // A tool button's menu can be set on the button or come with its default action, so
            // both are asked. A menu found both ways is added twice under the same place, which
            // listed() folds into one line.
            if (auto *tool = qobject_cast<QToolButton *>(widget); tool && tool->menu())
                collectMenuTexts(tool->menu(), where + QStringLiteral(" menu"), texts);
            if (auto *tool = qobject_cast<QToolButton *>(widget); tool && tool->defaultAction()
                                                               && tool->defaultAction()->menu())
                collectMenuTexts(tool->defaultAction()->menu(), where + QStringLiteral(" menu"), texts);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            add(texts, group->title(), where);
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(texts, tabs->tabText(i), where);
                add(texts, tabs->tabToolTip(i), where + QStringLiteral(" tooltip"));
            }
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            // What a field holds is the user's, so for this and the two text editors below only
            // the placeholder is read.
            add(texts, line->placeholderText(), where + QStringLiteral(" placeholder"));
        } else if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
            add(texts, edit->placeholderText(), where + QStringLiteral(" placeholder"));
        } else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
            add(texts, edit->placeholderText(), where + QStringLiteral(" placeholder"));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(texts, combo->itemText(i), where + QStringLiteral(" item"));
            // Only an editable combo box has a line edit; for the others this is null.
            if (combo->lineEdit())
                add(texts, combo->lineEdit()->placeholderText(), where + QStringLiteral(" placeholder"));
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->menu() && action->isVisible())
                    collectMenuTexts(action->menu(), QStringLiteral("menu ") + plain(action->text()), texts);
            }
        } else if (auto *toolbar = qobject_cast<QToolBar *>(widget)) {
            collectActions(toolbar->actions(), where, texts);
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            // A header is an item view too. Its titles are read by collectModel along with the
            // view that owns it.
            if (!qobject_cast<QHeaderView *>(view))
                collectModel(view, where, texts);
        }
        // A context menu offered from the widget itself.
        if (widget->contextMenuPolicy() == Qt::ActionsContextMenu)
            collectActions(widget->actions(), where + QStringLiteral(" context menu"), texts);
    }
    return texts;
}

// Checks the menu bar and each menu below it on its own, since a letter has to be unique only
// among entries shown together. Each shared letter gives one line, such as "File › &Open /
// &Other". The lines of one menu come in hash order, so sort them before comparing.
QStringList clashingAccelerators(QWidget *window)
{
    QStringList clashes;
    const auto check = [&clashes](const QList<QAction *> &actions, const QString &where) {
        QHash<QKeySequence, QStringList> byKey;
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // mnemonic gives Alt and the letter whatever its case, and skips "&&", so "Save &&
            // &Close" counts under C. An entry without an accelerator gives an empty key and
            // cannot clash.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (!key.isEmpty())
                byKey[key].append(action->text());
        }
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
            if (it.value().size() > 1)
                clashes.append(where + QStringLiteral(" › ") + it.value().join(QStringLiteral(" / ")));
        }
    };
    // Fills each menu before checking it, so entries added on demand take part. A hidden entry's
    // submenu is not entered.
    const std::function<void(QMenu *, const QString &)> walk = [&](QMenu *menu, const QString &where) {
        openAsTheProgramDoes(menu);
        check(menu->actions(), where);
        for (QAction *action : menu->actions()) {
            if (action->menu() && action->menu() != menu && action->isVisible())
                walk(action->menu(), where + QStringLiteral(" › ") + plain(action->text()));
        }
    };
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        check(bar->actions(), QStringLiteral("menu bar"));
        for (QAction *action : bar->actions()) {
            if (action->menu() && action->isVisible())
                walk(action->menu(), plain(action->text()));
        }
    }
    return clashes;
}

namespace {

// Digits, symbols and punctuation read the same everywhere.
bool wordless(const QString &text)
{
    // An empty text matches as well, which untranslatedTexts relies on when nothing stands outside
    // the marks.
    static const QRegularExpression noWords(QStringLiteral("^[\\d\\s\\p{P}\\p{S}]*$"));
    return noWords.match(text).hasMatch();
}

// Spans of translated text outside any other: "⟦a⟧ and ⟦b⟧" has two, and
// " and " outside them.
int topLevelSpans(const QString &text, QString *outside)
{
    // For "⟦Move to ⟦Inbox⟧⟧" the depth goes 1, 2, 1, 0 and only the first mark starts a span, so
    // the result is 1 and nothing is outside. The outside text is appended to, so the caller
    // passes in an empty string.
    int spans = 0;
    int depth = 0;
    for (const QChar c : text) {
        if (c == PseudoTranslator::open) {
            if (depth++ == 0)
                ++spans;
        } else if (c == PseudoTranslator::close) {
            --depth;
        } else if (depth == 0) {
            outside->append(c);
        }
    }
    return spans;
}

} // namespace

// A text is exempt if it is data or a proper name once outer symbols are taken off, if it is data
// as it stands, or if each piece between separators is data. One other piece is enough to fail it:
// "3 items • 12.4 MB" fails on "3 items".
bool TextExemptions::exempt(const QString &text) const
{
    // A symbol beside data ("🏷 harbour", "‹  Harbour") is still data.
    static const QRegularExpression symbolsAround(QStringLiteral("^[\\s\\p{S}\\p{P}]+|[\\s\\p{S}\\p{P}]+$"));
    const QString bare = QString(text).remove(symbolsAround);
    if (data.contains(bare) || properNames.contains(bare) || isData(text))
        return true;
    // Only data joined by separators ("example.org · Inbox", "Jan 15, 2024 • 2.4 MB"); a comma separates
    // only where it does not belong to a date.
    static const QRegularExpression separators(QStringLiteral("\\s*[·•|—–]\\s*"));
    static const QRegularExpression commas(QStringLiteral("\\s*,\\s*"));
    const auto allData = [this](const QStringList &pieces) {
        return std::all_of(pieces.begin(), pieces.end(), [this](const QString &piece) { return isData(piece); });
    };
    const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
    // Each piece is tried whole before it is split at commas, because "Jan 15, 2024" can be a date
    // while "Jan 15" alone is not data.
    return std::all_of(pieces.begin(), pieces.end(), [&](const QString &piece) {
        return isData(piece) || allData(piece.split(commas, Qt::SkipEmptyParts));
    });
}

// Judges one piece without splitting it. Names and data have to match exactly, case included. The
// date test uses the default locale of the moment, so ask while the language under test is still
// installed.
bool TextExemptions::isData(const QString &text) const
{
    if (wordless(text) || data.contains(text) || properNames.contains(text))
        return true;
    // Numbers with a unit: sizes, durations.
    static const QRegularExpression quantity(
        QStringLiteral("^[\\d\\s.,:/%+\\-–—·×]*\\d\\s*(bytes|B|KB|MB|GB|TB|kB|px|ms|s)?$"));
    if (quantity.match(text).hasMatch())
        return true;
    // A date the locale wrote may hold its month's name, which the locale, not a catalogue, translates.
    return QLocale().toDate(text, QLocale::ShortFormat).isValid();
}

// A text passes in two ways: as one marked span with no words beside it, or with no marks at all
// if it is exempt. The rest are returned in the order they were shown.
QList<VisibleText> untranslatedTexts(const QList<VisibleText> &texts, const TextExemptions &exemptions)
{
    QList<VisibleText> found;
    for (const VisibleText &shown : texts) {
        // One translated text, its pieces nested in it (a translated word or
        // data put in as %1), with at most symbols beside it. Anything else
        // either bypassed translation or was glued from pieces.
        QString outside;
        const int spans = topLevelSpans(shown.text, &outside);
        // "⟦Size⟧: 12 KB" has one span but letters outside it, and "⟦Tags⟧ · ⟦Folders⟧" has two
        // spans, so both fail.
        const bool whole = spans == 1 && wordless(outside);
        // Exemptions apply only to texts without marks, so data cannot excuse a marked fragment
        // glued to it.
        if (!whole && !(spans == 0 && exemptions.exempt(shown.text)))
            found.append(shown);
    }
    return found;
}

// Reads a Qt .ts file in one pass. Callers have to check "read" first: without it an absent or
// broken file looks like a catalogue with few or no entries waiting.
TranslationCatalogue readCatalogue(const QString &tsPath)
{
    TranslationCatalogue catalogue;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            // In each message the source comes before its translation, so it is kept until the
            // translation is read.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const bool plural = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            // A plural entry holds its forms in child elements and has no single text to compare
            // with the source. It is left unread, and the loop passes over its children.
            const QString translation = plural ? QString() : xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Unfinished entries are counted, plurals included. Only a finished entry with no type
            // and a translation equal to its source is taken as kept on purpose, and it is stored
            // in plain form to match the texts collected from the windows.
            if (type == QLatin1String("unfinished"))
                ++catalogue.unfinished;
            else if (type.isEmpty() && !plural && translation == source)
                catalogue.sameAsSource.insert(plain(source));
        }
    }
    // An XML error, such as a file cut short, also ends the loop, so only this tells a complete
    // read from a partial one.
    catalogue.read = !xml.hasError();
    return catalogue;
}

// Compares by text alone, not by place: a text that appeared anywhere in the English windows and
// again in the translated ones is left over, unless the catalogue keeps it or it is exempt. With
// "Storage" still waiting and "Sync" kept, only "Storage" is returned.
QList<VisibleText> englishLeft(const QList<VisibleText> &english, const QList<VisibleText> &translated,
                        const TranslationCatalogue &catalogue, const TextExemptions &exemptions)
{
    QSet<QString> englishTexts;
    for (const VisibleText &shown : english)
        englishTexts.insert(shown.text);
    QList<VisibleText> left;
    for (const VisibleText &shown : translated) {
        if (!englishTexts.contains(shown.text) || catalogue.sameAsSource.contains(shown.text)
            || exemptions.exempt(shown.text))
            continue;
        left.append(shown);
    }
    return left;
}

// Writes a test's failure message. The same text at the same place is listed once, and the number
// at the top counts the lines left after that.
QString listed(const QList<VisibleText> &texts)
{
    QStringList lines;
    for (const VisibleText &shown : texts) {
        const QString line = QStringLiteral("  \"") + shown.text + QStringLiteral("\"   [") + shown.where + QStringLiteral("]");
        if (!lines.contains(line))
            lines.append(line);
    }
    return QString::number(lines.size()) + QStringLiteral(" texts:\n") + lines.join(QLatin1Char('\n'));
}

// Finds shown labels and buttons whose text does not fit, each with the measured numbers in its
// place. Sizes may fall short by 1 px before they are noted, which absorbs rounding.
QList<VisibleText> clippedTexts(QWidget *window)
{
    // A text set a moment ago (a size worked out in the background) is laid
    // out by a posted request: measure what the window will show, not the
    // frame between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<VisibleText> clipped;
    const auto note = [&](const QWidget *widget, const QString &text, const QString &how) {
        clipped.append({plain(text), nameOf(widget) + QStringLiteral(" ") + how});
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QString text = label->text();
        // Rich text is skipped because the font metrics below would measure its tags as letters.
        if (text.isEmpty() || !shownIn(label, window) || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText)
            continue;
        // A label that stands in for an elided text carries the whole of it as its tool tip.
        if (!label->toolTip().isEmpty() && plain(label->toolTip()) != plain(text)
            && plain(text).endsWith(QChar(0x2026)))
            note(label, label->toolTip(), QStringLiteral("elided"));
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            // A text that needs 48 px of height in a label 32 px high is noted. Only when the
            // height suffices are the lines drawn to look for one that sticks out sideways.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 1)
                note(label, text, QStringLiteral("wraps to %1 px in %2 px").arg(needed).arg(label->height()));
            else if (const int reach = overhang(label); reach > 0)
                note(label, text, QStringLiteral("a line reaches %1 px past its %2 px").arg(reach).arg(labelRoom(label)));
            // A wrapped text may be wider than its label as a single line, so the width check
            // below must not see it.
            continue;
        }
        // The text is measured without its accelerator marks, and its own line breaks are kept, so
        // the longest line decides. With 120 px of room, 121 passes and 122 is noted.
        int widest = 0;
        for (const QString &line : plain(text).split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest > labelRoom(label) + 1)
            note(label, text, QStringLiteral("needs %1 px, has %2 px").arg(widest).arg(labelRoom(label)));
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !shownIn(button, window))
            continue;
        const auto *tool = qobject_cast<const QToolButton *>(button);
        // An icon-only button keeps its text but does not draw it, so nothing can be cut.
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        // Other button classes are passed over, since a class that paints itself need not base its
        // size hint on its text.
        if (!qobject_cast<const QPushButton *>(button) && !qobject_cast<const QCheckBox *>(button)
            && !qobject_cast<const QRadioButton *>(button) && !tool)
            continue;
        // A button's size hint is its text, icon and frame; narrower, the text is cut.
        const int needed = button->sizeHint().width();
        if (needed > button->width() + 1)
            note(button, button->text(), QStringLiteral("needs %1 px, has %2 px").arg(needed).arg(button->width()));
    }
    return clipped;
}

