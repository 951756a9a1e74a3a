// SPDX-License-Identifier: AGPL-3.0-or-later
// The toolbar button hands the page's address to the Pellorin application
// through its native-messaging host, and shows the answer as a badge.

const api = globalThis.browser ?? globalThis.chrome;
const hostName = "org.vell.pellorin";

// Sends one "archive" request; resolves with the host's reply, or with a
// failure of our own when the host cannot be reached at all.
async function archive(url, mode = "quickcapture") {
  try {
    const reply = await api.runtime.sendNativeMessage(hostName, { action: "archive", url, mode });
    if (reply && typeof reply.ok === "boolean")
      return reply;
    return { ok: false, error: "unsupported reply" };
  } catch (error) {
    return { ok: false, error: String(error && error.message ? error.message : error) };
  }
}

async function showReply(tabId, reply) {
  const text = reply.ok ? "✓" : "!";
  const colour = reply.ok ? "#2e7d32" : "#c62828";
  const title = reply.ok ? "Sent to Pellorin" : "Pellorin: " + reply.error;
  await api.action.setBadgeBackgroundColor({ tabId, color: colour });
  await api.action.setBadgeText({ tabId, text });
  await api.action.setTitle({ tabId, title });
}

api.action.onClicked.addListener(async (tab) => {
  if (!tab || !tab.url) {
    await showReply(tab && tab.id, { ok: false, error: "this page has no address" });
    return;
  }
  const reply = await archive(tab.url);
  await showReply(tab.id, reply);
});

// Reachable from the worker's console (and from tests, which have no toolbar to click).
globalThis.archive = archive;
