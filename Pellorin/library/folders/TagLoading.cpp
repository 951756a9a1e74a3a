// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/TagLoading.h"

#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

void loadAllTags(std::shared_ptr<ModelContainer> container, QPointer<QObject> receiver,
                 std::function<void(QStringList)> assign)
{
    QThreadPool::globalInstance()->start([container = std::move(container), receiver, assign = std::move(assign)] {
        QStringList tags;
        if (container) {
            if (auto context = container->makeContext()) {
                if (auto items = (*context)->fetch(FetchDescriptor<Item>{})) {
                    QSet<QString> distinct;
                    for (const auto &item : *items) {
                        for (const QString &tag : item->tags())
                            distinct.insert(tag);
                    }
                    tags = QStringList(distinct.begin(), distinct.end());
                    QCollator collator;
                    collator.setCaseSensitivity(Qt::CaseInsensitive);
                    std::sort(tags.begin(), tags.end(),
                              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
                }
            }
        }
        // Handed through the application object: the receiver may go while this runs.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [receiver, assign, tags] {
            if (receiver)
                assign(tags);
        }, Qt::QueuedConnection);
    });
}
