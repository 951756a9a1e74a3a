// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>

// The rules that say where a host name's registrable part begins
// ("example.co.uk" under "co.uk", "alice.github.io" under "github.io"), in the
// format of the public suffix list: one rule a line, "*." for any one label,
// "!" for an exception, "//" for comments.
class PublicSuffixList
{
public:
    static PublicSuffixList parse(const QByteArray &text);
    // The list the system ships (Debian's "publicsuffix" package); where it is
    // missing, an empty list, under which a name's last label is its suffix.
    static const PublicSuffixList &system();

    bool isEmpty() const { return m_rules.isEmpty() && m_wildcards.isEmpty(); }

    // The suffix plus one label ("news.example.co.uk" → "example.co.uk"); the
    // host itself when it is an address literal, a single label or a suffix.
    // Compared in lower case, international names in their ASCII form.
    QString registrableDomain(const QString &host) const;
    // Same site as a browser judges it for cookies: the same scheme and the
    // same registrable domain.
    bool isSameSite(const QUrl &a, const QUrl &b) const;

private:
    QSet<QString> m_rules;
    QSet<QString> m_wildcards; // the part after "*."
    QSet<QString> m_exceptions;
};
