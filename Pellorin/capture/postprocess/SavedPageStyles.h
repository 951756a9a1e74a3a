// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

#include <optional>

// Two fixes of the saved page's text: a style that keeps scroll-animated
// elements visible, and an inline SVG poster for every video without a real
// one (the saved page keeps no video media).
class SavedPageStyles
{
public:
    static QString animationFixStyleBlock();
    // Before every "</head>" (written back in lower case), else at the end;
    // unchanged when the live page showed no hidden animated content.
    static QString injectAnimationFixStyle(const QString &html, bool animationProbeFoundHiddenContent);

    static QString addVideoPlaceholderPosters(const QString &html);
    // The rewritten video start tag, or nothing to keep it.
    static std::optional<QString> posterForVideoTag(const QString &tag);
    static QSize videoPosterDimensions(const QString &tag);
    static QString placeholderPosterURI(int width, int height);
    // The localized "Video not archived".
    static QString posterLabel();
};
