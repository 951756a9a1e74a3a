// SPDX-License-Identifier: AGPL-3.0-or-later
// Readies a saved page for article extraction. Custom image wrappers become
// plain images, and content images stand in figures of their own: the
// extractor prunes blocks that hold images but little text as boilerplate,
// and a figure is what it keeps.
(function () {
  "use strict";

  function declaredSide(img, attribute) {
    const value = parseInt(img.getAttribute(attribute) || "", 10);
    return Number.isFinite(value) && value > 0 ? value : 0;
  }

  // Images never load in the extraction page, so their declared sizes are
  // all there is; an image without one counts as content.
  function isTooSmall(img, minSide) {
    const width = img.naturalWidth || declaredSide(img, "width");
    const height = img.naturalHeight || declaredSide(img, "height");
    return (width > 0 && width < minSide) || (height > 0 && height < minSide);
  }

  function resolveCustomImages(doc) {
    for (const wrapper of Array.from(doc.querySelectorAll("a-img"))) {
      const inner = wrapper.querySelector("img");
      if (inner) {
        wrapper.replaceWith(inner);
        continue;
      }
      const src = wrapper.getAttribute("src") || wrapper.getAttribute("data-src") || "";
      if (!src) continue;
      const img = doc.createElement("img");
      img.setAttribute("src", src);
      for (const name of ["alt", "width", "height", "srcset", "title"]) {
        if (wrapper.hasAttribute(name)) img.setAttribute(name, wrapper.getAttribute(name));
      }
      wrapper.replaceWith(img);
    }
  }

  function wrapContentImages(doc, minSide) {
    let wrapped = 0;
    if (!doc.body) return wrapped;
    for (const img of Array.from(doc.body.querySelectorAll("img"))) {
      if (img.closest("figure, nav, header, footer, aside, button, form")) continue;
      const src = img.getAttribute("src") || "";
      // "data:," marks an image whose fetch failed when the page was saved.
      if (!src || src.startsWith("data:,")) continue;
      if (isTooSmall(img, minSide)) continue;
      // A link or picture around the image stays with it.
      let node = img;
      while (node.parentElement && (node.parentElement.tagName === "A" || node.parentElement.tagName === "PICTURE")
             && node.parentElement.children.length === 1) {
        node = node.parentElement;
      }
      const figure = doc.createElement("figure");
      node.replaceWith(figure);
      figure.appendChild(node);
      wrapped += 1;
    }
    return wrapped;
  }

  // A permalink points at its own heading or definition: "¶" or "§" after
  // it anywhere, "#" or an icon without words inside a heading. On the page
  // it shows on hover; in the reader it would follow every heading as a
  // stray mark.
  function isPermalinkMark(link) {
    const href = link.getAttribute("href") || "";
    if (!href.startsWith("#")) return false;
    const text = (link.textContent || "").trim();
    if (/^[¶§⁋🔗]$/u.test(text)) return true;
    return (text === "" || text === "#") && link.closest("h1, h2, h3, h4, h5, h6") !== null;
  }

  function removePermalinks(doc) {
    let removed = 0;
    for (const link of Array.from(doc.querySelectorAll('a[href^="#"]'))) {
      if (!isPermalinkMark(link)) continue;
      link.remove();
      removed += 1;
    }
    return removed;
  }

  window.__pelReaderPrepare = function (opts) {
    const minSide = opts && Number.isFinite(opts.minContentImageSide) ? opts.minContentImageSide : 60;
    removePermalinks(document);
    resolveCustomImages(document);
    return { figures: wrapContentImages(document, minSide) };
  };
})();
