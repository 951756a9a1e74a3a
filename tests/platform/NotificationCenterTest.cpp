// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/NotificationCenter.h"

#include "TestHelpers.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

TEST(NotificationCenter, DeliversByNameOnTheSameThreadAtOnce)
{
    NotificationCenter center;
    QObject context;
    QStringList seen;
    center.observe(QStringLiteral("RefreshItemList"), &context,
                   [&](const QVariantMap &info) { seen << info.value(QStringLiteral("id")).toString(); });
    center.observe(QStringLiteral("Other"), &context, [&](const QVariantMap &) { seen << QStringLiteral("other"); });
    center.post(QStringLiteral("RefreshItemList"), {{QStringLiteral("id"), QStringLiteral("a")}});
    EXPECT_EQ(seen, QStringList{QStringLiteral("a")});
}

TEST(NotificationCenter, PostFromAnotherThreadArrivesOnTheObserversThread)
{
    NotificationCenter center;
    QObject context;
    std::atomic<int> calls = 0;
    QThread *deliveredOn = nullptr;
    center.observe(QStringLiteral("ItemsDeletedLocally"), &context, [&](const QVariantMap &info) {
        deliveredOn = QThread::currentThread();
        calls += info.value(QStringLiteral("count")).toInt();
    });
    QThread *poster = QThread::create([&] { center.post(QStringLiteral("ItemsDeletedLocally"), {{QStringLiteral("count"), 2}}); });
    poster->start();
    poster->wait();
    delete poster;
    ASSERT_TRUE(waitUntil([&] { return calls == 2; }));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

TEST(NotificationCenter, ObserversGoAwayWithTheirContextOrToken)
{
    NotificationCenter center;
    int calls = 0;
    {
        QObject context;
        center.observe(QStringLiteral("X"), &context, [&](const QVariantMap &) { ++calls; });
    }
    center.post(QStringLiteral("X"));
    QObject kept;
    const auto token = center.observe(QStringLiteral("X"), &kept, [&](const QVariantMap &) { ++calls; });
    center.removeObserver(token);
    center.post(QStringLiteral("X"));
    EXPECT_EQ(calls, 0);
}

TEST(NotificationCenter, HandlerMayPostAndObserveWithoutDeadlock)
{
    NotificationCenter center;
    QObject context;
    QStringList order;
    center.observe(QStringLiteral("A"), &context, [&](const QVariantMap &) {
        order << QStringLiteral("A");
        center.observe(QStringLiteral("B"), &context, [&](const QVariantMap &) { order << QStringLiteral("B"); });
        center.post(QStringLiteral("B"));
    });
    center.post(QStringLiteral("A"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}
