// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// How a quick paste is handled.
enum class QuickPasteMode { showCapture, saveImmediately };

QString rawValue(QuickPasteMode mode);
// Exact raw values only.
std::optional<QuickPasteMode> quickPasteModeFromRawValue(const QString &raw);
// Any text that is not "save_immediately" shows the quick-capture window.
QuickPasteMode quickPasteModeFromRaw(const QString &raw);

struct QuickPasteResult {
    enum class Kind { savedImmediately, showQuickCapture, noURL };
    Kind kind = Kind::noURL;
    QUrl url;
    std::optional<QString> suggestedTitle;
};

// Reads a web address from the clipboard, cleans it and decides, by the
// stored "quickPasteMode", whether it is captured at once or shown in the
// quick-capture window first. It also answers the clipboard helpers'
// question for a saved item's title ("FindExistingItemTitle").
class QuickPasteService : public QObject
{
    Q_OBJECT
public:
    explicit QuickPasteService(QObject *parent = nullptr);

    QuickPasteMode quickPasteMode() const { return m_mode; }
    // Stores the mode as well.
    void setQuickPasteMode(QuickPasteMode mode);
    QuickPasteResult handleQuickPaste(const StoreContainerPtr &container);

signals:
    void quickPasteModeChanged(QuickPasteMode mode);

private:
    void startListeningForTitleRequests();
    void answerTitleRequest(const QVariantMap &userInfo);
    void readMode();
    void publish(QuickPasteMode mode);

    QuickPasteMode m_mode = QuickPasteMode::showCapture;
};
