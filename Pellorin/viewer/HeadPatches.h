// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Text patches applied to a saved page before the saved-page view shows it.
// They work on the markup as text (pages run to megabytes and must come back
// otherwise unchanged), always return a page, and leave it as it was where
// their anchors are missing. Pure; safe on any thread.

// Marks the page as not to be translated: three meta elements in the head
// (a head is added after the html start tag when there is no plain "<head>"),
// and "notranslate" in the body's class with translate="no" beside it.
QString applyNotranslatePatch(const QString &html);

// Adds a Content-Security-Policy meta element that forbids every script,
// right after the head start tag, or in front of the whole text without one.
QString insertScriptBlockingCSP(const QString &html);

// Every Content-Security-Policy meta element removed: a saved page's own
// policy would refuse the local files the view loads in place of its addresses.
QString removeContentSecurityPolicyMetas(const QString &html);

// Where the head start tag ends (just past its ">"), or -1. Only a tag named
// exactly "head" counts: "<header>" does not.
qsizetype headStartTagEnd(const QString &html);
