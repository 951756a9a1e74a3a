// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlURL.h"

#include <QHostAddress>
#include <QSet>

#include <algorithm>

namespace {

// Reduces web addresses to the forms a crawl compares, requests and records. webParts does the
// cleaning common to all of them and withPath completes an empty path; the public functions differ
// in whether they keep the scheme and a trailing "index.html". The key form drops both
// differences, the record form keeps the scheme, and the fetch form keeps both. Links are first
// resolved against their page and then take the key or the fetch form. registrableDomain stands
// apart and reduces a host to its site.
bool isDefaultPort(const QString &scheme, int port)
{
    return (scheme == u"http" && port == 80) || (scheme == u"https" && port == 443);
}

// The parts both forms share: a valid web address with a host, without
// fragment, user info or the default port of its own scheme, scheme and host
// in lower case. `scheme` receives the input's lower-cased scheme.
std::optional<QUrl> webParts(const QUrl &url, QString &scheme)
{
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    QUrl out = url.adjusted(QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    if (out.host().isEmpty())
        return std::nullopt;
    out.setScheme(scheme);
    out.setHost(out.host().toLower());
    // Judged by the input's own scheme, before a caller switches to https: port 80 goes from an
    // http address, while 443 on http stays.
    if (isDefaultPort(scheme, url.port()))
        out.setPort(-1);
    return out;
}

std::optional<QUrl> withPath(QUrl url)
{
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

// Other schemes such as mailto still pass here; webParts turns them away later. A bare "#top"
// leads back to the same page and gives nothing.
std::optional<QUrl> resolveCrawlReference(const QString &reference, const QUrl &base)
{
    const QString trimmed = reference.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return std::nullopt;
    const QUrl relative(trimmed, QUrl::TolerantMode);
    if (!relative.isValid())
        return std::nullopt;
    const QUrl resolved = base.resolved(relative);
    if (!resolved.isValid())
        return std::nullopt;
    return resolved;
}

// ASCII letters, digits and four marks only; an empty fragment passes.
bool isPlainFragment(QStringView fragment)
{
    return std::all_of(fragment.begin(), fragment.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
            || u == u'.' || u == u'_' || u == u'~';
    });
}

std::optional<QUrl> normalizeCrawlURL(const QUrl &url)
{
    QString scheme;
    auto out = webParts(url, scheme);
    if (!out)
        return std::nullopt;
    out->setScheme(QStringLiteral("https"));
    const QString decoded = out->path(QUrl::FullyDecoded);
    // Cuts the ten characters of "index.html" and keeps the slash. The path was decoded, so it
    // must go back in DecodedMode, or a literal "%" could be read as the start of an escape.
    if (decoded.endsWith(u"/index.html"))
        out->setPath(decoded.left(decoded.size() - 10), QUrl::DecodedMode);
    return withPath(*out);
}

// Keeps http and "index.html", since the request must name the address as the link gave it.
std::optional<QUrl> crawlFetchURL(const QUrl &url)
{
    QString scheme;
    auto out = webParts(url, scheme);
    return out ? withPath(*out) : std::nullopt;
}

std::optional<QUrl> resolveCrawlLink(const QString &link, const QUrl &base)
{
    auto resolved = resolveCrawlReference(link, base);
    return resolved ? normalizeCrawlURL(*resolved) : std::nullopt;
}

std::optional<QUrl> resolveCrawlFetchLink(const QString &link, const QUrl &base)
{
    auto resolved = resolveCrawlReference(link, base);
    return resolved ? crawlFetchURL(*resolved) : std::nullopt;
}

// Always gives a text: an address webParts refuses is returned encoded but otherwise unchanged.
QString crawlRecordURL(const QUrl &url)
{
    QString scheme;
    auto out = webParts(url, scheme);
    if (!out)
        return url.toString(QUrl::FullyEncoded);
    const QString decoded = out->path(QUrl::FullyDecoded);
    if (decoded.endsWith(u"/index.html"))
        out->setPath(decoded.left(decoded.size() - 10), QUrl::DecodedMode);
    auto complete = withPath(*out);
    return (complete ? *complete : *out).toString(QUrl::FullyEncoded);
}

// Gives what crawlURLKey and crawlRecordURL give, but cleans the address only once. A change to
// the rules in either of those must be made here too.
CrawlURLForms crawlURLForms(const QUrl &url)
{
    QString scheme;
    auto out = webParts(url, scheme);
    if (!out) {
        const QString text = url.toString(QUrl::FullyEncoded);
        return { text, text };
    }
    const QString decoded = out->path(QUrl::FullyDecoded);
    if (decoded.endsWith(u"/index.html"))
        out->setPath(decoded.left(decoded.size() - 10), QUrl::DecodedMode);
    auto complete = withPath(*out);
    if (!complete)
        return { url.toString(QUrl::FullyEncoded), out->toString(QUrl::FullyEncoded) };
    CrawlURLForms forms;
    forms.record = complete->toString(QUrl::FullyEncoded);
    // The scheme alone sets the two forms apart.
    if (scheme == u"https") {
        forms.key = forms.record;
    } else {
        // The record text is already taken, so changing the scheme now affects the key alone.
        complete->setScheme(QStringLiteral("https"));
        forms.key = complete->toString(QUrl::FullyEncoded);
    }
    return forms;
}

// Addresses that are not web addresses are keyed by their own encoded text.
QString crawlURLKey(const QUrl &url)
{
    if (auto normal = normalizeCrawlURL(url))
        return normal->toString(QUrl::FullyEncoded);
    return url.toString(QUrl::FullyEncoded);
}

QString registrableDomain(const QString &host)
{
    static const QSet<QString> twoLabelSuffixes = { u"co.uk"_qs, u"org.uk"_qs, u"ac.uk"_qs, u"gov.uk"_qs, u"me.uk"_qs,
        u"com.au"_qs, u"net.au"_qs, u"org.au"_qs, u"co.nz"_qs, u"co.jp"_qs, u"or.jp"_qs, u"ne.jp"_qs, u"ac.jp"_qs,
        u"com.br"_qs, u"com.mx"_qs, u"com.ar"_qs, u"co.in"_qs, u"co.kr"_qs, u"com.cn"_qs, u"com.tw"_qs, u"com.sg"_qs,
        u"com.hk"_qs, u"co.za"_qs, u"co.il"_qs, u"com.tr"_qs };
    // "10.0.0.1" and "10.9.0.1" are different machines, not one site.
    QString bare = host;
    // QHostAddress reads an IPv6 address without its brackets; the host is still returned as
    // given.
    if (bare.startsWith(u'[') && bare.endsWith(u']'))
        bare = bare.mid(1, bare.size() - 2);
    if (!QHostAddress(bare).isNull())
        return host;
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    if (labels.size() < 3)
        return host;
    const QString suffix = labels.at(labels.size() - 2) + u'.' + labels.last();
    if (twoLabelSuffixes.contains(suffix))
        return labels.size() == 3 ? host : labels.at(labels.size() - 3) + u'.' + suffix;
    return suffix;
}
