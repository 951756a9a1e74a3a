// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/viewer/reader/ReaderExtraction.h"

#include <QString>

class Settings;

// The reader and Markdown documents the application writes itself, the
// typography they share with the detail pane's controls, and the signature
// line that lets a cached reader document be reused.

enum class ReaderFontFamily { system, serif, rounded };
enum class ReaderTextWidth { narrow, normal, wide };
enum class ReaderLineSpacing { compact, normal, relaxed };

struct ReaderTypography {
    ReaderFontFamily family = ReaderFontFamily::system;
    int fontSize = 18;
    ReaderTextWidth width = ReaderTextWidth::normal;
    ReaderLineSpacing spacing = ReaderLineSpacing::normal;
};

namespace ReaderSettings {
inline constexpr const char *fontFamily = "readerFontFamily";
inline constexpr const char *fontSize = "readerFontSize";
inline constexpr const char *textWidth = "readerTextWidth";
inline constexpr const char *lineSpacing = "readerLineSpacing";
inline constexpr int minimumFontSize = 14;
inline constexpr int maximumFontSize = 26;
inline constexpr int defaultFontSize = 18;
} // namespace ReaderSettings

// Unknown names give the default (system, normal, normal).
ReaderFontFamily readerFontFamilyFromName(const QString &name);
ReaderTextWidth readerTextWidthFromName(const QString &name);
ReaderLineSpacing readerLineSpacingFromName(const QString &name);
QString readerFontFamilyName(ReaderFontFamily family);
QString readerTextWidthName(ReaderTextWidth width);
QString readerLineSpacingName(ReaderLineSpacing spacing);

QString readerFontStack(ReaderFontFamily family);
int readerMeasure(ReaderTextWidth width);
int readerSidePadding(ReaderTextWidth width);
double readerLineHeight(ReaderLineSpacing spacing);

// The four settings with their defaults; the size clamped to 14…26 (a stored
// value that is not a number counts as 0, so 14).
ReaderTypography currentReaderTypography(const Settings &settings);
ReaderTypography currentReaderTypography();
// "system,18,normal,normal": family, size, spacing, width.
QString readerTypographyKey(const ReaderTypography &typography);
QString readerTypographyKey();

// Calls the open page's `window.__pelSetReaderTypography`, when it has one;
// the size as given.
QString readerTypographyScript(ReaderFontFamily family, int fontSize, ReaderTextWidth width, ReaderLineSpacing spacing);

QString escapeHTMLText(const QString &text);
QString readerStyles(const ReaderTypography &typography);
QString readerStyles();

// "<!--pel-reader:v2:<8 hex digits>-->\n" over the item folder's standardised
// path, the page file's size and modification second ("-1" each when
// unreadable), "1" and the typography key.
QString readerCacheSignature(const QString &itemFolder, const QString &pageFile, const ReaderTypography &typography);
QString readerCacheSignature(const QString &itemFolder, const QString &pageFile);
// The reader file's first 128 bytes begin with the current signature line.
bool isReaderCacheValid(const QString &readerFile, const QString &itemFolder, const QString &pageFile);

// The documents carry a policy of their own: the article is the saved page's
// markup and may hold anything, so only our own scripts (marked with a fresh
// nonce) run and only local files and inline data load. The Markdown text's
// raw HTML is parsed inert and cleaned before it is shown: no script, meta,
// frame, object, embed, base, form or style elements, no event attributes,
// no javascript: (or other script-bearing) addresses.
QString buildReaderHTML(const ReaderExtraction &extraction, const QString &itemFolder, const QString &pageFile);
QString buildMarkdownReaderHTML(const QString &title, const QString &markdown);
