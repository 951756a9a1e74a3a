// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Turning fetched bytes into text, and the Referer an asset request carries.
// Stateless; safe on any thread.

enum class CrawlTextEncoding { utf8, latin1, windows1252, utf16, ascii };

// "utf-8"/"utf8", "iso-8859-1"/"latin1", "windows-1252"/"cp1252", "utf-16",
// "ascii"/"us-ascii", in any letter case; nothing for other names.
std::optional<CrawlTextEncoding> encodingForCharset(const QString &name);

// Bytes in `encoding`, or nothing when they are not valid in it.
std::optional<QString> decodeText(const QByteArray &bytes, CrawlTextEncoding encoding);

// The encoding a charset label stands for by the web's encoding rules, as a
// name the converters take ("windows-1252" for "latin1", "iso-8859-1" and
// "ascii"); empty for a label no converter knows.
QByteArray webEncodingName(const QString &label);
// Bytes in the encoding `label` stands for; nothing for an unknown label or
// bytes that are not UTF-8 or UTF-16 where the label says they are.
std::optional<QString> decodeLabelled(const QByteArray &bytes, const QString &label);

// The charset a document declares in a meta element near its start
// (<meta charset> or an http-equiv content type), or the empty text.
QString declaredMetaCharset(const QByteArray &bytes);

// HTML bytes to text: a byte-order mark, the charset of the content type (by
// the web's labels), then UTF-8, then the charset the document's meta element
// declares, then Windows-1252, which accepts every byte.
std::optional<QString> decodeHTMLData(const QByteArray &bytes, const QString &contentType);
// The text decodeHTMLData gives, in UTF-8: the bytes themselves (without a
// byte-order mark) when they are that text already, as most pages are.
// Bytes handed over and held nowhere else may be turned into UTF-8 where they
// lie, when the reader of the answer left room after them.
std::optional<QByteArray> decodeHTMLDataAsUTF8(QByteArray bytes, const QString &contentType);

// The Referer for a request of `target` made from `page`, by the
// strict-origin-when-cross-origin rule with ports compared as written; never
// with user name, password or fragment. Nothing when no header should go out.
std::optional<QString> crawlReferrerValue(const QUrl &target, const QUrl &page);
