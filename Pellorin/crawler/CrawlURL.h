// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The crawler's address rules. Every comparison of addresses (visited pages,
// redirects, links between saved pages) uses the normal form; requests go to
// the fetch form, which keeps the page's own scheme and port, because a site
// served over plain http (or on another port) answers nowhere else.

// The identity of an address: https, lower-case host, no fragment, no default
// port (80 for http, 443 for https), a trailing "/index.html" cut to "/", an
// empty path as "/", and no user name or password. Nothing for addresses that
// are not http or https with a host.
std::optional<QUrl> normalizeCrawlURL(const QUrl &url);

// The address to request: the page's own scheme (lower-case) and port (the
// scheme's default left out), lower-case host, no fragment, no user name or
// password, an empty path as "/".
std::optional<QUrl> crawlFetchURL(const QUrl &url);

// A reference from a page, trimmed and resolved against `base`, as it is:
// nothing for an empty text or a fragment-only reference.
std::optional<QUrl> resolveCrawlReference(const QString &reference, const QUrl &base);

// A fragment that reads the same in every form of an address (letters,
// digits, "-._~"): it can go after an address resolved without it.
bool isPlainFragment(QStringView fragment);

// A link text from a page, trimmed and resolved against `base`, in normal form.
// Nothing for an empty text, a fragment-only link or another scheme.
std::optional<QUrl> resolveCrawlLink(const QString &link, const QUrl &base);
// The same link in fetch form.
std::optional<QUrl> resolveCrawlFetchLink(const QString &link, const QUrl &base);

// The text under which a crawl records a page's address: the normal form
// with the scheme the page was fetched with, so that the record says what
// was used; compare records through crawlURLKey.
QString crawlRecordURL(const QUrl &url);

// The text under which the crawler remembers an address: the absolute text of
// its normal form, or of the address itself when it has none.
QString crawlURLKey(const QUrl &url);

// Both texts of one address, read once: its crawlURLKey and its crawlRecordURL.
struct CrawlURLForms {
    QString key;
    QString record;
};
CrawlURLForms crawlURLForms(const QUrl &url);

// The site key of a host: the last two labels, or three under a known
// two-label public suffix. An IP address is its own site key.
QString registrableDomain(const QString &host);
