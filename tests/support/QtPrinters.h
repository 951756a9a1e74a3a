// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <ostream>

// Readable Qt values in GoogleTest failure messages.
inline void PrintTo(const QString &value, std::ostream *os)
{
    *os << '"' << value.toStdString() << '"';
}
// Elements are joined without quotes, so an empty list and a list of one empty string both print
// as [].
inline void PrintTo(const QStringList &value, std::ostream *os)
{
    *os << '[' << value.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QUrl &value, std::ostream *os)
{
    *os << '<' << value.toString().toStdString() << '>';
}
// 200 bytes print whole; of 201 the last is dropped and dots precede the closing quote.
inline void PrintTo(const QByteArray &value, std::ostream *os)
{
    *os << '"' << value.left(200).toStdString() << (value.size() > 200 ? "...\"" : "\"");
}
