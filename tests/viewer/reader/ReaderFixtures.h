// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Small saved pages for the reader: an article with outside references (each
// of which must stay unfetched), a page without an article, and an overview.
namespace ReaderFixtures {

// `origin`: the server whose stylesheet, font and images the article names.
inline QString article(const QString &origin, const QString &title = QStringLiteral("The Long Walk Home"))
{
    // The paragraphs are built once and placed twice, before and after the inline images, which
    // gives the article twelve paragraphs and leaves those images in the middle of its text.
    QString body;
    // Tests search the extracted content for "leaning willow" from the second sentence, so a
    // change of wording here has to be made there too.
    const QStringList sentences{
        QStringLiteral("The path along the river had been closed for most of the winter, and when it finally opened again the "
                       "first walkers found the banks rearranged by the floods in ways nobody had expected."),
        QStringLiteral("Old landmarks were gone: the leaning willow that had marked the halfway point for generations now lay "
                       "across the water, and a new gravel beach had formed where the ferry used to land."),
        QStringLiteral("Local historians have started to collect photographs of the changes, comparing them with maps drawn "
                       "a century ago, and the results suggest that the river is returning to an older course."),
        QStringLiteral("For the people who walk the path every morning, the changes are less a matter of history than of "
                       "habit, and most of them say they will simply learn the new way home as they learned the old."),
    };
    // Six paragraphs draw on four sentences, in the order 0, 1, 2, 3, 0, 1. The number at the end,
    // (1) to (6), keeps the repeated ones from being identical within a run.
    for (int i = 0; i < 6; ++i)
        body += QStringLiteral("<p>") + sentences[i % sentences.size()] + QStringLiteral(" (%1)</p>\n").arg(i + 1);
    // The arg() call with three strings fills all the markers in one pass, so a percent sign
    // inside the title or the body is not taken for a marker. The page's own policy admits loads
    // from any network host, so it is not what keeps the stylesheet and the lead image from being
    // fetched.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1 | Riverside News</title>"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src *\">"
               "<link rel=\"stylesheet\" href=\"%2/style.css\">"
               "<style>@font-face { font-family: F; src: url(\"%2/font.woff2\"); } body { font-family: F; background: url(\"%2/bg.png\"); }</style>"
               "<script>document.title = 'scripted';</script></head><body>"
               "<nav><a href=\"/\">Home</a> <a href=\"/news\">News</a> <a href=\"/about\">About</a></nav>"
               "<article><h1>%1</h1><p class=\"byline\">By Ada Writer</p>"
               "<figure><img src=\"%2/lead.jpg\" width=\"800\" height=\"450\" alt=\"The river\"><figcaption>The river in spring</figcaption></figure>"
               "%3"
               "<a-img src=\"snapshot_files/inline.png\" width=\"640\" height=\"360\" alt=\"Inline\"></a-img>"
               "<p><img src=\"snapshot_files/local.png\" width=\"600\" height=\"400\" alt=\"Local\"></p>"
               "%3</article>"
               "<footer>Copyright Riverside News</footer></body></html>")
        .arg(title, origin, body);
}

// A page of generated documentation: headings and definitions with permalink
// marks ("¶", an icon-only "#" link) and an image link whose image failed to
// download when the page was saved ("data:,").
inline QString documentation()
{
    // Each round of the loop adds one section with a heading, three paragraphs of prose and one
    // definition. The prose gives the extraction real text to keep while the permalinks around it
    // are dropped.
    QString body;
    const QStringList sections{QStringLiteral("Basic Usage"), QStringLiteral("Encoders and Decoders"),
                               QStringLiteral("Exceptions")};
    for (int s = 0; s < sections.size(); ++s) {
        // Ids count from zero and the visible text from one: section-0 holds the prose about
        // "section 1" and the definition call_1().
        const QString id = QStringLiteral("section-%1").arg(s);
        // The id appears twice, as the section's own id and as the target of its link, so the
        // permalink points at the section that contains it.
        body += QStringLiteral("<section id=\"%1\"><h2>%2<a class=\"headerlink\" href=\"#%1\" title=\"Link to this "
                               "heading\">\u00b6</a></h2>")
                    .arg(id, sections[s]);
        for (int i = 0; i < 3; ++i)
            body += QStringLiteral("<p>The module turns objects into text and back again; section %1 explains how the "
                                   "options of paragraph %2 change what comes out, and which inputs it refuses with an "
                                   "error instead of guessing what the caller meant.</p>")
                        .arg(s + 1)
                        .arg(i + 1);
        // The chained arg() calls fill the lowest marker first: the id goes into both places of
        // %1, then the number into both places of %2. For the first section this gives the id
        // section-0-call, the link #section-0-call and the name call_1(). It works because the id
        // contains no marker of its own.
        body += QStringLiteral("<dl><dt id=\"%1-call\">call_%2()<a class=\"headerlink\" href=\"#%1-call\" "
                               "title=\"Permalink to this definition\">\u00b6</a></dt><dd>Calls the encoder of section "
                               "%2 and returns what it made.</dd></dl>")
                    .arg(id)
                    .arg(s + 1);
        body += QStringLiteral("</section>");
    }
    // The icon link holds an svg and no text, so it can't be recognised by a "¶" as the others
    // can. The image link wraps a picture whose data address is empty, with line breaks around it,
    // so it has neither text nor anything to show.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>json \u2014 JSON encoder and "
               "decoder</title></head><body><div class=\"body\" role=\"main\"><section id=\"module-json\">"
               "<h1>json \u2014 JSON encoder and decoder<a class=\"headerlink\" href=\"#module-json\" title=\"Link to "
               "this heading\">\u00b6</a></h1>"
               "<h3 id=\"icons\">Icon anchors<a href=\"#icons\" aria-hidden=\"true\"><svg width=\"16\" height=\"16\">"
               "<path d=\"M0 0h16v16z\"/></svg></a></h3>"
               "<p><a class=\"reference internal image-reference\" href=\"#img-2\">\n<img alt=\"\" "
               "src=\"data:,\">\n</a></p>"
               "%1</section></div></body></html>")
        .arg(body);
}

inline QString notAnArticle()
{
    // A title, two inputs and a button, with no paragraph at all: there is no running text that
    // could be taken for an article.
    return QStringLiteral("<!DOCTYPE html><html><head><title>Sign in</title></head><body>"
                          "<form><input name=user><input name=password type=password><button>Sign in</button></form>"
                          "</body></html>");
}

inline QString overview()
{
    // Eight teasers of the same shape, each in an article element of its own, so no single one
    // stands out as the page's text. The one number fills all three markers: the first teaser
    // links to /story-1.html and names story 1 in its heading and its summary.
    QString teasers;
    for (int i = 1; i <= 8; ++i)
        teasers += QStringLiteral("<article><h2><a href=\"/story-%1.html\">Story number %1 about the town</a></h2>"
                                  "<p>A short summary of story %1, with just enough words to look like a teaser for it.</p></article>")
                       .arg(i);
    // The teasers are joined on with plus signs, after their markers have been filled.
    return QStringLiteral("<!DOCTYPE html><html><head><title>Latest stories</title></head><body><h1>Latest</h1>")
        + teasers + QStringLiteral("</body></html>");
}

} // namespace ReaderFixtures
