// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawler/FieldChrome.h"

#include <QLineEdit>
#include <QPalette>

// Styles widgets from palette colours; the field's outline is fixed at call time, so a later
// palette change needs another call.
void inputFieldChrome(QLineEdit *field)
{
    QColor outline = field->palette().color(QPalette::WindowText);
    outline.setAlphaF(0.18);
    field->setFrame(false);
    // HexArgb keeps the alpha; plain name() would drop it and draw a solid outline.
    field->setStyleSheet(QStringLiteral("QLineEdit { padding: 4px 7px; border: 1px solid %1; border-radius: 6px; "
                                        "background: transparent; }")
                             .arg(outline.name(QColor::HexArgb)));
}

void sheetMaterialBackground(QWidget *window)
{
    window->setBackgroundRole(QPalette::Window);
    // The role only picks the colour; auto-fill makes Qt paint it.
    window->setAutoFillBackground(true);
}
