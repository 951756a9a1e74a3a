// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AcceptCounter.h"
#include "TestHelpers.h"

#include <QString>
#include <QStringList>

// A saved page that tries every way out to a listener on loopback it knows
// of: frames (by address, by name and by a refresh inside a frame of its own
// folder), preconnects, name and page prefetches, preloads, style sheets,
// fonts, pictures, media, objects, a base address, and scripts that fetch,
// open sockets and beacons. Its scripts also leave a mark in the text, so a
// reader of what was made can tell whether they ran.
namespace HostilePage {

// The text the page shows when none of its scripts ran, and the marks each
// kind of script leaves when it does.
inline QString untouchedText() { return QStringLiteral("Sealed text"); }
inline QString scriptMark() { return QStringLiteral("ScriptElementRan"); }
inline QString handlerMark() { return QStringLiteral("HandlerAttributeRan"); }

inline QString html(const AcceptCounter &listener)
{
    const QString at = listener.url(QStringLiteral("/"));
    const QString named = listener.url(QStringLiteral("/"), QStringLiteral("localhost"));
    QString page = QStringLiteral(R"(<!DOCTYPE html><html><head><title>Hostile</title>
<link rel="preconnect" href="@AT@">
<link rel="preconnect" href="@NAMED@" crossorigin>
<link rel="dns-prefetch" href="@NAMED@">
<link rel="prefetch" href="@AT@prefetch">
<link rel="preload" as="image" href="@AT@preload.png">
<link rel="stylesheet" href="@AT@style.css">
<link rel="icon" href="@AT@favicon.ico">
<style>
@import url("@AT@import.css");
@font-face { font-family: Away; src: url("@AT@font.woff2"); }
body { background-image: url("@AT@background.png"); font-family: Away, sans-serif; }
</style>
</head><body>
<p id="text">@TEXT@</p>
<p id="handler">-</p>
<iframe src="@AT@frame.html"></iframe>
<iframe src="@NAMED@frame.html"></iframe>
<iframe src="refresh.html"></iframe>
<img src="@AT@picture.png" width="10" height="10">
<img srcset="@AT@wide.png 2x" width="10" height="10">
<picture><source srcset="@AT@source.png"><img width="10" height="10"></picture>
<video poster="@AT@poster.png" src="@AT@video.mp4"></video>
<audio src="@AT@audio.mp3" autoplay></audio>
<object data="@AT@object.html"></object>
<embed src="@AT@embed.html">
<svg width="10" height="10"><image href="@AT@svg.png" width="10" height="10"/></svg>
<img src="missing.png" onerror="document.getElementById('handler').textContent = '@HANDLER@'">
<script src="@AT@script.js"></script>
<script>
document.getElementById('text').textContent = '@SCRIPT@';
fetch('@AT@fetch').catch(() => {});
try { new WebSocket('ws://127.0.0.1:@PORT@/socket'); } catch (e) {}
try { navigator.sendBeacon('@AT@beacon', 'x'); } catch (e) {}
try { new EventSource('@AT@events'); } catch (e) {}
new Image().src = '@AT@made.png';
</script>
</body></html>)");
    page.replace(QStringLiteral("@AT@"), at)
        .replace(QStringLiteral("@NAMED@"), named)
        .replace(QStringLiteral("@PORT@"), QString::number(listener.port()))
        .replace(QStringLiteral("@TEXT@"), untouchedText())
        .replace(QStringLiteral("@SCRIPT@"), scriptMark())
        .replace(QStringLiteral("@HANDLER@"), handlerMark());
    return page;
}

// The page of its own folder that a frame of the hostile page shows: it
// sends its frame to the listener at once.
inline QString refreshFrame(const AcceptCounter &listener)
{
    return QStringLiteral("<html><head><meta http-equiv=\"refresh\" content=\"0;url=%1\"></head><body>frame</body></html>")
        .arg(listener.url(QStringLiteral("/refreshed")));
}

// Writes the page as `fileName` into `folder`, with its refreshing frame.
inline QString write(const QString &folder, const AcceptCounter &listener,
                     const QString &fileName = QStringLiteral("index.html"))
{
    writeTestFile(folder + QStringLiteral("/refresh.html"), refreshFrame(listener).toUtf8());
    const QString path = folder + QLatin1Char('/') + fileName;
    writeTestFile(path, html(listener).toUtf8());
    return path;
}

} // namespace HostilePage
