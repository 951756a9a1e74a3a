// SPDX-License-Identifier: AGPL-3.0-or-later
// The reader's extraction entry: `window.__pelReaderExtract(optionsJSON)`
// resolves to the JSON text of the page's article. An overview page (a list
// of teasers) is reported as such instead of being cut down to one teaser;
// a page without an article reports "no-article".
(function () {
  "use strict";

  // Less text than this is a fragment (a login box, an error page), not an article.
  const minimumArticleCharacters = 140;

  function parseOptions(text) {
    try {
      const value = typeof text === "string" ? JSON.parse(text) : text;
      return value && typeof value === "object" ? value : {};
    } catch (error) {
      return {};
    }
  }

  function squeezed(text) {
    return (text || "").replace(/\s+/g, " ").trim();
  }

  function linkTextLength(element) {
    let length = 0;
    for (const link of element.querySelectorAll("a")) length += squeezed(link.textContent).length;
    return length;
  }

  function pointsElsewhere(link) {
    const href = link ? (link.getAttribute("href") || "") : "";
    return href !== "" && !href.startsWith("#") && !href.toLowerCase().startsWith("javascript:");
  }

  // Prose: paragraphs long enough to be read, most of whose text is not links.
  function proseParagraphs(body) {
    let count = 0;
    for (const paragraph of body.querySelectorAll("p")) {
      const text = squeezed(paragraph.textContent);
      if (text.length >= 200 && linkTextLength(paragraph) / text.length < 0.3) count += 1;
    }
    return count;
  }

  // An overview lists other pages: most of its headings are links away and it
  // has less prose than teasers, or it is mostly link text with hardly any prose.
  function looksLikeIndexPage(doc) {
    const body = doc.body;
    if (!body) return false;
    const text = squeezed(body.textContent);
    if (!text) return false;
    const prose = proseParagraphs(body);
    const headings = Array.from(body.querySelectorAll("h1, h2, h3, h4"));
    const linkedHeadings = headings.filter(heading => pointsElsewhere(heading.querySelector("a[href]") || heading.closest("a[href]")));
    if (linkedHeadings.length >= 5 && linkedHeadings.length >= headings.length * 0.6 && prose < linkedHeadings.length) return true;
    const links = Array.from(body.querySelectorAll("a[href]")).filter(pointsElsewhere).length;
    return links >= 15 && linkTextLength(body) / text.length > 0.6 && prose < 3;
  }

  function metaContent(doc, selectors) {
    for (const selector of selectors) {
      const element = doc.querySelector(selector);
      const value = element && squeezed(element.getAttribute("content"));
      if (value) return value;
    }
    return null;
  }

  // The article's images, read from its markup: parsing megabytes again
  // only to count them would cost more than the rest of the answer.
  function contentImageSources(html) {
    const sources = [];
    const tags = html.match(/<img\b[^>]*>/gi) || [];
    for (const tag of tags) {
      const src = /\ssrc\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+))/i.exec(tag);
      sources.push(src ? (src[1] ?? src[2] ?? src[3] ?? "") : "");
    }
    return sources;
  }

  function leadImage(doc, sources, stats) {
    const fromMeta = metaContent(doc, ['meta[property="og:image"]', 'meta[name="twitter:image"]', 'meta[property="twitter:image"]']);
    if (fromMeta) {
      stats.leadSource = "meta";
      return fromMeta;
    }
    for (const src of sources) {
      if (src && !src.startsWith("data:,")) {
        stats.leadSource = "content";
        return src.replace(/&amp;/g, "&");
      }
    }
    return null;
  }

  window.__pelReaderExtract = async function (optionsText) {
    const started = performance.now();
    const opts = parseOptions(optionsText);
    const stats = { imgIn: document.images.length, imgOut: 0, ms: 0, leadSource: "none", baseURI: String(document.baseURI) };
    const finish = result => {
      stats.ms = performance.now() - started;
      result.stats = stats;
      return JSON.stringify(result);
    };

    if (typeof window.__pelReaderPrepare === "function") window.__pelReaderPrepare(opts);

    if (opts.detectIndexPage !== false && looksLikeIndexPage(document)) {
      return finish({ ok: true, isIndexPage: true, title: squeezed(document.title), content: "", textContent: "", length: 0, excerpt: "" });
    }
    if (typeof Readability !== "function") return finish({ ok: false, error: "Readability is not loaded" });

    const reader = new Readability(document.cloneNode(true), {
      charThreshold: opts.charThreshold,
      nbTopCandidates: opts.nbTopCandidates,
      linkDensityModifier: opts.linkDensityModifier,
    });
    const article = reader.parse();
    if (!article || !article.content || squeezed(article.textContent).length < minimumArticleCharacters) {
      return finish({ ok: false, error: "no-article" });
    }

    const sources = contentImageSources(article.content);
    stats.imgOut = sources.length;
    return finish({
      ok: true,
      title: article.title || squeezed(document.title),
      byline: article.byline || null,
      content: article.content,
      textContent: article.textContent || "",
      length: article.length || 0,
      excerpt: article.excerpt || "",
      siteName: article.siteName || null,
      lang: article.lang || document.documentElement.getAttribute("lang") || null,
      dir: article.dir || null,
      publishedTime: article.publishedTime || null,
      leadImageSrc: leadImage(document, sources, stats),
      isIndexPage: false,
    });
  };
})();
