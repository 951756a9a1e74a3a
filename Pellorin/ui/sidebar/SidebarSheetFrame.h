// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The frame the sidebar's editing sheets share: a header bar with "Cancel",
// the title and the action button on the window background, a divider, then
// the form with 12 px of horizontal and 16 px of vertical padding.
struct SidebarSheetFrame {
    QPushButton *cancel = nullptr;
    QLabel *title = nullptr;
    QPushButton *action = nullptr;
    QVBoxLayout *form = nullptr;

    static SidebarSheetFrame build(QDialog &sheet, const QString &title, const QString &actionTitle);
};

namespace SidebarSheetParts {

// "Folder Name" in the headline style after a 12 px gap.
QWidget *folderNameHeader(QWidget *parent);
// "Error: <message>" in red, caption size, after a 12 px gap; the label is named "errorText".
QWidget *errorLabel(const QString &message, QWidget *parent);
// A plain row that toggles a disclosure: "<label> <chevron>"; the chevron is the button's icon.
QPushButton *disclosureRow(const QString &label, QWidget *parent);
// The collection sheets' icon grid: one 26 px button a symbol, twelve to a
// row, 120 px high and scrolling; a click hands the symbol's name to `pick`.
// Each button is named after its symbol and appended to `cells`.
QScrollArea *iconGrid(const QStringList &icons, QWidget *parent, const std::function<void(const QString &)> &pick,
                      QList<QToolButton *> &cells);

// Shows a grid cell as chosen or not: the glyph in the palette's text colour on
// a tile that contrasts with it, the chosen one in the selection colours.
void showIconCell(QToolButton *cell, bool selected);

} // namespace SidebarSheetParts
