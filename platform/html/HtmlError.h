// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// What the HTML layer refuses: a document or fragment the parser could not
// read, or a selector outside the supported grammar.
struct HtmlError {
    enum class Code { parseFailed, invalidSelector, invalidOperation };
    Code code = Code::parseFailed;
    QString detail;

    QString message() const;
};
