// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The areas of the main window (and the windows beside it) that can hold the
// keyboard focus; which keyboard actions apply depends on it.
enum class FocusContext { sidebar, itemList, itemDetail, searchField, quickCapture, settings, smartCollection, folder, archivFolder };

QString rawValue(FocusContext context);
std::optional<FocusContext> focusContextFromRawValue(QStringView raw);
// Every area, in declaration order.
const QList<FocusContext> &allFocusContexts();
// The name log lines use ("Item List").
QString displayName(FocusContext context);

size_t qHash(FocusContext context, size_t seed = 0);

Q_DECLARE_METATYPE(FocusContext)
