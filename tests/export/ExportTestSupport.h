// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/DestinationChooser.h"
#include "Pellorin/export/ExportEnvironment.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/desktop/UserNotifier.h"
#include "platform/objectstore/ModelContainer.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QVariant>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

// A temporary library with a real store file and its own folder layout, and
// an export environment pointing at it.
struct ExportLibrary {
    ExportLibrary();

    // A stored item with an empty folder in Archiv/Inbox.
    std::shared_ptr<Item> addItem(const QString &title, const QString &url);
    QString folderOf(const Item &item);

    TempFolder folder;
    QString root;
    std::shared_ptr<ModelContainer> container;
    FileStructureManager layout;
    std::shared_ptr<ExportEnvironment> environment = std::make_shared<ExportEnvironment>();

private:
    int m_items = 0;
};

// A save panel that answers as told and records what it was asked.
class FixedDestination : public DestinationChooser
{
public:
    explicit FixedDestination(std::optional<QString> answer) : answer(std::move(answer)) {}
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) override
    {
        requests.append(request);
        // A copy: the task's promise moves from a named value it is given.
        co_return std::optional<QString>(answer);
    }
    std::optional<QString> answer;
    QList<SavePanelRequest> requests;
};

// A notifier that records what it is asked to show, succeeding or failing as told.
class RecordingNotifier : public UserNotifier
{
public:
    RecordingNotifier() : UserNotifier(QDBusConnection(QStringLiteral("not connected"))) {}
    QCoro::Task<Expected<quint32, QString>> notify(QString title, QString body) override
    {
        shown.append({title, body});
        if (failure)
            co_return unexpected(*failure);
        co_return quint32(shown.size());
    }
    QList<QPair<QString, QString>> shown;
    std::optional<QString> failure;
};

// A self-extracting compressed page holding `page` as its index.html.
QString compressedLoaderPage(const QString &page);

// What the PDF tools see in a PDF file.
struct PdfFacts {
    bool passesCheck = false; // qpdf --check
    QString text;             // pdftotext
    int images = 0;           // pdfimages -list, masks left out
    QList<QSize> imageSizes;
    QList<QSizeF> pageSizes;  // each page's media box, in points
};
PdfFacts inspectPdf(const QByteArray &pdf);

// A property list (any form) read back by the independent plistutil into
// maps, lists, texts, numbers and bytes; nothing when it does not read.
std::optional<QVariant> readPlist(const QByteArray &plist);

// The hidden render pages left in `folder`.
QStringList renderLeftovers(const QString &folder);

// Runs a task to its end in the event loop; fails the test when it takes longer than `timeoutMs`.
template<typename T>
T runTask(QCoro::Task<T> task, int timeoutMs = 30000)
{
    std::optional<T> result;
    [](QCoro::Task<T> task, std::optional<T> &result) -> QCoro::Task<> {
        T value = co_await std::move(task);
        result.emplace(std::move(value));
    }(std::move(task), result);
    const bool finished = waitUntil([&] { return result.has_value(); }, timeoutMs);
    if (!finished) {
        ADD_FAILURE() << "the task did not finish";
        std::abort();
    }
    return std::move(*result);
}
