// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class QLineEdit;
class QWidget;

// A plain text field of a form: 7 px beside and 4 px above and below the
// text, a rounded outline 1 px wide in a muted colour of the palette. Its
// font and text colour stay its own.
void inputFieldChrome(QLineEdit *field);

// Fills a window behind its content with the palette's window colour; the
// desktop has no behind-window blur to offer, so the sheet is opaque.
void sheetMaterialBackground(QWidget *window);
