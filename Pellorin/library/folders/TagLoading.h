// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class ModelContainer;

// Reads the distinct tags of every stored item on a worker thread, through a
// context of its own, and hands them sorted to `assign` on the receiver's
// thread; an empty list when nothing could be read. Nothing is handed over
// once the receiver is gone.
void loadAllTags(std::shared_ptr<ModelContainer> container, QPointer<QObject> receiver,
                 std::function<void(QStringList)> assign);
