// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/ScriptConsent.h"

#include "Pellorin/library/model/Item.h"
#include "platform/core/Settings.h"

#include <QCoreApplication>

namespace {

// Every lookup and stored entry goes through this form, so " AB-1 " and "ab-1" are one item. A
// blank id becomes empty, which isGranted() and grant() refuse.
QString key(const QString &itemID)
{
    return itemID.trimmed().toLower();
}

} // namespace

ScriptConsent::ScriptConsent(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings) {}

ScriptConsent &ScriptConsent::shared()
{
    static auto *consent = new ScriptConsent(Settings::shared(), QCoreApplication::instance());
    return *consent;
}

// Read from the settings on each call, with no copy kept here, so there is nothing to bring up to
// date after a change.
QStringList ScriptConsent::granted() const
{
    return m_settings.value(QString::fromLatin1(settingsKey)).toStringList();
}

bool ScriptConsent::isGranted(const QString &itemID) const
{
    return !key(itemID).isEmpty() && granted().contains(key(itemID));
}

bool ScriptConsent::allowsScripts(const Item &item) const
{
    return item.scriptsEnabledInViewer() && isGranted(item.uuid());
}

void ScriptConsent::grant(const QString &itemID)
{
    // An id already present is not added twice, and no signal is sent when nothing changes.
    if (key(itemID).isEmpty() || isGranted(itemID))
        return;
    QStringList list = granted();
    list.append(key(itemID));
    m_settings.setValue(QString::fromLatin1(settingsKey), list);
    // Listeners get the id as the caller spelled it, not the trimmed lower-case form that was
    // stored.
    emit changed(itemID);
}

void ScriptConsent::revoke(const QString &itemID)
{
    QStringList list = granted();
    // removeAll() also clears repeated entries; a count of 0 means there was no consent, so
    // nothing is written or announced.
    if (list.removeAll(key(itemID)) == 0)
        return;
    m_settings.setValue(QString::fromLatin1(settingsKey), list);
    emit changed(itemID);
}
