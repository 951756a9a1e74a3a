// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

// The progress screen while the library is being opened.
class InitializationView : public QWidget
{
    Q_OBJECT
public:
    explicit InitializationView(QWidget *parent = nullptr);
};
