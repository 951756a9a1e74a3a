// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/reader/ReaderPage.h"

#include "Pellorin/capture/engine/CaptureScripts.h"
#include "platform/core/Fnv1a.h"
#include "platform/core/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// Six significant digits in the C locale, so 1.65 comes out as "1.65" with a point whatever the
// user's locale is. Both CSS and the script argument list in readerTypographyScript need that; a
// decimal comma would split one argument into two.
QString number(double value)
{
    return QString::number(value);
}

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

// Gives 22 characters: 16 random bytes make 24 in base64, less the two "=" signs. The URL alphabet
// uses only letters, digits, "-" and "_", so the value can stand in the policy and in an attribute
// without escaping. Each document draws one, and its policy and its script elements must all carry
// that same value.
QString makeNonce()
{
    QByteArray bytes(18, Qt::Uninitialized);
    // 18 / 4 is 4 in whole numbers, so four 32-bit words are filled and the last two bytes stay
    // uninitialised. The left(16) below is what keeps those two out of the result.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.left(16).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Everything not listed falls to default-src 'none', so frames, objects and network requests made
// by script are refused. Styles need 'unsafe-inline' because the style sheet, and any style
// attribute in the content, is inline. Scripts are let through by nonce alone, which also rules
// out inline event attributes such as onclick.
QString policyMeta(const QString &nonce)
{
    return QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src 'self' data: blob:; "
                          "media-src 'self' data: blob:; font-src 'self' data:; style-src 'unsafe-inline'; script-src 'nonce-%1'\">")
        .arg(nonce);
}

// The policy comes ahead of the title, the styles and the body because a policy in a meta element
// governs only what the parser meets after it. The title is plain text and is escaped here, so
// callers pass it raw. The styles come from the shared settings as they stand at the time of the
// call.
QString head(const QString &title, const QString &nonce)
{
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n") + policyMeta(nonce)
        + QStringLiteral("\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n<title>")
        + escapeHTMLText(title) + QStringLiteral("</title>\n<style>\n") + readerStyles() + QStringLiteral("</style>\n</head>\n<body>\n");
}

// Starts in the light state, with the moon; themeScript finds it by its id and corrects the icon
// and labels once it knows the theme.
const char themeButton[] =
    "<button id=\"theme-toggle\" type=\"button\" aria-label=\"Switch to dark mode\" title=\"Toggle theme\">&#9790;</button>\n";

// A stored "dark" or "light" wins; anything else falls back to the system's colour scheme. Access
// to localStorage can throw in a page that is denied storage, hence the try blocks: the button
// then still works, but the choice isn't kept. The whole effect on the page is the theme-dark
// class on the body, which swaps the colour variables defined in readerStyles.
const char themeScript[] = R"JS((function () {
  var button = document.getElementById('theme-toggle');
  if (!button) return;
  var key = 'readerTheme';
  function stored() { try { return localStorage.getItem(key); } catch (e) { return null; } }
  function apply(theme) {
    var dark = theme === 'dark';
    document.body.classList.toggle('theme-dark', dark);
    button.innerHTML = dark ? '&#9728;' : '&#9790;';
    button.setAttribute('aria-label', dark ? 'Switch to light mode' : 'Switch to dark mode');
    button.setAttribute('title', dark ? 'Light mode' : 'Dark mode');
  }
  var theme = stored();
  if (theme !== 'dark' && theme !== 'light')
    theme = window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light';
  apply(theme);
  button.addEventListener('click', function () {
    theme = theme === 'dark' ? 'light' : 'dark';
    apply(theme);
    try { localStorage.setItem(key, theme); } catch (e) {}
  });
})();)JS";

// Lets an open document change its typography without a reload. The properties are set inline on
// the root element, so they override the :root values from readerStyles, and every rule that uses
// the variables follows. The parameter order must match the call written by
// readerTypographyScript, and the property names must match those in readerStyles.
const char typographyFunction[] = R"JS(window.__pelSetReaderTypography = function (font, size, lineHeight, width, padX) {
  var root = document.documentElement.style;
  root.setProperty('--reader-font', font);
  root.setProperty('--reader-font-size', size + 'px');
  root.setProperty('--reader-line-height', String(lineHeight));
  root.setProperty('--reader-max-width', width + 'px');
  root.setProperty('--reader-padding-x', padX + 'px');
};)JS";

// The body is inserted as it is: text that comes from outside must go through scriptSafeJSONString
// first, or a "</script" in it would end the element early. Without the document's nonce the
// policy would keep the script from running.
QString script(const QString &nonce, const QString &body)
{
    return QStringLiteral("<script nonce=\"") + nonce + QStringLiteral("\">") + body + QStringLiteral("</script>\n");
}

// Placed at the end of the body so that the theme button already exists when themeScript looks for
// it; that script returns at once if it finds none.
QString tail(const QString &nonce)
{
    return script(nonce, QString::fromUtf8(themeScript)) + script(nonce, QString::fromUtf8(typographyFunction))
        + QStringLiteral("</body>\n</html>\n");
}

// A JSON string literal that cannot end the script element holding it.
QString scriptSafeJSONString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '/': out += QLatin1String("\\/"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        // Both are allowed raw in JSON, but older JavaScript treats them as line ends, which would
        // break the string literal.
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        default:
            if (c.unicode() < 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>'))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// The %1 takes a complete literal from scriptSafeJSONString, quotes included; no other percent
// sign followed by a digit may appear in this text, since arg() would take it for a marker. If
// marked did not load, the source is shown as plain text in a pre element. The cleaner walks
// copies of the child and attribute lists because it removes entries as it goes. It strips
// whitespace and control characters from a value before testing it, so "java", a tab and "script:"
// is still recognised. If the result opens with an H1, the heading made from the title is removed
// so the title isn't shown twice.
const char markdownRenderer[] = R"JS((function () {
  var root = document.getElementById('md-root');
  if (!root) return;
  var source = %1;
  if (typeof marked === 'undefined' || !marked || typeof marked.parse !== 'function') {
    var pre = document.createElement('pre');
    pre.textContent = source;
    root.appendChild(pre);
    return;
  }
  // The text's raw HTML is parsed where nothing runs or loads (a template),
  // cleaned, and only then shown.
  var holder = document.createElement('template');
  holder.innerHTML = marked.parse(source);
  var banned = /^(script|meta|iframe|frame|frameset|object|embed|applet|base|form|input|button|select|textarea|option|link|style|noscript|template|portal|fencedframe|math)$/i;
  var urlAttributes = /^(href|src|srcset|action|formaction|xlink:href|data|poster|background|ping|cite|longdesc|lowsrc|dynsrc)$/i;
  var unsafeURL = /^[\u0000-\u0020]*(javascript|vbscript|data(?![\u0000-\u0020]*:[\u0000-\u0020]*image\/(png|gif|jpe?g|webp|avif|bmp)[;,]))[\u0000-\u0020]*:/i;
  (function clean(node) {
    var children = Array.prototype.slice.call(node.childNodes);
    for (var i = 0; i < children.length; ++i) {
      var child = children[i];
      if (child.nodeType !== 1) {
        if (child.nodeType !== 3) node.removeChild(child);
        continue;
      }
      if (banned.test(child.localName)) { node.removeChild(child); continue; }
      var attributes = Array.prototype.slice.call(child.attributes);
      for (var j = 0; j < attributes.length; ++j) {
        var name = attributes[j].name;
        var value = attributes[j].value.replace(/[\u0000-\u0020\u007f-\u009f]+/g, '');
        if (/^on/i.test(name) || /^(srcdoc|http-equiv|formaction|target|is)$/i.test(name)
            || (urlAttributes.test(name) && unsafeURL.test(value)) || (/^style$/i.test(name) && /url\s*\(|expression\s*\(|@import/i.test(attributes[j].value)))
          child.removeAttribute(name);
      }
      if (child.localName === 'svg') {
        Array.prototype.slice.call(child.querySelectorAll('script,foreignObject,use,animate,set,animateMotion,animateTransform')).forEach(function (e) { e.remove(); });
      }
      clean(child.content || child);
    }
  })(holder.content);
  root.appendChild(holder.content);
  var heading = document.getElementById('md-title');
  var first = root.firstElementChild;
  if (heading && first && first.tagName === 'H1') heading.remove();
})();)JS";

} // namespace

// The comparison is exact, so "Serif" also gives system. The names must stay the ones
// readerFontFamilyName returns, or a value written with one would not be read back by the other;
// the same holds for the width and spacing pairs below.
ReaderFontFamily readerFontFamilyFromName(const QString &name)
{
    if (name == QLatin1String("serif"))
        return ReaderFontFamily::serif;
    if (name == QLatin1String("rounded"))
        return ReaderFontFamily::rounded;
    return ReaderFontFamily::system;
}

ReaderTextWidth readerTextWidthFromName(const QString &name)
{
    if (name == QLatin1String("narrow"))
        return ReaderTextWidth::narrow;
    if (name == QLatin1String("wide"))
        return ReaderTextWidth::wide;
    return ReaderTextWidth::normal;
}

ReaderLineSpacing readerLineSpacingFromName(const QString &name)
{
    if (name == QLatin1String("compact"))
        return ReaderLineSpacing::compact;
    if (name == QLatin1String("relaxed"))
        return ReaderLineSpacing::relaxed;
    return ReaderLineSpacing::normal;
}

// The switch has no default, so a compiler can warn when a new enumerator is left out; the return
// after it serves the default value. These names also go into readerTypographyKey, so respelling
// one both loses the stored setting and makes cached documents that use it stale.
QString readerFontFamilyName(ReaderFontFamily family)
{
    switch (family) {
    case ReaderFontFamily::serif: return QStringLiteral("serif");
    case ReaderFontFamily::rounded: return QStringLiteral("rounded");
    case ReaderFontFamily::system: break;
    }
    return QStringLiteral("system");
}

QString readerTextWidthName(ReaderTextWidth width)
{
    switch (width) {
    case ReaderTextWidth::narrow: return QStringLiteral("narrow");
    case ReaderTextWidth::wide: return QStringLiteral("wide");
    case ReaderTextWidth::normal: break;
    }
    return QStringLiteral("normal");
}

QString readerLineSpacingName(ReaderLineSpacing spacing)
{
    switch (spacing) {
    case ReaderLineSpacing::compact: return QStringLiteral("compact");
    case ReaderLineSpacing::relaxed: return QStringLiteral("relaxed");
    case ReaderLineSpacing::normal: break;
    }
    return QStringLiteral("normal");
}

// Family names are in single quotes because readerTypographyScript puts the stack inside a
// double-quoted JavaScript string without escaping it; a double quote here would end that string.
QString readerFontStack(ReaderFontFamily family)
{
    switch (family) {
    case ReaderFontFamily::serif: return QStringLiteral("'New York', Georgia, 'Times New Roman', serif");
    case ReaderFontFamily::rounded: return QStringLiteral("'SF Pro Rounded', ui-rounded, -apple-system, sans-serif");
    case ReaderFontFamily::system: break;
    }
    return QStringLiteral("-apple-system, BlinkMacSystemFont, system-ui, sans-serif");
}

// The width of the text column in CSS pixels. The style sheet sets no box-sizing, so the side
// padding is added on top: narrow takes up to 600 + 2 × 44 = 688 pixels and wide up to 860 + 2 ×
// 16 = 892.
int readerMeasure(ReaderTextWidth width)
{
    switch (width) {
    case ReaderTextWidth::narrow: return 600;
    case ReaderTextWidth::wide: return 860;
    case ReaderTextWidth::normal: break;
    }
    return 700;
}

// Computed from the enumerator's position: narrow (0) gives 44, normal (1) gives 30, wide (2)
// gives 16. Reordering ReaderTextWidth would change the padding without any error, and a fifth
// value would make it negative (44 - 56 = -12).
int readerSidePadding(ReaderTextWidth width)
{
    return 44 - 14 * static_cast<int>(width);
}

// A factor without a unit, so each element multiplies it by its own font size.
double readerLineHeight(ReaderLineSpacing spacing)
{
    switch (spacing) {
    case ReaderLineSpacing::compact: return 1.45;
    case ReaderLineSpacing::relaxed: return 1.9;
    case ReaderLineSpacing::normal: break;
    }
    return 1.65;
}

ReaderTypography currentReaderTypography(const Settings &settings)
{
    ReaderTypography out;
    out.family = readerFontFamilyFromName(settings.stringValue(QString::fromLatin1(ReaderSettings::fontFamily)));
    out.width = readerTextWidthFromName(settings.stringValue(QString::fromLatin1(ReaderSettings::textWidth)));
    out.spacing = readerLineSpacingFromName(settings.stringValue(QString::fromLatin1(ReaderSettings::lineSpacing)));
    const QString sizeKey = QString::fromLatin1(ReaderSettings::fontSize);
    // The check keeps a size that was never stored, which leaves the struct's default of 18, apart
    // from one that is stored but unusable, which ends at the minimum. A stored 40 becomes 26.
    if (settings.hasStoredValue(sizeKey)) {
        bool ok = false;
        const int stored = settings.value(sizeKey).toInt(&ok);
        out.fontSize = std::clamp(ok ? stored : 0, ReaderSettings::minimumFontSize, ReaderSettings::maximumFontSize);
    }
    return out;
}

ReaderTypography currentReaderTypography()
{
    return currentReaderTypography(Settings::shared());
}

// Spacing comes before width here, unlike in the struct. The text is hashed into the cache
// signature, so a change of order or separator makes the cached reader documents stale.
QString readerTypographyKey(const ReaderTypography &t)
{
    return QStringList{readerFontFamilyName(t.family), QString::number(t.fontSize), readerLineSpacingName(t.spacing),
                       readerTextWidthName(t.width)}
        .join(QLatin1Char(','));
}

QString readerTypographyKey()
{
    return readerTypographyKey(currentReaderTypography());
}

// The && makes this a no-op in a page that doesn't define the function, where a plain call would
// throw. For system, 18, normal and normal the arguments after the font stack are 18, 1.65, 700,
// 30.
QString readerTypographyScript(ReaderFontFamily family, int fontSize, ReaderTextWidth width, ReaderLineSpacing spacing)
{
    return QStringLiteral("window.__pelSetReaderTypography && window.__pelSetReaderTypography(\"") + readerFontStack(family)
        + QStringLiteral("\", ") + QString::number(fontSize) + QStringLiteral(", ") + number(readerLineHeight(spacing))
        + QStringLiteral(", ") + QString::number(readerMeasure(width)) + QStringLiteral(", ")
        + QString::number(readerSidePadding(width)) + QStringLiteral(")");
}

QString escapeHTMLText(const QString &text)
{
    QString out = text;
    // The ampersand must go first: done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;". Both kinds of quote are replaced as well, so the result also fits inside an
    // attribute value.
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

// The five values set here are the ones the open page can change later through typographyFunction;
// the rules further down refer to them by variable only.
QString readerStyles(const ReaderTypography &t)
{
    QString css;
    css += QStringLiteral(":root {\n  --reader-font: %1;\n  --reader-font-size: %2;\n  --reader-line-height: %3;\n"
                          "  --reader-max-width: %4;\n  --reader-padding-x: %5;\n")
               .arg(readerFontStack(t.family), px(t.fontSize), number(readerLineHeight(t.spacing)), px(readerMeasure(t.width)),
                    px(readerSidePadding(t.width)));
    // Continues the :root block opened above, which is closed only after the light colours. The
    // dark block must define the same colour names, since any left out would keep its light value.
    // Sizes in em follow the reader's font size, while code (14px) and tables (16px) stay fixed.
    // Images with no source, or with one starting "data:,", are hidden because they would leave an
    // empty box with margins and a shadow.
    css += QStringLiteral(
        "  --bg: #fefefe;\n  --text: #1a1a1a;\n  --muted-text: #555555;\n  --link: #007AFF;\n  --blockquote-bg: #f8f9fa;\n"
        "  --code-bg: #f5f5f5;\n  --code-border: #e1e1e1;\n  --table-border: #dddddd;\n  --table-head-bg: #f8f9fa;\n"
        "  --image-shadow: rgba(0,0,0,0.1);\n  --toggle-bg: rgba(255,255,255,0.92);\n  --toggle-text: #1a1a1a;\n"
        "  --toggle-border: rgba(0,0,0,0.12);\n  --toggle-shadow: rgba(0,0,0,0.12);\n}\n"
        "body.theme-dark {\n  --bg: #0f1115;\n  --text: #e9edf3;\n  --muted-text: #b8c0cc;\n  --link: #78b7ff;\n"
        "  --blockquote-bg: #1a1f28;\n  --code-bg: #1c222c;\n  --code-border: #2a3340;\n  --table-border: #2f3947;\n"
        "  --table-head-bg: #1a1f28;\n  --image-shadow: rgba(0,0,0,0.45);\n  --toggle-bg: rgba(22,28,36,0.9);\n"
        "  --toggle-text: #f5f7fa;\n  --toggle-border: rgba(255,255,255,0.18);\n  --toggle-shadow: rgba(0,0,0,0.35);\n}\n"
        "body {\n  font-family: var(--reader-font);\n  font-size: var(--reader-font-size);\n  line-height: var(--reader-line-height);\n"
        "  color: var(--text);\n  background: var(--bg);\n  max-width: var(--reader-max-width);\n  margin: 60px auto 40px auto;\n"
        "  padding: 0 var(--reader-padding-x);\n  overflow-wrap: break-word;\n  word-wrap: break-word;\n"
        "  transition: background-color 0.2s ease, color 0.2s ease;\n}\n"
        "#theme-toggle {\n  position: fixed;\n  top: 16px;\n  right: 16px;\n  width: 42px;\n  height: 42px;\n  border-radius: 999px;\n"
        "  border: 1px solid var(--toggle-border);\n  background: var(--toggle-bg);\n  color: var(--toggle-text);\n"
        "  box-shadow: 0 4px 16px var(--toggle-shadow);\n  backdrop-filter: blur(8px);\n  -webkit-backdrop-filter: blur(8px);\n"
        "  font-size: 19px;\n  line-height: 1;\n  cursor: pointer;\n  z-index: 9999;\n  display: inline-flex;\n"
        "  align-items: center;\n  justify-content: center;\n"
        "  transition: transform 0.12s ease, background-color 0.2s ease, color 0.2s ease;\n}\n"
        "#theme-toggle:hover { transform: translateY(-1px); }\n#theme-toggle:active { transform: translateY(0); }\n"
        "h1 { font-size: 1.85em; font-weight: 700; line-height: 1.2; margin: 0 0 24px 0; color: var(--text); }\n"
        "h2 { font-size: 1.4em; font-weight: 600; line-height: 1.3; margin: 32px 0 16px 0; color: var(--text); }\n"
        "h3 { font-size: 1.15em; font-weight: 600; line-height: 1.3; margin: 24px 0 12px 0; color: var(--text); }\n"
        "p { margin: 0 0 18px 0; line-height: var(--reader-line-height); font-size: 1em; }\n"
        "a { color: var(--link); text-decoration: none; }\na:hover { text-decoration: underline; }\n"
        "img { max-width: 100%; height: auto; margin: 24px 0; border-radius: 8px; box-shadow: 0 2px 8px var(--image-shadow); }\n"
        "figure { margin: 24px 0; }\nfigure img { margin: 0; display: block; }\n"
        "figcaption { font-size: 0.85em; color: var(--muted-text); margin-top: 8px; line-height: 1.4; }\n"
        "picture, picture img, a-img, [data-component=\"Image\"] { display: block; max-width: 100%; }\n"
        "svg { max-width: 100%; height: auto; }\n"
        "img[src^=\"data:,\"], img:not([src]) { display: none; }\n"
        "blockquote { border-left: 4px solid var(--link); padding: 16px 24px; margin: 24px 0; background: var(--blockquote-bg);\n"
        "  color: var(--muted-text); font-style: italic; border-radius: 0 4px 4px 0; }\n"
        "pre, code { font-family: 'SF Mono', Monaco, Consolas, monospace; background: var(--code-bg); border-radius: 4px; font-size: 14px; }\n"
        "pre { padding: 16px; margin: 20px 0; overflow-x: auto; border: 1px solid var(--code-border); }\n"
        "code { padding: 2px 6px; }\n"
        "ul, ol { padding-left: 24px; margin: 16px 0; }\n"
        "li { margin-bottom: 8px; line-height: var(--reader-line-height); }\n"
        "table { width: 100%; border-collapse: collapse; margin: 24px 0; font-size: 16px; }\n"
        "th, td { padding: 12px; text-align: left; border-bottom: 1px solid var(--table-border); }\n"
        "th { background: var(--table-head-bg); font-weight: 600; }\n");
    return css;
}

QString readerStyles()
{
    return readerStyles(currentReaderTypography());
}

// Identifies the inputs a cached document was built from: if any field changes, the hash will in
// practice differ and the document is built again. The folder is made absolute and cleaned so that
// "/a/b/../c/" and "/a/c" give the same signature.
QString readerCacheSignature(const QString &itemFolder, const QString &pageFile, const ReaderTypography &typography)
{
    const QString folder = QDir::cleanPath(QFileInfo(itemFolder).absoluteFilePath());
    QString size = QStringLiteral("-1");
    QString time = QStringLiteral("-1");
    const QFileInfo page(pageFile);
    if (page.exists()) {
        size = QString::number(page.size());
        const QDateTime modified = page.lastModified();
        // Rounded to the nearest second, not cut off: 1700000000600 ms gives 1700000001. Changes
        // within the same rounded second therefore show only if the size differs too.
        if (modified.isValid())
            time = QString::number(static_cast<qint64>(std::llround(modified.toMSecsSinceEpoch() / 1000.0)));
    }
    // For a missing page the hashed text reads like "/lib/item|-1|-1|1|system,18,normal,normal".
    // The fixed "1" and the "v2" in the line below are both part of the comparison, so changing
    // either one retires every document cached so far.
    const QString fields = QStringList{folder, size, time, QStringLiteral("1"), readerTypographyKey(typography)}.join(QLatin1Char('|'));
    return QStringLiteral("<!--pel-reader:v2:") + fnv1a32Hex(fields) + QStringLiteral("-->\n");
}

QString readerCacheSignature(const QString &itemFolder, const QString &pageFile)
{
    return readerCacheSignature(itemFolder, pageFile, currentReaderTypography());
}

// ArticleReaderView::load runs this, and buildReaderHTML, on a pool thread, so neither may touch
// widgets. A file that is missing, empty or unreadable counts as not valid, and the caller then
// extracts the article again.
bool isReaderCacheValid(const QString &readerFile, const QString &itemFolder, const QString &pageFile)
{
    const QByteArray expected = readerCacheSignature(itemFolder, pageFile).toUtf8();
    QFile file(readerFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The signature line takes 30 bytes, newline included, so 128 is enough and the rest of the
    // document need not be read. A longer signature must still fit, or no cached file would ever
    // match.
    const QByteArray head = file.read(128);
    return head.startsWith(expected);
}

// The title is escaped in both places, but the content goes in as markup, with the policy in the
// head deciding what it may do. That content exists before the nonce is drawn, so none of its
// scripts can carry the right one.
QString buildReaderHTML(const ReaderExtraction &extraction, const QString &itemFolder, const QString &pageFile)
{
    const QString nonce = makeNonce();
    // The signature must be the very first thing in the file, as isReaderCacheValid compares from
    // the start. It is a comment, so it may stand before the doctype without putting the page into
    // quirks mode.
    return readerCacheSignature(itemFolder, pageFile) + head(extraction.title, nonce) + QString::fromLatin1(themeButton)
        + QStringLiteral("<article>\n<h1>") + escapeHTMLText(extraction.title) + QStringLiteral("</h1>\n") + extraction.content
        + QStringLiteral("\n</article>\n") + tail(nonce);
}

// Writes no signature line, so isReaderCacheValid would never accept this document as a cached
// one.
QString buildMarkdownReaderHTML(const QString &title, const QString &markdown)
{
    const QString nonce = makeNonce();
    QString html = head(title, nonce) + QString::fromLatin1(themeButton) + QStringLiteral("<article>\n");
    // The id lets the renderer remove this heading when the Markdown opens with its own H1. With
    // an empty title there is no heading, and the renderer copes with its absence.
    if (!title.isEmpty())
        html += QStringLiteral("<h1 id=\"md-title\">") + escapeHTMLText(title) + QStringLiteral("</h1>\n");
    // The order matters, as the scripts run while the page is parsed: the empty md-root first,
    // then marked, then the renderer that needs both. If the marked resource can't be read, its
    // script element is empty and the renderer falls back to plain text.
    html += QStringLiteral("<div id=\"md-root\"></div>\n</article>\n");
    // The renderer's own text may hold "</script" in a string; it is ours and built to be inlined.
    html += script(nonce, CaptureScripts::readResource(QStringLiteral("marked"), QStringLiteral("js")).value_or(QString()));
    // A single arg() call doesn't search the text it has inserted, so a "%1" within the Markdown
    // stays as written.
    html += script(nonce, QString::fromUtf8(markdownRenderer).arg(scriptSafeJSONString(markdown)));
    return html + tail(nonce);
}
