// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/TagLoading.h"

#include "Pellorin/library/model/Item.h"
#include "Tarvane/packaging/PlatformExceptionGuard.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

namespace {

// Gathers the tags of the stored items on a pool thread and delivers them on the application's
// thread. loadAllTags queues the job, collectTags opens its own context there and reads the items,
// and the sorted list is posted back. A missing container, context or fetch result ends in an
// empty list, so `assign` cannot tell a failure from a library without tags.
QStringList collectTags(const std::shared_ptr<ModelContainer> &container)
{
    if (!container)
        return {};
    auto context = container->makeContext();
    if (!context)
        return {};
    auto items = (*context)->fetch(FetchDescriptor<Item>{});
    if (!items)
        return {};
    // Tags are distinct by exact text: "Work" and "work" both stay, although the sort below
    // ignores case.
    QSet<QString> distinct;
    for (const auto &item : *items) {
        // A row deleted or let go while the fetch ran has no tags left to offer.
        if (!item || item->isDeleted() || !item->context())
            continue;
        for (const QString &tag : item->tags())
            distinct.insert(tag);
    }
    QStringList tags(distinct.begin(), distinct.end());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(tags.begin(), tags.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return tags;
}

} // namespace

void loadAllTags(std::shared_ptr<ModelContainer> container, QPointer<QObject> receiver,
                 std::function<void(QStringList)> assign)
{
    // The job holds its own share of the container, which keeps it alive until the read is done.
    QThreadPool::globalInstance()->start([container = std::move(container), receiver, assign = std::move(assign)] {
        const QStringList tags = catchingPlatformException(QStringLiteral("loadAllTags(container:assign:)"),
                                                           [&] { return collectTags(container); })
                                     .value_or(QStringList());
        // Handed through the application object: the receiver may go while this runs.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [receiver, assign, tags] {
            // Tested on the application's thread immediately before the call, not on the worker,
            // where the answer could be out of date by the time `assign` runs.
            if (receiver)
                assign(tags);
        }, Qt::QueuedConnection);
    });
}
