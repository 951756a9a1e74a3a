// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarSheetFrame.h"
#include "Pellorin/ui/folders/FirstFieldFocus.h"

#include "Pellorin/ui/folders/SheetFonts.h"
#include "Pellorin/ui/sidebar/SidebarIcons.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the common shell of a sheet and the pieces its form is made of. The build step stacks a
// header bar, a divider and a stretching form area in the dialog and returns plain pointers to the
// parts the caller works with; Qt's parent chain owns the widgets, so the pointers hold only as
// long as the sheet lives. Cancel is wired to reject the dialog, while the action button's click
// is left for the caller to connect. The icon grid creates its cells without a glyph, and
// showIconCell paints each one from the symbol name kept as its object name.
SidebarSheetFrame SidebarSheetFrame::build(QDialog &sheet, const QString &title, const QString &actionTitle)
{
    SidebarSheetFrame frame;
    FirstFieldFocus::install(&sheet);
    // Installs itself as the dialog's layout, so the sheet must not have one yet.
    auto *outer = new QVBoxLayout(&sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *bar = new QWidget(&sheet);
    bar->setObjectName(QStringLiteral("sheetHeader"));
    // A plain child widget doesn't paint a background of its own unless told to.
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Window);
    auto *barLayout = new QHBoxLayout(bar);
    frame.cancel = new QPushButton(QDialog::tr("Cancel"), bar);
    // Push buttons in a QDialog are auto-default unless this is turned off, and pressing Enter in
    // a text field could then click Cancel. The action button gets the same setting.
    frame.cancel->setAutoDefault(false);
    frame.title = new QLabel(title, bar);
    frame.title->setObjectName(QStringLiteral("sheetTitle"));
    frame.title->setFont(SheetFonts::headline(sheet));
    frame.action = new QPushButton(actionTitle, bar);
    frame.action->setAutoDefault(false);
    frame.action->setObjectName(QStringLiteral("sheetAction"));
    // The filled, accent-coloured action button.
    frame.action->setStyleSheet(QStringLiteral(
        "QPushButton { background: palette(highlight); color: palette(highlighted-text); border-radius: 5px;"
        " padding: 3px 12px; } QPushButton:disabled { background: palette(mid); color: palette(window); }"));
    barLayout->addWidget(frame.cancel);
    // Equal stretches on both sides centre the title in the space left between the buttons, which
    // is the middle of the bar only when both buttons are equally wide.
    barLayout->addStretch();
    barLayout->addWidget(frame.title);
    barLayout->addStretch();
    barLayout->addWidget(frame.action);
    outer->addWidget(bar);

    auto *divider = new QFrame(&sheet);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    outer->addWidget(divider);

    auto *formHost = new QWidget(&sheet);
    frame.form = new QVBoxLayout(formHost);
    frame.form->setContentsMargins(12, 16, 12, 16);
    frame.form->setSpacing(10);
    // The stretch factor gives spare height to the form, so the header keeps its size when the
    // sheet grows.
    outer->addWidget(formHost, 1);

    QObject::connect(frame.cancel, &QPushButton::clicked, &sheet, &QDialog::reject);
    return frame;
}

namespace SidebarSheetParts {

QWidget *folderNameHeader(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(12);
    auto *label = new QLabel(QDialog::tr("Folder Name"), row);
    label->setFont(SheetFonts::headline(*row));
    layout->addWidget(label);
    layout->addStretch();
    return row;
}

// Returns the whole row, so a caller that wants to change the text has to find the label inside it
// by its object name.
QWidget *errorLabel(const QString &message, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("errorRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(12);
    auto *label = new QLabel(QDialog::tr("Error: %1").arg(message), row);
    label->setObjectName(QStringLiteral("errorText"));
    // The message may contain characters that look like markup; plain text shows them literally.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(SheetFonts::caption(*row));
    label->setStyleSheet(QStringLiteral("color: #d70015;"));
    // The stretch lets the label take the remaining width, so long messages wrap there.
    layout->addWidget(label, 1);
    return row;
}

// Only builds the button: the caller sets the chevron icon and connects the click.
QPushButton *disclosureRow(const QString &label, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setLayoutDirection(Qt::RightToLeft); // the chevron after the text
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: right; padding-left: 12px; font-weight: 600; }"));
    // Maximum width stops a layout from stretching the button beyond its text and icon, which
    // keeps the clickable area to the visible part.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

// New buttons are added to the end of the cells list without clearing it, in the order of the
// icons. The parent must not be null, since it also serves as the context of the click
// connections.
QScrollArea *iconGrid(const QStringList &icons, QWidget *parent, const std::function<void(const QString &)> &pick,
                      QList<QToolButton *> &cells)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("iconGrid"));
    area->setFixedHeight(120);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // An always visible bar keeps the width for the grid the same whether or not the icons
    // overflow. Four rows fit in the fixed height: 8 px margin, 4 times 26 px and 3 gaps of 2 px
    // make 118 of 120.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *content = new QWidget(area);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(12, 8, 12, 0);
    grid->setSpacing(2);
    for (int i = 0; i < icons.size(); ++i) {
        auto *cell = new QToolButton(content);
        cell->setObjectName(icons[i]);
        cell->setIconSize(QSize(14, 14));
        cell->setFixedSize(26, 26);
        cell->setAutoRaise(true);
        // The lambda holds its own copies of the callback and the name, because both are used long
        // after this function has returned.
        QObject::connect(cell, &QToolButton::clicked, parent, [pick, name = icons[i]] { pick(name); });
        // Fills row by row: icon 13 lands in row 1, column 1, counted from 0.
        grid->addWidget(cell, i / 12, i % 12, Qt::AlignCenter);
        cells.append(cell);
    }
    // Set after the layout is in place, as QScrollArea requires; the area then owns the content
    // and its cells.
    area->setWidget(content);
    return area;
}

// Changes a single cell, so moving the choice takes two calls: one to clear the old cell and one
// to mark the new one.
void showIconCell(QToolButton *cell, bool selected)
{
    // The glyph is drawn once in the colour its tile needs: a tool button
    // would paint it in the window's text colour on either tile.
    const QIcon glyph = SidebarIcons::icon(cell->objectName());
    const QSize size = cell->iconSize();
    // The pixmap is rendered at the cell's current pixel ratio, so a 14 px icon is 28 pixels wide
    // on a 2x screen. It is a fixed image: a later change of palette or screen shows only after
    // another call.
    cell->setIcon(QIcon(glyph.pixmap(size, cell->devicePixelRatioF(), selected ? QIcon::Selected : QIcon::Normal)));
    cell->setProperty("selected", selected);
    cell->setStyleSheet(selected ? QStringLiteral("QToolButton { background: palette(highlight); border-radius: 4px; }")
                                 : QStringLiteral("QToolButton { background: palette(base); border: 1px solid palette(mid);"
                                                  " border-radius: 4px; }"));
}

} // namespace SidebarSheetParts
