// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <vector>

// The JSON of the list-snapshot file, written and read directly: the file
// holds thousands of rows and is read on the main thread at launch, where a
// document tree in between costs more than the rows themselves.
namespace ItemListJson {

// Dates as the file's original writer kept them by default: seconds since
// 2001-01-01T00:00:00Z as a floating-point number.
double encodeDate(const QDateTime &date);
// Rounded to the millisecond, the store's own precision, so a date read back
// equals the one written. Nothing for a number that is not finite or is out of range.
std::optional<QDateTime> decodeDate(double seconds);

// Compact JSON, members in the order written.
class Writer
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QLatin1StringView name);
    void key(QStringView name);
    void string(QStringView text);
    void number(double value);
    void integer(qint64 value);
    void boolean(bool value);
    void date(const QDateTime &date) { number(encodeDate(date)); }

    const QByteArray &bytes() const { return m_out; }

private:
    void separate();
    void quoted(QStringView text);

    QByteArray m_out;
    std::vector<bool> m_first; // per open container: nothing written in it yet
    bool m_afterKey = false;
};

// A strict pull reader of one JSON document (RFC 8259: no trailing commas,
// comments or stray text; valid UTF-8). The first fault stops it; every
// later call then fails too, and `error()` names the fault and its offset.
class Reader
{
public:
    enum class Kind { object, array, string, number, boolean, null, invalid };

    explicit Reader(QByteArrayView json);

    Kind peek();
    // Objects: beginObject(), then nextKey() until it gives none (the end
    // brace is consumed then). Arrays: beginArray(), then hasNext() before each element.
    bool beginObject();
    std::optional<QString> nextKey();
    bool beginArray();
    bool hasNext();

    std::optional<QString> string();
    std::optional<double> number();
    // A number without fraction, or one with a zero fraction, in range.
    std::optional<qint64> integer();
    std::optional<bool> boolean();
    bool null();
    bool skipValue();
    std::optional<QStringList> stringList();
    // After the document: only white space may follow.
    bool atEnd();

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &problem);

private:
    bool beginContainer(Kind kind, const QString &expected);
    void skipSpace();
    bool consume(char c);
    bool literal(QByteArrayView word);
    bool afterElement();

    QByteArrayView m_json;
    qsizetype m_pos = 0;
    std::vector<bool> m_firstInContainer;
    QString m_error;
};

// Reads the members of one object into fields, refusing a wrong type and,
// at finish(), a missing required member (numbered in the order finish()
// names them). Unknown members are skipped; an optional one may be null.
class JsonFields
{
public:
    JsonFields(Reader &reader, QString context)
        : m_reader(reader)
        , m_context(std::move(context))
    {
    }

    Reader &reader() { return m_reader; }
    bool begin() { return m_reader.beginObject(); }
    std::optional<QString> next() { return m_reader.nextKey(); }

    void text(int field, QString &out);
    void optionalText(std::optional<QString> &out);
    void texts(int field, QStringList &out);
    void integer(int field, qint64 &out);
    void flag(int field, bool &out);
    void date(int field, QDateTime &out);
    void mark(int field) { m_seen |= quint64(1) << field; }
    // False when reading failed or a required member is missing.
    bool finish(std::initializer_list<const char *> required);

private:
    Reader &m_reader;
    QString m_context;
    quint64 m_seen = 0;
};

} // namespace ItemListJson
