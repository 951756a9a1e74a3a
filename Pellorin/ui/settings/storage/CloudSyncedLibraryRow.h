// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CloudLocation.h"

#include <QWidget>

// The storage tab's warning under the library's path when another sync tool
// keeps the library folder in step.
class CloudSyncedLibraryRow : public QWidget
{
    Q_OBJECT
public:
    explicit CloudSyncedLibraryRow(const CloudLocation &location, QWidget *parent = nullptr);
    CloudLocation location() const { return m_location; }

private:
    CloudLocation m_location;
};
