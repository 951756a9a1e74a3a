// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The self-extracting compressed page: a small loader page carrying the
// captured page gzipped in one base64 literal (`var d=atob("...");`), with the
// gzip library that expands it. Every reader recognises it by
// "fflate.gunzipSync"; the library store unpacks the payload natively.
//
// Payload layers, outside in: base64 → one gzip member → the JSON list
// [{"name":"index.html","data":<base64 of the page's UTF-8 bytes>}].
class CompressedLoaderPage
{
public:
    // The loader page around a payload. `renderInPlaceAfterDecompress` is for
    // pages whose resources live next to the loader file: they are expanded into
    // the loader's own document with their base pointed at its location.
    static QString buildCompressedLoaderHTML(const QString &fflateScript, const QString &payloadBase64,
                                             bool renderInPlaceAfterDecompress,
                                             const std::optional<QString> &title);

    // The page's first title, white space collapsed and character references
    // decoded once (the loader escapes it again), or nothing when empty.
    static std::optional<QString> extractArchiveTitle(const QString &html);

    // The one-line loader script (layout line 21).
    static QString loaderScript(const QString &payloadBase64, bool renderInPlaceAfterDecompress);
    // The script inserted into a page expanded in place: attaches declarative
    // shadow roots that a document.write()-built document leaves as templates.
    static QString declarativeShadowRootScript();
    static QString escapedLoaderTitle(const std::optional<QString> &title);

    // The marker of the render-in-place loader variant.
    static constexpr const char *renderInPlaceRuntime = "separate-compressed-renderinplace-dsd-v1";
};
