// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gumbo.h>

namespace {

// The text of a title element's content with its character references decoded,
// as a browser would show it. Parsed as RCDATA, so markup inside stays text.
QString decodeTitleText(const QString &raw)
{
    // With the text wrapped in a title element, gumbo supplies the html and head elements around
    // it. raw ends before the first closing title tag, so it cannot close the element early.
    const QByteArray source = QByteArrayLiteral("<title>") + raw.toUtf8() + QByteArrayLiteral("</title>");
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, source.constData(), size_t(source.size()));
    // The fallback if the tree holds no title element.
    QString text = raw;
    const GumboNode *root = output->root;
    // Walks from the html root to head to title. Each node's type is checked before its tag
    // because v is a union, and v.element only holds meaning for an element.
    for (unsigned i = 0; root && i < root->v.element.children.length; ++i) {
        const auto *head = static_cast<const GumboNode *>(root->v.element.children.data[i]);
        if (head->type != GUMBO_NODE_ELEMENT || head->v.element.tag != GUMBO_TAG_HEAD)
            continue;
        for (unsigned j = 0; j < head->v.element.children.length; ++j) {
            const auto *title = static_cast<const GumboNode *>(head->v.element.children.data[j]);
            if (title->type != GUMBO_NODE_ELEMENT || title->v.element.tag != GUMBO_TAG_TITLE)
                continue;
            // Replaces the fallback, so a title without content yields an empty string and not
            // raw. With content, "Q&amp;A" comes out as "Q&A".
            text.clear();
            for (unsigned k = 0; k < title->v.element.children.length; ++k) {
                const auto *child = static_cast<const GumboNode *>(title->v.element.children.data[k]);
                // Gumbo gives text made only of white space its own node type, so both kinds are
                // collected.
                if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
                    text += QString::fromUtf8(child->v.text.text);
            }
        }
    }
    // fromUtf8() has copied the text, so the tree can go. It has to be released with the options
    // it was parsed with.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return text;
}

QString jsStringLiteral(const QString &text)
{
    // A JSON array of one string, stripped of its brackets: a valid JavaScript
    // string literal. "</" is broken up so the text can sit inside a script element.
    QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Cuts one byte at each end and keeps the quotes: for hi the array ["hi"] is 6 bytes, and the
    // 4 from index 1 are "hi" with its quotes.
    json = json.mid(1, json.size() - 2);
    return QString::fromUtf8(json).replace(QLatin1String("</"), QLatin1String("<\\/"));
}

} // namespace

std::optional<QString> CompressedLoaderPage::extractArchiveTitle(const QString &html)
{
    // The word boundary keeps longer tag names such as titlebar from matching.
    static const QRegularExpression startTag(QStringLiteral("<title\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    auto it = startTag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype end = html.indexOf(QLatin1String("</title>"), match.capturedEnd(), Qt::CaseInsensitive);
        // No closing tag after this start tag means none after the later ones either, so the loop
        // runs out and the result is nothing.
        if (end < 0)
            continue;
        const QString raw = html.mid(match.capturedEnd(), end - match.capturedEnd()).simplified();
        // Simplified a second time because decoding can bring in new white space, for example from
        // &#10;.
        const QString title = decodeTitleText(raw).simplified();
        // An empty first title ends the search; a later one, such as a title inside an SVG image,
        // is not used in its place.
        if (title.isEmpty())
            return std::nullopt;
        return title;
    }
    return std::nullopt;
}

QString CompressedLoaderPage::escapedLoaderTitle(const std::optional<QString> &title)
{
    // A missing title and an empty one both become "Archive", so the loader page is never left
    // without a title.
    QString text = title && !title->isEmpty() ? *title : QStringLiteral("Archive");
    // The ampersand has to go first. "A<B & C" becomes "A&lt;B &amp; C"; done last, this step
    // would turn the fresh "&lt;" into "&amp;lt;".
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    text.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return text;
}

QString CompressedLoaderPage::declarativeShadowRootScript()
{
    // attach() takes the template's parent as host and uses its shadow root, creating one if
    // needed. Content is only cloned into an empty root and the template is then removed, so
    // repeated passes do not duplicate anything. Passes run at once, at DOMContentLoaded, at load
    // and after 0, 120, 600 and 1600 ms; an observer handles nodes added during the first 8
    // seconds. The text ends up inside a script element of the expanded page, so it must not
    // contain a closing script tag.
    return QStringLiteral(
        "(function(){"
        "var S=\"template[shadowrootmode]\";"
        "function attach(tpl){"
        "var host=tpl.parentNode;"
        "if(!host||host.nodeType!==1)return;"
        "var mode=(tpl.getAttribute(\"shadowrootmode\")||\"\").toLowerCase();"
        "if(mode!==\"open\"&&mode!==\"closed\")mode=\"open\";"
        "var root=host.shadowRoot;"
        "if(!root){try{root=host.attachShadow({mode:mode,delegatesFocus:tpl.hasAttribute(\"shadowrootdelegatesfocus\")});}"
        "catch(e){root=host.shadowRoot;}}"
        "if(!root)return;"
        "if(root.childNodes.length){tpl.remove();return;}"
        "try{root.appendChild(tpl.content.cloneNode(true));}catch(e){}"
        "tpl.remove();"
        "}"
        "function within(node){"
        "if(node.nodeType!==1)return;"
        "if(node.matches&&node.matches(S))attach(node);"
        "if(node.querySelectorAll){var inner=node.querySelectorAll(S);for(var i=0;i<inner.length;i++)attach(inner[i]);}"
        "}"
        "function pass(){var all=document.querySelectorAll(S);for(var i=0;i<all.length;i++)attach(all[i]);}"
        "pass();"
        "if(document.readyState===\"loading\")document.addEventListener(\"DOMContentLoaded\",pass,{once:true});"
        "window.addEventListener(\"load\",pass,{once:true});"
        "[0,120,600,1600].forEach(function(ms){setTimeout(pass,ms);});"
        "try{"
        "var observer=new MutationObserver(function(records){"
        "for(var r=0;r<records.length;r++){var added=records[r].addedNodes;for(var n=0;n<added.length;n++)within(added[n]);}"
        "});"
        "observer.observe(document.documentElement||document,{childList:true,subtree:true});"
        "setTimeout(function(){try{observer.disconnect();}catch(e){}},8000);"
        "}catch(e){}"
        "})();");
}

QString CompressedLoaderPage::loaderScript(const QString &payloadBase64, bool renderInPlaceAfterDecompress)
{
    // atob() returns one character per byte, so the bytes are copied into an array before they are
    // decoded as UTF-8; otherwise text beyond ASCII would be garbled. Text starting with "[" is
    // tried as the JSON list, and the data of its "index.html" entry becomes the page. If parsing
    // fails or there is no such entry, the text itself is kept as the page. Base64 has no quotes
    // or backslashes, so the payload can stand in the literal as it is.
    QString script = QStringLiteral(
        "(function(){"
        "var fail=function(err){"
        "document.body.innerHTML='<div id=\"wait\" class=\"error\"><h1 style=\"color:#ff6b6b\">Decompression Error</h1><p></p></div>';"
        "document.querySelector(\"#wait p\").textContent=String(err&&err.message!==undefined?err.message:err);"
        "console.error(\"Decompression failed:\",err);"
        "};"
        "try{"
        "var d=atob(\"%1\");"
        "var b=new Uint8Array(d.length);for(var i=0;i<d.length;i++)b[i]=d.charCodeAt(i);"
        "var t=new TextDecoder(\"utf-8\").decode(fflate.gunzipSync(b));"
        "if(t&&t.charAt(0)===\"[\"){try{"
        "var list=JSON.parse(t);"
        "if(Array.isArray(list)){"
        "var entry=null;"
        "for(var k=0;k<list.length;k++){var x=list[k];if(x&&typeof x===\"object\"&&x.name===\"index.html\"){entry=x;break;}}"
        "if(entry&&entry.data){var s=atob(entry.data);var u=new Uint8Array(s.length);"
        "for(var j=0;j<s.length;j++)u[j]=s.charCodeAt(j);t=new TextDecoder(\"utf-8\").decode(u);}"
        "}"
        "}catch(ignored){}}")
                         .arg(payloadBase64);

    // Opens the page from a blob URL, and replace() keeps the loader out of the history. Relative
    // links cannot resolve against a blob URL, so pages with resources beside the loader need the
    // other branch.
    if (!renderInPlaceAfterDecompress) {
        script += QStringLiteral(
            "var blob=new Blob([t],{type:\"text/html;charset=utf-8\"});"
            "location.replace(URL.createObjectURL(blob));");
    } else {
        // The script never reads this variable; it only puts the marker text into the page.
        script += QStringLiteral("var __sfoRuntime=\"") + QLatin1String(renderInPlaceRuntime) + QStringLiteral("\";");
        // Points the page's base at the loader without query or fragment: folder/page.html?v=2#top
        // gives folder/page.html. An existing base tag gets its href replaced or added; otherwise
        // a new one goes after the head tag, after the html tag, or into a document wrapped around
        // the fragment. Policy meta tags are dropped because they could block the inline script
        // added below. The replacements are functions, so a "$" in the path is not read as a
        // replacement pattern.
        script += QStringLiteral(
            "var baseHref=String(location.href).split(/[?#]/)[0];"
            "var esc=function(v){return String(v).replace(/&/g,\"&amp;\").replace(/\"/g,\"&quot;\");};"
            "var bh=esc(baseHref);"
            "t=t.replace(/<meta[^>]*http-equiv\\s*=\\s*[\"']?content-security-policy[\"']?[^>]*>/gi,\"\");"
            "if(/<base\\b/i.test(t)){"
            "t=t.replace(/<base\\b[^>]*>/i,function(tag){"
            "if(/\\shref\\s*=/i.test(tag)){return tag.replace(/(\\shref\\s*=\\s*)(?:\"[^\"]*\"|'[^']*'|[^\\s>]+)/i,"
            "function(m,p){return p+'\"'+bh+'\"';});}"
            "return tag.replace(/^<base/i,function(o){return o+' href=\"'+bh+'\"';});"
            "});"
            "}else if(/<head\\b[^>]*>/i.test(t)){"
            "t=t.replace(/<head\\b[^>]*>/i,function(h){return h+'<base href=\"'+bh+'\">';});"
            "}else if(/<html\\b[^>]*>/i.test(t)){"
            "t=t.replace(/<html\\b[^>]*>/i,function(h){return h+'<head><base href=\"'+bh+'\"></head>';});"
            "}else{"
            "t='<!DOCTYPE html><html><head><base href=\"'+bh+'\"></head><body>'+t+'</body></html>';"
            "}");
        // The closing script tag is split in two, or the HTML parser would end the loader's own
        // script element here.
        script += QStringLiteral("var dsd=\"<script>\"+") + jsStringLiteral(declarativeShadowRootScript())
            + QStringLiteral("+\"</scr\"+\"ipt>\";");
        // put() inserts the shadow root script at the first place that matches: after the head
        // tag, before the closing head tag, or after the body tag. Failing all three, the script
        // goes in front of the page. If the embedding web view offers a decompressedHTML message
        // handler, it receives the finished page and the document is left alone.
        script += QStringLiteral(
            "var put=function(re,after){var m=re.exec(t);if(!m)return false;"
            "var at=after?m.index+m[0].length:m.index;t=t.slice(0,at)+dsd+t.slice(at);return true;};"
            "if(!put(/<head\\b[^>]*>/i,true)&&!put(/<\\/head>/i,false)&&!put(/<body\\b[^>]*>/i,true)){t=dsd+t;}"
            "var h=window.webkit&&window.webkit.messageHandlers&&window.webkit.messageHandlers.decompressedHTML;"
            "if(h){h.postMessage(t);}else{"
            // document.open() is ignored while the parser is still running this
            // script, and write() would only add to the loader; so the page
            // replaces the loader once parsing has finished.
            "var show=function(){try{document.open(\"text/html\",\"replace\");document.write(t);document.close();}catch(e){fail(e);}};"
            "if(document.readyState===\"loading\"){document.addEventListener(\"DOMContentLoaded\",show,{once:true});}else{show();}"
            "}");
    }
    // Closes the try block opened in the first literal, so both variants report errors through
    // fail(). show() has a try of its own because it may run later, as an event handler outside
    // this one.
    script += QStringLiteral("}catch(err){fail(err);}})();");
    return script;
}

QString CompressedLoaderPage::buildCompressedLoaderHTML(const QString &fflateScript, const QString &payloadBase64,
                                                        bool renderInPlaceAfterDecompress,
                                                        const std::optional<QString> &title)
{
    const QStringList lines{
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<title>") + escapedLoaderTitle(title) + QStringLiteral("</title>"),
        QStringLiteral("<style>"),
        QStringLiteral("body{margin:0;background:transparent;font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,sans-serif}"),
        QStringLiteral("#wait{display:none}"),
        QStringLiteral("#wait.error{display:block;text-align:center;color:#666;max-width:720px;margin:15vh auto 0;padding:0 16px}"),
        QStringLiteral("#wait.error h1{font-size:16px;font-weight:600;margin:0 0 10px;color:#ff6b6b}"),
        QStringLiteral("#wait.error p{font-size:12px;opacity:.9;margin:0}"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div id=\"wait\" aria-hidden=\"true\"></div>"),
        QStringLiteral("<script>"),
        fflateScript,
        QStringLiteral("</script>"),
        QStringLiteral("<script>"),
        loaderScript(payloadBase64, renderInPlaceAfterDecompress),
        QStringLiteral("</script>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(QLatin1Char('\n'));
}
