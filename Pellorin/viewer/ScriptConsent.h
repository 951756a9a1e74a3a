// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class Item;
class Settings;

// Which items' saved scripts the user allowed to run on this device. An
// item's "scriptsEnabledInViewer" travels with it (sync, backups, mirrors,
// meta.json) and is kept as it arrives, since peers rely on it; but a flag
// that came from elsewhere never runs a page's scripts here. That takes this
// record, which lives in this device's settings and nowhere else.
class ScriptConsent : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *settingsKey = "scriptConsentItems";

    explicit ScriptConsent(Settings &settings, QObject *parent = nullptr);
    static ScriptConsent &shared();

    bool isGranted(const QString &itemID) const;
    // Whether the item's saved scripts run here: it asks for them and this
    // device said yes. Every view and export decides by this.
    bool allowsScripts(const Item &item) const;
    void grant(const QString &itemID);
    void revoke(const QString &itemID);

signals:
    void changed(const QString &itemID);

private:
    QStringList granted() const;

    Settings &m_settings;
};
