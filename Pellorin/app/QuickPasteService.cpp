// SPDX-License-Identifier: AGPL-3.0-or-later
#include "QuickPasteService.h"

#include "ClipboardUtilities.h"

#include "platform/core/Log.h"
#include "platform/core/WebURL.h"
#include "platform/core/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {
const QString modeKey = QStringLiteral("quickPasteMode");
}

QString rawValue(QuickPasteMode mode)
{
    return mode == QuickPasteMode::saveImmediately ? QStringLiteral("save_immediately")
                                                   : QStringLiteral("show_capture");
}

QuickPasteMode quickPasteModeFromRaw(const QString &raw)
{
    return raw == QLatin1String("save_immediately") ? QuickPasteMode::saveImmediately : QuickPasteMode::showCapture;
}

QuickPasteService::QuickPasteService(QObject *parent) : QObject(parent)
{
    readMode();
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        if (key == modeKey)
            readMode();
    });
}

void QuickPasteService::readMode()
{
    const QuickPasteMode mode = quickPasteModeFromRaw(Settings::shared().stringValue(modeKey));
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit quickPasteModeChanged(mode);
}

QuickPasteResult QuickPasteService::handleQuickPaste()
{
    readMode();
    QuickPasteResult result;
    if (const auto url = ClipboardUtilities::webURLFromPasteboard())
        result.url = *url;
    if (result.url.isEmpty()) {
        Log::warning(QStringLiteral("QuickPasteService.handleQuickPaste: No URL found in clipboard"));
        return result;
    }
    result.kind = m_mode == QuickPasteMode::saveImmediately ? QuickPasteResult::Kind::savedImmediately
                                                           : QuickPasteResult::Kind::showQuickCapture;
    return result;
}
