// SPDX-License-Identifier: AGPL-3.0-or-later
#include "QuickPasteService.h"

#include "ClipboardUtilities.h"

#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

namespace {
const QString modeKey = QStringLiteral("quickPasteMode");
}

// These strings are what the settings store, and both parsers below compare against them. If one
// changes, the parsers must change with it, or a stored "save_immediately" would be read as
// showCapture.
QString rawValue(QuickPasteMode mode)
{
    return mode == QuickPasteMode::saveImmediately ? QStringLiteral("save_immediately")
                                                   : QStringLiteral("show_capture");
}

// Unlike quickPasteModeFromRaw, this lets a caller tell unknown text from a real choice:
// "Save_Immediately" gives nothing here but showCapture there, since the comparison is
// case-sensitive.
std::optional<QuickPasteMode> quickPasteModeFromRawValue(const QString &raw)
{
    if (raw == QLatin1String("save_immediately"))
        return QuickPasteMode::saveImmediately;
    if (raw == QLatin1String("show_capture"))
        return QuickPasteMode::showCapture;
    return std::nullopt;
}

QuickPasteMode quickPasteModeFromRaw(const QString &raw)
{
    return raw == QLatin1String("save_immediately") ? QuickPasteMode::saveImmediately : QuickPasteMode::showCapture;
}

QuickPasteService::QuickPasteService(QObject *parent) : QObject(parent)
{
    // The default is registered before the first read, so a missing setting reads as
    // "show_capture". The mode is then assigned directly, without a signal, as nobody can be
    // connected to this object yet.
    Settings::shared().registerDefaults({{modeKey, QStringLiteral("show_capture")}});
    m_mode = quickPasteModeFromRaw(Settings::shared().stringValue(modeKey));
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        if (key == modeKey)
            readMode();
    });
    startListeningForTitleRequests();
}

void QuickPasteService::readMode()
{
    publish(quickPasteModeFromRaw(Settings::shared().stringValue(modeKey)));
}

void QuickPasteService::publish(QuickPasteMode mode)
{
    // Repeated reads of an unchanged setting end here, so listeners hear only of real changes.
    if (mode == m_mode)
        return;
    // The field is set before the signal goes out, so a slot that calls quickPasteMode() sees the
    // new mode.
    m_mode = mode;
    emit quickPasteModeChanged(mode);
}

void QuickPasteService::setQuickPasteMode(QuickPasteMode mode)
{
    // Publishing comes before storing. When the write below reports a change, readMode finds the
    // mode already in place and no second signal is sent.
    publish(mode);
    // The stored text is compared, not the mode. If the setting holds unknown text, it already
    // counts as showCapture, yet choosing showCapture still replaces it with "show_capture".
    if (Settings::shared().stringValue(modeKey) != rawValue(mode))
        Settings::shared().setValue(modeKey, rawValue(mode));
}

void QuickPasteService::startListeningForTitleRequests()
{
    // Answered inside the post, on the asker's thread: the asker reads the
    // answer as soon as its post returns and waits for nothing.
    NotificationCenter::shared().observe(QStringLiteral("FindExistingItemTitle"), this,
                                         [this](const QVariantMap &info) { answerTitleRequest(info); });
}

void QuickPasteService::answerTitleRequest(const QVariantMap &userInfo)
{
    const QVariant urlValue = userInfo.value(QStringLiteral("url"));
    const QVariant containerValue = userInfo.value(QStringLiteral("modelContainer"));
    // The types must match exactly, with no conversion: a QUrl under "url" is ignored just like a
    // missing entry, and no answer is posted.
    if (urlValue.metaType() != QMetaType::fromType<QString>()
        || containerValue.metaType() != QMetaType::fromType<StoreContainerPtr>())
        return;
    const QString url = urlValue.toString();
    const StoreContainerPtr container = containerValue.value<StoreContainerPtr>();
    if (!container)
        return;
    // The address goes back with the answer, so the asker can tell which question it belongs to.
    QVariantMap answer{{QStringLiteral("url"), url}};
    // Only an item whose stored address equals the text character for character is found.
    auto items = container->mainContext().fetch(FetchDescriptor<Item>{Item::Key::url == url});
    if (!items) {
        Log::error(QStringLiteral("QuickPasteService: Error searching for existing item: ") + items.error().message());
    } else if (!items->empty()) {
        // With several matches the first one fetched gives the title; the fetch asks for no
        // particular order.
        answer.insert(QStringLiteral("title"), items->front()->title());
    }
    // An answer is posted even when the fetch failed or found nothing. The absence of "title" is
    // what says so.
    NotificationCenter::shared().post(QStringLiteral("ExistingItemTitleResponse"), answer);
}

QuickPasteResult QuickPasteService::handleQuickPaste(const StoreContainerPtr &container)
{
    // Read afresh: a change made in the settings counts at the very next paste.
    readMode();
    // The result starts as noURL with an empty address, which is what the caller gets when the
    // clipboard holds no web address.
    QuickPasteResult result;
    const std::optional<QUrl> url = ClipboardUtilities::webURLFromPasteboard();
    if (!url) {
        Log::warning(QStringLiteral("QuickPasteService.handleQuickPaste: No URL found in clipboard"));
        return result;
    }
    result.url = ClipboardUtilities::stripTrackingParameters(*url);
    // Nothing is saved here: the result only tells the caller to capture `url` at once. The title
    // lookup is skipped, so suggestedTitle stays unset.
    if (m_mode == QuickPasteMode::saveImmediately) {
        result.kind = QuickPasteResult::Kind::savedImmediately;
        return result;
    }
    result.kind = QuickPasteResult::Kind::showQuickCapture;
    result.suggestedTitle = ClipboardUtilities::suggestedTitle(result.url, container);
    return result;
}
