// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/PublicSuffixList.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace {

// Rules and hosts both pass through here, so the set lookups compare like with like. toAce() gives
// an empty result for a name it cannot convert; such a name is kept in lower case instead of
// collapsing to an empty string.
QString asciiForm(const QString &name)
{
    const QByteArray ace = QUrl::toAce(name);
    return ace.isEmpty() ? name.toLower() : QString::fromLatin1(ace).toLower();
}

bool isAddressLiteral(const QString &host)
{
    if (host.contains(QLatin1Char(':')) || host.startsWith(QLatin1Char('[')))
        return true;
    const QStringList labels = host.split(QLatin1Char('.'));
    return std::all_of(labels.cbegin(), labels.cend(), [](const QString &label) {
        bool number = false;
        // Base 0 accepts hexadecimal and octal as well as decimal, so "0x7f.0.0.1" is a literal
        // too. One label that is not a number makes the host a name.
        label.toUInt(&number, 0);
        return number;
    });
}

} // namespace

PublicSuffixList PublicSuffixList::parse(const QByteArray &text)
{
    PublicSuffixList list;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith("//"))
            continue;
        // The rule is the line's first word.
        QString rule = QString::fromUtf8(line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')));
        if (rule.startsWith(QLatin1Char('!')))
            list.m_exceptions.insert(asciiForm(rule.mid(1)));
        else if (rule.startsWith(QLatin1String("*.")))
            list.m_wildcards.insert(asciiForm(rule.mid(2)));
        else
            list.m_rules.insert(asciiForm(rule));
    }
    return list;
}

const PublicSuffixList &PublicSuffixList::system()
{
    // Read and parsed once, on first use; later changes to the file show only after a restart. The
    // initialisation of a local static is thread-safe.
    static const PublicSuffixList list = [] {
        QFile file(QStringLiteral("/usr/share/publicsuffix/public_suffix_list.dat"));
        return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : PublicSuffixList();
    }();
    return list;
}

QString PublicSuffixList::registrableDomain(const QString &hostText) const
{
    QString host = hostText.toLower();
    // A trailing dot would otherwise split into an empty last label and be taken for the suffix.
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host.isEmpty() || isAddressLiteral(host))
        return host;
    host = asciiForm(host);
    const QStringList labels = host.split(QLatin1Char('.'));
    const qsizetype count = labels.size();

    // The longest matching rule names the suffix; an exception rule wins
    // outright and gives up its leftmost label; no rule at all means "*".
    qsizetype suffixLabels = 1;
    bool exception = false;
    for (qsizetype first = 0; first < count && !exception; ++first) {
        const QString candidate = labels.mid(first).join(QLatin1Char('.'));
        if (m_exceptions.contains(candidate)) {
            suffixLabels = count - first - 1;
            exception = true;
        }
    }
    if (!exception) {
        // Candidates run from the whole host down to shorter tails, so the first match is the
        // longest. The search stops at one label, which is the default already.
        for (qsizetype first = 0; first < count; ++first) {
            const qsizetype length = count - first;
            if (length <= suffixLabels)
                break;
            const QString candidate = labels.mid(first).join(QLatin1Char('.'));
            const QString parent = labels.mid(first + 1).join(QLatin1Char('.'));
            // A wildcard stands for exactly one label before its stored part. With "*.ck",
            // "a.shop.foo.ck" matches at "foo.ck", whose parent is "ck"; the suffix is two labels
            // and the result "shop.foo.ck".
            if (m_rules.contains(candidate) || (first + 1 < count && m_wildcards.contains(parent))) {
                suffixLabels = length;
                break;
            }
        }
    }
    // A host that is itself a suffix has no label to add in front.
    if (count <= suffixLabels)
        return host;
    return labels.mid(count - suffixLabels - 1).join(QLatin1Char('.'));
}

bool PublicSuffixList::isSameSite(const QUrl &a, const QUrl &b) const
{
    // Hosts that are empty never match, not even each other, so two file addresses without a host
    // are different sites. Ports play no part.
    if (a.scheme().toLower() != b.scheme().toLower() || a.host().isEmpty() || b.host().isEmpty())
        return false;
    return registrableDomain(a.host(QUrl::FullyEncoded)) == registrableDomain(b.host(QUrl::FullyEncoded));
}
