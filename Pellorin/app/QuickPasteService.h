// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// How a quick paste is handled.
enum class QuickPasteMode { showCapture, saveImmediately };

QString rawValue(QuickPasteMode mode);
QuickPasteMode quickPasteModeFromRaw(const QString &raw);

struct QuickPasteResult {
    enum class Kind { savedImmediately, showQuickCapture, noURL };
    Kind kind = Kind::noURL;
    QUrl url;
    QString suggestedTitle;
};

// Reads a web address from the clipboard and decides, by the stored
// "quickPasteMode", whether it is captured at once or shown in the
// quick-capture window first.
class QuickPasteService : public QObject
{
    Q_OBJECT
public:
    explicit QuickPasteService(QObject *parent = nullptr);

    QuickPasteMode quickPasteMode() const { return m_mode; }
    QuickPasteResult handleQuickPaste();

signals:
    void quickPasteModeChanged(QuickPasteMode mode);

private:
    void readMode();

    QuickPasteMode m_mode = QuickPasteMode::showCapture;
};
