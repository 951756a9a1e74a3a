// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/PageTitle.h"

#include <gumbo.h>

namespace {

// Turns title markup into plain text by letting the HTML parser read it inside a title element.
// The tree is searched depth first for the first title, its text is joined, and white space is
// collapsed in a single pass.
const GumboNode *findTitle(const GumboNode *node)
{
    // Other node types keep text in the same union, so reading them as elements would misread
    // memory.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT)
        return nullptr;
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_TITLE)
        return node;
    const GumboVector &children = node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        if (const GumboNode *found = findTitle(static_cast<const GumboNode *>(children.data[i])))
            return found;
    }
    return nullptr;
}

// A no-break space, as from &nbsp;, is not in this set and so survives the collapsing.
bool isAsciiWhitespace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f')
        || c == QLatin1Char('\r');
}

} // namespace

QString PageTitle::decoded(const QString &titleMarkup)
{
    // The HTML parser decodes the references exactly as a browser does,
    // named ones included, and reads the title's text as raw text.
    const QByteArray document = QByteArrayLiteral("<title>") + titleMarkup.toUtf8() + QByteArrayLiteral("</title>");
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, document.constData(), size_t(document.size()));
    QString text;
    if (const GumboNode *title = findTitle(output->document)) {
        const GumboVector &children = title->v.element.children;
        for (unsigned int i = 0; i < children.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(children.data[i]);
            if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
                text += QString::fromUtf8(child->v.text.text);
        }
    }
    // The tree owns the strings read above; fromUtf8 has copied them, so it can go now.
    gumbo_destroy_output(&kGumboDefaultOptions, output);

    QString collapsed;
    collapsed.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : std::as_const(text)) {
        if (isAsciiWhitespace(c)) {
            // The space is owed, not written: leading white space owes none, and trailing white
            // space is never paid out. " a \n b " becomes "a b".
            pendingSpace = !collapsed.isEmpty();
            continue;
        }
        if (pendingSpace)
            collapsed.append(QLatin1Char(' '));
        pendingSpace = false;
        collapsed.append(c);
    }
    return collapsed;
}
