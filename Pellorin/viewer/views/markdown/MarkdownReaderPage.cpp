// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/markdown/MarkdownReaderPage.h"

#include "Pellorin/capture/engine/CaptureScripts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace MarkdownReaderPage {

namespace {

// Gives 16 bytes from the system's random source as 24 Base64 characters, which fit a quoted HTML
// attribute without escaping.
QString randomNonce()
{
    QByteArray bytes(18, Qt::Uninitialized);
    // The range ends at byte 16, so four 32-bit words are written; the two bytes after them stay
    // uninitialised and are cut off below.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + 16));
    bytes.resize(16);
    return QString::fromLatin1(bytes.toBase64());
}

// Font, size, line height and widths are custom properties, so the typography function can
// override them on the root element without rendering the text again.
const char *styles = R"css(
:root { color-scheme: light dark; --reader-font: -apple-system, "Segoe UI", system-ui, sans-serif; --reader-font-size: 18px;
        --reader-line-height: 1.65; --reader-max-width: 700px; --reader-padding-x: 30px; }
html, body { margin: 0; padding: 0; }
body { font-family: var(--reader-font); font-size: var(--reader-font-size); line-height: var(--reader-line-height);
       background: #fdfdfc; color: #1d1d1f; }
@media (prefers-color-scheme: dark) { body { background: #1e1e1e; color: #e6e6e6; } a { color: #6cb4ff; } }
article { max-width: var(--reader-max-width); margin: 0 auto; padding: 40px var(--reader-padding-x) 80px; }
h1, h2, h3, h4 { line-height: 1.25; }
#md-title { font-size: 2em; margin-bottom: 0.8em; }
img, video { max-width: 100%; height: auto; }
pre { overflow-x: auto; padding: 12px; border-radius: 6px; background: rgba(127, 127, 127, 0.12); white-space: pre-wrap; }
code { font-family: ui-monospace, "DejaVu Sans Mono", monospace; font-size: 0.9em; }
blockquote { margin-left: 0; padding-left: 1em; border-left: 3px solid rgba(127, 127, 127, 0.4); color: inherit; opacity: 0.85; }
table { border-collapse: collapse; } td, th { border: 1px solid rgba(127, 127, 127, 0.4); padding: 4px 8px; }
)css";

// Runs after the renderer script and after markdownText is set. Without a usable marked.parse the
// text is shown in a pre element through textContent, so no markup in it is interpreted. When the
// rendered text itself begins with an H1, the page's own title is removed so that two headings do
// not follow each other.
const char *renderScript = R"js(
(function () {
  var root = document.getElementById("md-root");
  if (!root) return;
  if (typeof marked === "undefined" || !marked || typeof marked.parse !== "function") {
    var pre = document.createElement("pre");
    pre.textContent = markdownText;
    root.appendChild(pre);
    return;
  }
  root.innerHTML = marked.parse(markdownText);
  var title = document.getElementById("md-title");
  var first = root.firstElementChild;
  if (title && first && first.tagName === "H1") title.remove();
})();
window.__pelSetReaderTypography = function (font, size, lineHeight, width, padX) {
  var s = document.documentElement.style;
  s.setProperty("--reader-font", font);
  s.setProperty("--reader-font-size", size + "px");
  s.setProperty("--reader-line-height", lineHeight);
  s.setProperty("--reader-max-width", width + "px");
  s.setProperty("--reader-padding-x", padX + "px");
};
)js";

} // namespace

QString escapeHTMLText(const QString &text)
{
    QString escaped = text;
    // The ampersand has to go first: replaced after "<", it would turn the new "&lt;" into
    // "&amp;lt;".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return escaped;
}

QString scriptStringLiteral(const QString &text)
{
    // The text is wrapped in a one-element array so that the JSON writer does the quoting, and the
    // brackets are then cut off. For a/b the array is ["a/b"], 7 characters; the 5 from index 1
    // are "a/b" with its quotes, and the slash step makes that "a\/b".
    QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    QString literal = array.mid(1, array.size() - 2);
    // "\/" is the same string, and with every "/" escaped no "</" remains.
    literal.replace(QLatin1Char('/'), QLatin1String("\\/"));
    // Line separators end a script line in older engines.
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return literal;
}

QString contentSecurityPolicy(const QString &nonce)
{
    // Whatever is not listed falls back to 'none', and no network source is listed. Inline styles
    // are allowed because the page carries its own style element. Scripts need the nonce, so
    // script elements and event handler attributes that come with the Markdown do not run.
    return QStringLiteral("default-src 'none'; img-src file: data: blob:; media-src file: data: blob:; font-src file: data:; "
                          "style-src 'unsafe-inline'; script-src 'nonce-%1'")
        .arg(nonce);
}

// Puts the page together in an order that matters: the policy comes before the styles and scripts,
// as a meta policy does not cover what precedes it, and md-root comes before the script that looks
// it up. One nonce serves the policy and both script tags. A nonce passed in is inserted as it is,
// so it must hold no quotes or markup.
QString build(const QString &title, const QString &markdown, const QString &givenNonce)
{
    const QString nonce = givenNonce.isEmpty() ? randomNonce() : givenNonce;
    const QString escapedTitle = escapeHTMLText(title);
    // The renderer is our own resource; its text may hold "</script>" only
    // inside strings, which it writes as such in its built form.
    QString renderer = CaptureScripts::readResource(QStringLiteral("marked"), QStringLiteral("js")).value_or(QString());
    // HTML ends a script element at "</script" in any letter case, even inside a string. In a
    // script string "<\/script" has the same value but does not end the element.
    renderer.replace(QLatin1String("</script"), QLatin1String("<\\/script"), Qt::CaseInsensitive);

    QString page;
    // Only a size hint to save reallocations; a longer page still grows as needed.
    page.reserve(markdown.size() + renderer.size() + 4096);
    page += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n");
    page += QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">\n").arg(contentSecurityPolicy(nonce));
    page += QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    page += QStringLiteral("<title>%1</title>\n<style>").arg(escapedTitle);
    page += QLatin1String(styles);
    page += QStringLiteral("</style>\n</head>\n<body>\n<article>\n");
    // With an empty title there is no md-title element, which the render script allows for.
    if (!title.isEmpty())
        page += QStringLiteral("<h1 id=\"md-title\">%1</h1>\n").arg(escapedTitle);
    page += QStringLiteral("<div id=\"md-root\"></div>\n</article>\n");
    // The renderer has its own element, so if it is empty or throws, the next script still runs
    // and shows the plain text.
    page += QStringLiteral("<script nonce=\"%1\">").arg(nonce) + renderer + QStringLiteral("</script>\n");
    // The Markdown is joined by concatenation, not passed through arg(), so a "%1" in the text
    // stays as written.
    page += QStringLiteral("<script nonce=\"%1\">var markdownText = ").arg(nonce) + scriptStringLiteral(markdown)
        + QStringLiteral(";") + QLatin1String(renderScript) + QStringLiteral("</script>\n");
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}

} // namespace MarkdownReaderPage
