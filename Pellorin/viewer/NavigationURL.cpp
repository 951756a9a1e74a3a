// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/NavigationURL.h"

#include "platform/web/ItemURL.h"

#include <QDir>

namespace {

// Only saved content gets its path cleaned, so "/a/./b" and "/a/b" agree there; a web address
// comes back unchanged, as a server may tell such paths apart.
QUrl standardized(const QUrl &url)
{
    if (!ItemURL::isSavedContent(url))
        return url;
    QUrl out = url;
    out.setPath(QDir::cleanPath(url.path()));
    return out;
}

// A part missing on both sides counts as equal, on one side as different. So "page" and "page?"
// differ: the second has a query, though an empty one.
template<typename Get>
bool sameOptional(const QUrl &a, const QUrl &b, Get get, bool hasA, bool hasB)
{
    if (hasA != hasB)
        return false;
    return !hasA || get(a) == get(b);
}

} // namespace

bool isEquivalentNavigationURL(const std::optional<QUrl> &current, const QUrl &root)
{
    if (!current || current->isEmpty())
        return true;
    // Saved content (a file, an item's address) is never the web page it came from.
    if (ItemURL::isSavedContent(*current) != ItemURL::isSavedContent(root))
        return false;
    const QUrl a = standardized(*current);
    const QUrl b = standardized(root);
    // Compared in encoded form, an escaped slash ("%2F") in a path stays distinct from a real
    // separator.
    if (a.path(QUrl::FullyEncoded) != b.path(QUrl::FullyEncoded))
        return false;
    const bool hostA = !a.host().isEmpty();
    const bool hostB = !b.host().isEmpty();
    if (!sameOptional(a, b, [](const QUrl &u) { return u.host(); }, hostA, hostB))
        return false;
    if (!sameOptional(a, b, [](const QUrl &u) { return u.query(QUrl::FullyEncoded); }, a.hasQuery(), b.hasQuery()))
        return false;
    return sameOptional(a, b, [](const QUrl &u) { return u.fragment(QUrl::FullyEncoded); }, a.hasFragment(), b.hasFragment());
}
