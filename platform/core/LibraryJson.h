// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The one writer and reader for the library's JSON files (meta.json,
// collection.json, crawl.json, the capture queue, sync records). Output depends
// only on the content: keys sorted at every level, dates as ISO-8601 UTC in
// whole seconds, nulls left out of objects.
namespace LibraryJson {

struct WriteOptions {
    bool compact = false;        // one line, no spaces (journal records)
    bool escapeSlashes = false;  // "/" written as "\/" where a file kind asks for it
};

QByteArray encode(const QJsonValue &value, WriteOptions options = {});
inline QByteArray encode(const QJsonObject &object, WriteOptions options = {})
{
    return encode(QJsonValue(object), options);
}

// Appends one string as `encode` writes it, quotes included: for writers of
// large documents that put them together piece by piece, in `encode`'s order.
void appendString(QByteArray &out, const QString &text, WriteOptions options = {});

// Writes one document in `encode`'s form straight into bytes, without a
// QJsonObject in between: for records written once per saved page, where
// building the object costs several times what writing it does. Keys of an
// object must be given in `encode`'s order (sorted, as QString compares),
// and absent values left out by the caller.
class Writer
{
public:
    explicit Writer(WriteOptions options = {}, int depth = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value of the open object: an ASCII name.
    void key(QLatin1StringView name);
    void key(const QString &name);
    void value(const QString &text);
    // A literal would otherwise be taken for a bool.
    void value(const char *) = delete;
    void value(qint64 number);
    void value(int number) { value(qint64(number)); }
    void value(bool flag);
    void value(const QStringList &texts);
    // Any value, through `encode` at this depth.
    void value(const QJsonValue &json);
    // A key and its value.
    template <typename Value> void field(QLatin1StringView name, const Value &value)
    {
        key(name);
        this->value(value);
    }
    // A value already encoded in this form at this depth.
    void encoded(const QByteArray &bytes);
    void reserve(qsizetype bytes) { m_out.reserve(bytes); }

    QByteArray take() { return std::move(m_out); }

private:
    // Separator and line break before a value in an array, or before a key.
    void nextEntry();
    void beforeValue();
    void close(char bracket);

    QByteArray m_out;
    WriteOptions m_options;
    int m_depth;
    // Per open object or array: whether it holds an entry yet.
    QList<bool> m_filled;
    bool m_afterKey = false;
};

// Parses a whole document; the error names the offset and what went wrong.
Expected<QJsonValue, QString> decode(const QByteArray &data);
Expected<QJsonObject, QString> decodeObject(const QByteArray &data);

enum class DateStyle {
    WholeSeconds,        // "2026-12-16T02:43:00Z" or "+01:00" offsets; fractions refused
    FractionalAllowed,   // as above, and "2026-12-16T02:43:00.250Z"
};

// "2026-12-16T02:43:00Z": UTC, whole seconds (a fraction is dropped).
QString formatDate(const QDateTime &date);
// A date with an explicit zone; a zone-less text is refused in either style.
std::optional<QDateTime> parseDate(const QString &text, DateStyle style = DateStyle::WholeSeconds);

// Strict typed access to a decoded object. The first problem is kept with the
// key it concerns ("missing key \"uuid\"", "\"capturedAt\": not a date").
class ObjectReader
{
public:
    explicit ObjectReader(const QJsonObject &object, QString context = {});

    QString string(const QString &key);
    std::optional<QString> optionalString(const QString &key);
    qint64 integer(const QString &key);
    std::optional<qint64> optionalInteger(const QString &key);
    double number(const QString &key);
    bool boolean(const QString &key);
    std::optional<bool> optionalBoolean(const QString &key);
    QDateTime date(const QString &key, DateStyle style = DateStyle::WholeSeconds);
    std::optional<QDateTime> optionalDate(const QString &key, DateStyle style = DateStyle::WholeSeconds);
    QStringList stringList(const QString &key);
    std::optional<QStringList> optionalStringList(const QString &key);
    QJsonObject object(const QString &key);
    std::optional<QJsonObject> optionalObject(const QString &key);
    QJsonArray array(const QString &key);

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &key, const QString &problem);

private:
    bool present(const QString &key) const;
    QJsonValue require(const QString &key);

    QJsonObject m_object;
    QString m_context;
    QString m_error;
};

} // namespace LibraryJson
