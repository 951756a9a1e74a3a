// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class QWidget;

namespace FirstFieldFocus {

// Each time `sheet` shows, its first text field (in tab order) takes the
// keyboard, so typing goes into the form and never presses a button: a space
// in a name must not land on Cancel.
void install(QWidget *sheet);

} // namespace FirstFieldFocus
