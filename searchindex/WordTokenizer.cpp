// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WordTokenizer.h"

#include <QChar>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using Fts5TokenCallback = int (*)(void *context, int tokenFlags, const char *token, int tokenBytes, int start,
                                  int end);

namespace Corlith::WordTokenizer {

namespace {

// The Unicode tokenizer's options: marks (M*) count as parts of words, as
// Devanagari vowel signs and Arabic harakat are; SQLite's default splits
// words at them.
const char *const innerArguments[] = {"unicode61", "remove_diacritics", "2", "categories", "L* N* Co M*"};

struct Tokenizer {
    fts5_tokenizer inner{};
    Fts5Tokenizer *innerInstance = nullptr;
};

// Decodes the UTF-8 sequence at `p` (bounded by `end`); `length` gets its byte
// count, at least 1, so a broken sequence is stepped over a byte at a time.
char32_t decode(const unsigned char *p, const unsigned char *end, int &length)
{
    const unsigned char lead = *p;
    int count;
    char32_t value;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if (lead < 0xC0) {
        length = 1;
        return 0xFFFD;
    } else if (lead < 0xE0) {
        count = 2;
        value = lead & 0x1F;
    } else if (lead < 0xF0) {
        count = 3;
        value = lead & 0x0F;
    } else {
        count = 4;
        value = lead & 0x07;
    }
    if (end - p < count) {
        length = 1;
        return 0xFFFD;
    }
    for (int i = 1; i < count; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        value = (value << 6) | (p[i] & 0x3F);
    }
    length = count;
    return value;
}

// The first byte at or after `p` that is not ASCII, eight at a time: most
// text is ASCII, and every snippet scans its whole page again.
const unsigned char *skipASCII(const unsigned char *p, const unsigned char *end)
{
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

inline bool isHan(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)
           || (c >= 0x20000 && c <= 0x3FFFF);
}

inline bool unspaced(char32_t c)
{
    return isHan(c) || (c >= 0x0E00 && WordTokenizer::isUnspacedScript(c));
}

bool isWordCharacter(char32_t ucs4)
{
    return QChar::isLetterOrNumber(ucs4) || QChar::isMark(ucs4);
}

struct Forward {
    void *context;
    Fts5TokenCallback token;
    int base;
};

int forwardToken(void *context, int tokenFlags, const char *token, int tokenBytes, int start, int end)
{
    const auto *forward = static_cast<Forward *>(context);
    return forward->token(forward->context, tokenFlags, token, tokenBytes, forward->base + start, forward->base + end);
}

// Whether any word character follows in text[from, end).
bool wordFollows(const unsigned char *p, const unsigned char *end)
{
    while (p < end) {
        int length;
        const char32_t c = decode(p, end, length);
        if (c < 0x80 ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                     : isWordCharacter(c))
            return true;
        p += length;
    }
    return false;
}

int create(void *userData, const char ** /*arguments*/, int /*argumentCount*/, Fts5Tokenizer **out)
{
    auto *api = static_cast<fts5_api *>(userData);
    auto *tokenizer = new (std::nothrow) Tokenizer;
    if (!tokenizer)
        return SQLITE_NOMEM;
    void *porterData = nullptr;
    int rc = api->xFindTokenizer(api, "porter", &porterData, &tokenizer->inner);
    if (rc == SQLITE_OK)
        rc = tokenizer->inner.xCreate(porterData, const_cast<const char **>(innerArguments),
                                      int(std::size(innerArguments)), &tokenizer->innerInstance);
    if (rc != SQLITE_OK) {
        delete tokenizer;
        return rc;
    }
    *out = reinterpret_cast<Fts5Tokenizer *>(tokenizer);
    return SQLITE_OK;
}

void destroy(Fts5Tokenizer *instance)
{
    auto *tokenizer = reinterpret_cast<Tokenizer *>(instance);
    if (tokenizer->innerInstance)
        tokenizer->inner.xDelete(tokenizer->innerInstance);
    delete tokenizer;
}

int tokenize(Fts5Tokenizer *instance, void *context, int flags, const char *text, int textBytes,
             Fts5TokenCallback token)
{
    auto *tokenizer = reinterpret_cast<Tokenizer *>(instance);
    const auto *begin = reinterpret_cast<const unsigned char *>(text);
    const auto *end = begin + textBytes;
    const bool query = flags & FTS5_TOKENIZE_QUERY;
    // Snippets and highlights pass over tokens that share a place.
    const bool single = query || (flags & FTS5_TOKENIZE_AUX);

    const auto spaced = [&](const unsigned char *from, const unsigned char *to) {
        if (from == to)
            return SQLITE_OK;
        Forward forward{context, token, int(from - begin)};
        return tokenizer->inner.xTokenize(tokenizer->innerInstance, &forward, flags,
                                          reinterpret_cast<const char *>(from), int(to - from), forwardToken);
    };

    std::vector<int> offsets; // of each character of a run, and of its end
    const unsigned char *spacedStart = begin;
    const unsigned char *p = begin;
    while ((p = skipASCII(p, end)) < end) {
        int length;
        if (!unspaced(decode(p, end, length))) {
            p += length;
            continue;
        }
        if (const int rc = spaced(spacedStart, p); rc != SQLITE_OK)
            return rc;
        offsets.clear();
        while (p < end && *p >= 0x80) {
            if (!unspaced(decode(p, end, length)))
                break;
            offsets.push_back(int(p - begin));
            p += length;
        }
        offsets.push_back(int(p - begin));
        spacedStart = p;

        const int characters = int(offsets.size()) - 1;
        const auto give = [&](int tokenFlags, int from, int to) {
            return token(context, tokenFlags, text + offsets[from], offsets[to] - offsets[from], offsets[from],
                         offsets[to]);
        };
        for (int i = 0; i + 1 < characters; ++i) {
            if (int rc = give(0, i, i + 2); rc != SQLITE_OK)
                return rc;
            // Each character also stands alone at its place, so that a search
            // for one character is one exact term rather than every pair
            // that starts with it.
            if (!single) {
                if (int rc = give(FTS5_TOKEN_COLOCATED, i, i + 1); rc != SQLITE_OK)
                    return rc;
            }
        }
        // A query's run that ends the text is found by its pairs alone; its
        // last character stands in the query only as a run of one, or where
        // more words follow.
        if (!query || characters == 1 || wordFollows(p, end)) {
            if (int rc = give(0, characters - 1, characters); rc != SQLITE_OK)
                return rc;
        }
    }
    return spaced(spacedStart, end);
}

fts5_api *fts5Of(sqlite3 *db)
{
    fts5_api *api = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void *>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

} // namespace

bool isUnspacedScript(char32_t c)
{
    // Han, whole blocks: no lookup of what is assigned, so that a newer
    // Unicode table never tokenizes stored text differently from the way
    // it was indexed (a row is deleted by tokenizing its text again).
    if (isHan(c))
        return true;
    const bool inScript = (c >= 0x0E00 && c <= 0x0EFF)      // Thai, Lao
                          || (c >= 0x1000 && c <= 0x109F)   // Myanmar
                          || (c >= 0x1780 && c <= 0x17FF)   // Khmer
                          || (c >= 0x3005 && c <= 0x3007)   // 々 〆 〇
                          || (c >= 0x3021 && c <= 0x3029)   // Suzhou numerals
                          || (c >= 0x3031 && c <= 0x3035)   // kana repeat marks
                          || (c >= 0x3040 && c <= 0x30FF)   // hiragana, katakana
                          || (c >= 0x31F0 && c <= 0x31FF)   // katakana extension
                          || (c >= 0xFF66 && c <= 0xFF9F);  // half-width katakana
    // Their punctuation (・, ฯ, ๚) and digits still separate.
    return inScript && (QChar::isLetter(c) || QChar::isMark(c) || QChar::category(c) == QChar::Number_Letter);
}

QStringList unspacedRuns(QStringView text)
{
    QStringList runs;
    QString run;
    for (const char32_t c : text.toUcs4()) {
        if (isUnspacedScript(c)) {
            if (QChar::requiresSurrogates(c)) {
                run += QChar(QChar::highSurrogate(c));
                run += QChar(QChar::lowSurrogate(c));
            } else {
                run += QChar(char16_t(c));
            }
        } else if (!run.isEmpty()) {
            runs.append(run);
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

void registerWith(sqlite3 *db)
{
    fts5_api *api = fts5Of(db);
    if (!api || api->iVersion < 2)
        throw std::runtime_error("SQLite has no FTS5 for the search index");
    static fts5_tokenizer tokenizer{create, destroy, tokenize};
    if (api->xCreateTokenizer(api, name, api, &tokenizer, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("Could not register the tokenizer ") + name);
}

} // namespace Corlith::WordTokenizer
