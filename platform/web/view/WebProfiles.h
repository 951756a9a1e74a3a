// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

class QObject;
class QWebEngineProfile;

// Where on-screen pages keep cookies, caches and storage.
namespace WebProfiles {

// A fresh off-the-record profile: nothing it holds reaches the disk or any
// other view, and it dies with `parent`.
QWebEngineProfile *makeOffTheRecord(QObject *parent);

// The one profile that keeps its cookies across runs: the login browser's,
// whose cookies captures take as a snapshot. Created on first use in
// persistentFolder(), which only the user may enter: it holds their sign-ins.
QWebEngineProfile *persistent();

// The folder of persistent(): "webprofile" in the application's data folder,
// apart from the library so that sign-ins are never synced or backed up.
QString persistentFolder();

// The user agent persistent() sends, so that a site sees the login browser and
// the captures that use its cookies as one browser. Takes effect when set
// before the profile is first made, and on the made profile otherwise.
void setPersistentUserAgent(const QString &userAgent);

} // namespace WebProfiles
