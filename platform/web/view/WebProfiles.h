// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class QObject;
class QWebEngineProfile;

// Where on-screen pages keep cookies, caches and storage.
namespace WebProfiles {

// A fresh off-the-record profile: nothing it holds reaches the disk or any
// other view, and it dies with `parent`.
QWebEngineProfile *makeOffTheRecord(QObject *parent);

// The one profile that keeps its cookies across runs: the login browser's,
// whose cookies captures take as a snapshot. Created on first use.
QWebEngineProfile *persistent();

} // namespace WebProfiles
