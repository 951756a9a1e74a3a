// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// Reading and writing one attribute inside one tag's text, without a document
// tree, so that the serialised page stays as written outside the edited tag.
// Values are the raw attribute text: no entity decoding, no trimming.
class ImageTagAttributes
{
public:
    // Tag patterns, compiled once per process (case-insensitive).
    static const QRegularExpression &imgTagRegex();       // <img ...>
    static const QRegularExpression &sourceTagRegex();    // <source ...>
    static const QRegularExpression &pictureBlockRegex(); // <picture ...>...</picture>

    // Lazy-loading hint attributes, in priority order.
    static const QStringList &imageHintAttributes();
    static const QStringList &sourceSrcsetHintAttributes();
    static const QStringList &imageLinkExtensions();
    static const QStringList &imageLinkHosts();

    // Per-name patterns, cached for the life of the process; nothing when the
    // pattern does not compile.
    static std::optional<QRegularExpression> attributeExtractionRegex(const QString &name);
    static std::optional<QRegularExpression> attributeReplacementRegex(const QString &name);

    // The first occurrence's value; an empty value counts as absent.
    static std::optional<QString> attributeValue(const QString &tag, const QString &name);
    // The first value among `names` that is not a placeholder.
    static std::optional<QString> firstUsableAttributeValue(const QString &tag, const QStringList &names);
    // Sets every occurrence, or adds the attribute before the tag's last ">".
    // Double quotes in the value become "&quot;", so a page-controlled value can
    // never end the attribute and add another.
    static QString settingAttribute(const QString &tag, const QString &name, const QString &value);
    static QString removingAttribute(const QString &tag, const QString &name);

    // Whether an image source stands for "no image yet" (empty, blank, a spacer
    // inline image under 400 characters, any other data: or blob: address).
    static bool isPlaceholderImageSource(const std::optional<QString> &value);
    static QString resolveImageURL(const QString &url, const QString &pageURL);
    static std::optional<QString> firstSrcsetURL(const QString &srcset);
    static bool looksLikeImageLink(const QString &link);
};
