// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/CaptureScripts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CaptureScripts {

// Supplies the capture with JavaScript in two ways: scripts held here as raw string literals, and
// built script files read from disk. The C++ side keeps no state between calls; what the scripts
// remember lives in the page they run in. The hook has to run before the page creates its
// observers, because earlier ones are not recorded. The glue belongs after the serialisation
// library, since it hands its fetch to `window.singlefile` only if that already exists. File reads
// ask for the folder anew each time and report failure as an empty optional.
QString intersectionObserverHook()
{
    // `new` on the wrapper yields the native observer, because a constructor that returns an
    // object gives that object; sharing the native prototype keeps `instanceof` working and lets
    // the patched methods reach each instance. Each bookkeeping step has its own `try`, so a
    // failure there still lets the page's call through to the native method. `disconnect` empties
    // the target set but leaves the record, so an observer that observes again is still tracked.
    // The flag makes a second injection do nothing; otherwise it would wrap the wrapper and
    // replace the map.
    return QStringLiteral(R"JS((function () {
  try {
    if (window.__pelIOHookInstalled || !window.IntersectionObserver) return;
    const Native = window.IntersectionObserver;
    const proto = Native.prototype;
    const observers = new Map();
    window.__pelIOHookInstalled = true;
    window.__pelIOObservers = observers;
    const Wrapper = function IntersectionObserver(callback, options) {
      const observer = new Native(callback, options);
      try { observers.set(observer, { callback: callback, targets: new Set() }); } catch (e) {}
      return observer;
    };
    try {
      Wrapper.prototype = proto;
      const nativeText = Function.prototype.toString.call(Native);
      Object.defineProperty(Wrapper, "toString", { value: function () { return nativeText; }, configurable: true, writable: true });
    } catch (e) {}
    const observe = proto.observe, unobserve = proto.unobserve, disconnect = proto.disconnect;
    try {
      proto.observe = function (target) {
        try { const record = observers.get(this); if (record && target) record.targets.add(target); } catch (e) {}
        return observe.apply(this, arguments);
      };
      proto.unobserve = function (target) {
        try { const record = observers.get(this); if (record) record.targets.delete(target); } catch (e) {}
        return unobserve.apply(this, arguments);
      };
      proto.disconnect = function () {
        try { const record = observers.get(this); if (record) record.targets.clear(); } catch (e) {}
        return disconnect.apply(this, arguments);
      };
    } catch (e) {}
    window.IntersectionObserver = Wrapper;
  } catch (e) {}
})();)JS");
}

// The text is a function body, not a plain script: it ends in a top-level `return`, so it must be
// evaluated as one. Its `pel` constants stay local to that body, and later scripts reach only what
// is set on `window` or `globalThis`. `processPageWithCallback` answers through its callbacks:
// text content gets exactly one leading doctype, while byte content becomes one character per
// byte, joined in pieces of 65536 so that no single `apply` call receives too many arguments.
// Empty content counts as an error.
QString engineGlue()
{
    return QStringLiteral(R"JS(const pelHandlers = (window.webkit && window.webkit.messageHandlers) || {};
const pelNativeAvailable = !!pelHandlers.nativeFetch;
const pelPost = (name, body) => {
  try { const handler = window.webkit.messageHandlers[name]; if (handler) handler.postMessage(body); } catch (e) {}
};
const pelBase64Bytes = text => {
  const binary = atob(text || "");
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes.buffer;
};
const pelNativeFetch = async (url, options, reason) => {
  if (!pelNativeAvailable) throw new Error("native fetch unavailable");
  options = options || {};
  const headers = options.headers || {};
  const reply = await window.webkit.messageHandlers.nativeFetch.postMessage({
    url: url,
    referrer: options.referrer || location.href,
    accept: headers.accept || headers.Accept || "*/*",
    reason: reason || ""
  });
  if (!reply || reply.ok !== true) {
    const failure = new Error((reply && reply.error) || "native fetch failed");
    if (reply && typeof reply.unreachable === "string") failure.unreachable = reply.unreachable;
    throw failure;
  }
  const replyHeaders = reply.headers || {};
  return {
    status: reply.status,
    url: reply.url || url,
    headers: { get: name => { const value = replyHeaders[String(name).toLowerCase()]; return value === undefined ? null : value; } },
    arrayBuffer: async () => pelBase64Bytes(reply.base64)
  };
};
// Hosts that failed both ways in this capture, by name or by "name:port": a
// page with many resources on a dead host gets each of them at once.
const pelUnreachable = new Map();
const pelUnreachableKey = url => {
  try {
    const parsed = new URL(url, location.href);
    const name = parsed.hostname.toLowerCase().replace(/\.$/, "");
    if (pelUnreachable.has(name)) return name;
    const origin = name + ":" + (parsed.port || (parsed.protocol === "https:" ? "443" : "80"));
    return pelUnreachable.has(origin) ? origin : "";
  } catch (e) { return ""; }
};
// Once the page is saved as it stands, a resource still to come gets a
// moment to arrive from what the page has (its cache answers at once), then
// it is left out; nothing is asked of the network through the application.
let pelFinishing = false;
let pelFinished;
let pelFinishedNow = new Promise(resolve => { pelFinished = resolve; });
globalThis.pelFinishNow = () => { pelFinishing = true; pelFinished(); };
// A run told to finish only so that the next one can start on the same page
// has ended: the next one fetches as usual again.
globalThis.pelFetchAgain = () => {
  if (!pelFinishing) return;
  pelFinishing = false;
  pelFinishedNow = new Promise(resolve => { pelFinished = resolve; });
};
const pelCutShort = () => pelFinishedNow.then(() => new Promise((resolve, reject) =>
  setTimeout(() => reject(new Error("left out: the page is saved as it stands")), 1000)));
// The page's answer with its body read under the same bound: an answer
// whose headers came and whose body hangs ends too once the page is saved as
// it stands, or the run would wait on it for the whole network limit.
const pelBoundedBody = response => new Proxy(response, {
  get(target, name) {
    if (name === "arrayBuffer" || name === "text" || name === "blob" || name === "json")
      return () => Promise.race([target[name](), pelCutShort()]);
    const value = Reflect.get(target, name);
    return typeof value === "function" ? value.bind(target) : value;
  }
});
const pelFetch = async (url, options) => {
  options = options || {};
  const failedKey = pelUnreachable.size ? pelUnreachableKey(url) : "";
  if (failedKey) throw new Error(failedKey + " failed earlier in this capture");
  const pageOptions = {
    cache: options.cache || "force-cache",
    referrerPolicy: options.referrerPolicy || "strict-origin-when-cross-origin"
  };
  if (options.headers) pageOptions.headers = options.headers;
  if (options.referrer) pageOptions.referrer = options.referrer;
  let pageError;
  try {
    let response = await Promise.race([fetch(url, pageOptions), pelCutShort()]);
    if (response.status === 401 || response.status === 403 || response.status === 404) {
      try {
        // From the network: with "force-cache" the retry would be answered
        // by the refused response just stored under the same address.
        const retryOptions = Object.assign({}, pageOptions, { referrerPolicy: "no-referrer", cache: "no-store" });
        delete retryOptions.referrer;
        const retry = await Promise.race([fetch(url, retryOptions), pelCutShort()]);
        if (retry.status < 400) response = retry;
      } catch (e) {}
    }
    if (response.status < 400) return pelBoundedBody(response);
    pageError = "HTTP " + response.status;
  } catch (error) {
    pageError = (error && error.message) || (error !== undefined && error !== null ? String(error) : "") || "fetch failed";
  }
  if (pelFinishing) throw new Error(pageError);
  try {
    const response = await pelNativeFetch(url, options, pageError);
    pelPost("progressHandler", { source: "pelFetch", event: "fallback", url: url, status: response.status, pageError: pageError });
    return response;
  } catch (nativeError) {
    const nativeText = (nativeError && nativeError.message) || String(nativeError);
    if (nativeError && nativeError.unreachable) pelUnreachable.set(nativeError.unreachable, nativeText);
    pelPost("progressHandler", { source: "pelFetch", event: "failed", url: url, pageError: pageError, nativeError: nativeText });
    throw new Error(pageError + "; native: " + nativeText);
  }
};
if (window.singlefile && typeof window.singlefile.init === "function") {
  window.singlefile.init({ fetch: pelFetch, frameFetch: pelFetch });
}
window.singleFileReady = true;
window.processPageWithCallback = function (options, onSuccess, onError) {
  try {
    if (!window.singlefile || !window.singlefile.getPageData) { onError("SingleFile API not available"); return; }
    const copy = Object.assign({}, options);
    const requestId = copy.__requestId === undefined ? null : copy.__requestId;
    const callerProgress = copy.onprogress;
    let progressIndex = 0;
    copy.onprogress = event => {
      if (typeof callerProgress === "function") { try { callerProgress(event); } catch (e) {} }
      progressIndex++;
      try {
        window.webkit.messageHandlers.progressHandler.postMessage({
          source: "singlefile", requestId: requestId,
          progressType: event && event.type !== undefined ? String(event.type) : "unknown",
          progressIndex: progressIndex, timestamp: Date.now()
        });
      } catch (e) {}
    };
    // A frame the library cannot reach is saved empty; its address stays on
    // it, where the saved page keeps the addresses it does not load.
    try {
      document.querySelectorAll("iframe[src], frame[src]").forEach(frame => {
        const address = frame.src;
        if (/^https?:/i.test(address || "")) frame.setAttribute("data-pel-offline-src", address);
      });
    } catch (e) {}
    window.singlefile.getPageData(copy).then(pageData => {
      let content = pageData ? pageData.content : undefined;
      if (!pageData || content === undefined || content === null || content.length === 0) {
        onError("No content returned from SingleFile"); return;
      }
      if (typeof content === "string") {
        content = "<!DOCTYPE html>" + content.replace(/^<!DOCTYPE\s+html>/i, "");
      } else if (Array.isArray(content) || content instanceof Uint8Array) {
        let text = "";
        for (let i = 0; i < content.length; i += 65536) text += String.fromCharCode.apply(null, Array.from(content.slice(i, i + 65536)));
        content = text;
      } else {
        onError("Content returned in unexpected format: " + Object.prototype.toString.call(content).slice(8, -1)); return;
      }
      onSuccess({ title: pageData.title || "Untitled", content: content, stats: pageData.stats || null });
    }, error => {
      onError((error && error.message) || "Unknown error");
    });
  } catch (error) {
    onError((error && error.message) || "Exception in processPageWithCallback");
  }
};
return "SingleFile initialized successfully";)JS");
}

// Worked out on every call, so a changed environment counts from the next read. The returned
// folder may not exist; that shows only when `readResource` fails to open a file in it.
QString resourcesDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("PELLORIN_RESOURCES_DIR");
    // An unset variable and one set to nothing both read as empty and fall through. Any other
    // value is taken unchecked: a wrong path does not lead on to the folders below.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // Needs the application object to exist, as Qt takes the program's folder from it.
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
    // One file stands for the whole set: a "resources" folder without it is passed over, but one
    // that has it is used even if other scripts are missing there.
    if (QFileInfo(besideProgram + QStringLiteral("/single-file.js")).isFile())
        return besideProgram;
    // The macro must expand to a string literal, and its path is fixed when the program is built.
    return QStringLiteral(PELLORIN_PAGE_SCRIPTS_DIR);
}

// The whole file is read again on each call. A missing, unreadable or empty file gives the same
// empty result, so callers cannot tell these apart.
std::optional<QString> readResource(const QString &name, const QString &type)
{
    // "single-file" and "js" give "single-file.js" inside the folder; an absolute name would
    // bypass the folder, as `filePath` returns it unchanged.
    QFile file(QDir(resourcesDirectory()).filePath(name + QLatin1Char('.') + type));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // `readAll` has no failure result of its own and may return only part of the data, so the
    // error state is checked afterwards. An empty file counts as missing, or a script that does
    // nothing would pass for a loaded one.
    if (file.error() != QFileDevice::NoError || bytes.isEmpty())
        return std::nullopt;
    // Decoding does not fail: invalid UTF-8 turns into replacement characters, so a file in
    // another encoding still yields a string.
    return QString::fromUtf8(bytes);
}

} // namespace CaptureScripts
