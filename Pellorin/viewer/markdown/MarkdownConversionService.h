// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/ImageExtractor.h"
#include "platform/core/Expected.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <set>

class OffscreenPage;

struct MarkdownConversionError {
    enum Kind { scriptMissing, noSavedContent, renderingFailed };
    Kind kind = renderingFailed;
    QString detail; // for renderingFailed

    QString message() const;
};

// HTML to Markdown with the Turndown library, in an off-screen page of the
// headless browser. The page is the text with every script removed; it may
// load nothing, and Turndown runs in an isolated world of its own. Each
// conversion has its own page, so several may run at once. Main thread only.
class MarkdownConversionService : public QObject
{
    Q_OBJECT
public:
    static MarkdownConversionService &shared();
    static QString conversionWorld() { return QStringLiteral("pellorin-markdown"); }

    explicit MarkdownConversionService(QObject *parent = nullptr);
    ~MarkdownConversionService() override;

    // `baseURL` is accepted for the callers' sake; relative references are
    // left as written, since the page is never allowed to resolve them.
    QCoro::Task<Expected<QString, MarkdownConversionError>> runTurndownConversion(QString html, QUrl baseURL);

    // Conversions running now (each holds one off-screen page).
    int activeConversions() const { return static_cast<int>(m_active.size()); }

    // Drives Turndown: atx headings, fenced code, no script/style/noscript,
    // data: images dropped; converts the body's inner HTML.
    static QString conversionScript();

private:
    std::set<OffscreenPage *> m_active;
};

// Where each step of markdownFromSavedHTML went, in milliseconds.
struct MarkdownTimings {
    qint64 extractionMs = -1;
    qint64 imagesMs = -1;
    qint64 turndownMs = -1;
};

struct SavedPageMarkdown {
    QString markdown;
    QList<ImageExtractor::DownloadedImage> images; // for snapshot_files/
};

// A saved page as Markdown: its article when one can be extracted (with the
// title as a heading), else the whole page; inline images become files of
// "snapshot_files" referred to as "./snapshot_files/<name>". Fails only when
// the conversion itself fails.
QCoro::Task<Expected<SavedPageMarkdown, MarkdownConversionError>> markdownFromSavedHTML(
    QString html, QUrl baseURL, MarkdownConversionService *service = nullptr, MarkdownTimings *timings = nullptr);
