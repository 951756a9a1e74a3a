// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/SavedPagePreview.h"

#include "Pellorin/viewer/HeadPatches.h"
#include "platform/core/Fnv1a.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace SavedPagePreview {

namespace {

// Brings different spellings of a folder to one form before it is hashed: "/a/b/../c" and "/a/c"
// give the same signature. The cleaning is textual, so symbolic links are not resolved.
QString standardizedPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString folderOf(const QString &file)
{
    return QFileInfo(standardizedPath(file)).path();
}

// Whole elements go first, so the second pattern meets only opening tags that have no closing tag.
// In the other order "<script>a()</script>" would lose its opening tag and leave "a()" as text in
// the page.
QString withoutScripts(QString html)
{
    static const QRegularExpression wholeElement(QStringLiteral("<script\\b[^>]*>[\\s\\S]*?</script\\s*>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression openingTag(QStringLiteral("<script\\b[^>]*>"),
                                               QRegularExpression::CaseInsensitiveOption);
    html.replace(wholeElement, QString());
    html.replace(openingTag, QString());
    return insertScriptBlockingCSP(html);
}

// The preview is shown at its item address, in its own folder: the base names
// the preview itself, relative, so that a base element of the page cannot
// send its relative addresses elsewhere.
QString baseElement(const QString &previewFile)
{
    // Percent encoding keeps a "#" or "?" in the file name part of the path instead of starting a
    // fragment or query. The usual name gives "./.preview_temp.html".
    QString href = QStringLiteral("./")
        + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(previewFile).fileName()));
    href.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    href.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QStringLiteral("<base href=\"") + href + QStringLiteral("\">");
}

} // namespace

// Writer and cache check both call this with the folder of the preview file. A change to its
// format therefore makes existing previews fail the check, and they are built anew.
QByteArray previewSignature(bool scriptsEnabled, const QString &folder)
{
    return QByteArrayLiteral("<!--pel-preview:v3:scripts=") + (scriptsEnabled ? "on" : "off") + ":dir="
        + fnv1a32Hex(standardizedPath(folder)).toLatin1() + "-->\n";
}

bool isPreviewCacheValid(const QString &previewFile, const QString &pageFile, bool scriptsEnabled)
{
    const QFileInfo preview(previewFile);
    const QFileInfo page(pageFile);
    if (!preview.exists() || !page.exists())
        return false;
    const QDateTime previewTime = preview.lastModified();
    const QDateTime pageTime = page.lastModified();
    // Equal times count as out of date, since the page may have been written again within the same
    // clock step.
    if (!previewTime.isValid() || !pageTime.isValid() || previewTime <= pageTime)
        return false;
    QFile file(previewFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The fixed text takes at most 39 bytes (with "off"), which leaves 25 for the folder hash. A
    // signature longer than 64 bytes could never match, and each preview would be rebuilt.
    const QByteArray head = file.read(64);
    return head.startsWith(previewSignature(scriptsEnabled, folderOf(previewFile)));
}

QString buildPreviewHTML(const QString &pageText, const QString &itemFolder, bool hasScripts,
                         const QString &previewFile, bool scriptsEnabled)
{
    Q_UNUSED(itemFolder);
    // Asset references stay relative: they resolve in the preview's folder,
    // which is the item's.
    QString html = applyNotranslatePatch(pageText);
    // The page's own policies go before withoutScripts() adds the blocking one, which must stay in
    // the result.
    html = removeContentSecurityPolicyMetas(html);
    if (hasScripts && !scriptsEnabled)
        html = withoutScripts(html);
    // Browsers honour the first base element that has an address, so ours is placed ahead of the
    // head's content. Without a head start tag neither element is added.
    if (const qsizetype at = headStartTagEnd(html); at >= 0)
        html.insert(at, QStringLiteral("<meta charset=\"utf-8\">") + baseElement(previewFile));
    // The signature must be the very first text, because isPreviewCacheValid() compares from the
    // first byte.
    return QString::fromLatin1(previewSignature(scriptsEnabled, folderOf(previewFile))) + html;
}

} // namespace SavedPagePreview
