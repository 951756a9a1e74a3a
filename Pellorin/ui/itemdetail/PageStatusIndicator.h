// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlPageAdder.h"
#include "Pellorin/crawler/CrawlPageRecord.h"
#include "Pellorin/library/model/SnapshotType.h"
#include "Pellorin/ui/itemdetail/ItemDetailServices.h"

#include <QFrame>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class Item;
class ItemDetailViewModel;
class ModelContext;
class QMenu;
class QProgressBar;
class QToolButton;
class ReaderNavigationState;

// What the detail pane shows: the saved copy, or a web page that the library
// does or does not hold already.
struct DisplayedPageStatus {
    enum class Kind { onlineNotArchived, onlineArchived, archivedSnapshot };
    Kind kind = Kind::archivedSnapshot;
    QUrl url;
    QString existingTitle;
    friend bool operator==(const DisplayedPageStatus &, const DisplayedPageStatus &) = default;
};

// The icon at the start of the header's status cluster: which page the pane
// shows, a menu that saves a live page or adds it to the item's crawl, and for
// a crawl page how it was saved, with a way to capture a static one again in
// the browser.
class PageStatusIndicator : public QWidget
{
    Q_OBJECT
public:
    PageStatusIndicator(std::shared_ptr<Item> item, ItemDetailViewModel *model, ReaderNavigationState *navState,
                        ItemDetailServices services, QWidget *parent = nullptr);
    ~PageStatusIndicator() override;

    void setItem(std::shared_ptr<Item> item);

    // The addresses tried for a page already in the library, in order, each once.
    static std::vector<QUrl> archivedTitleCandidates(const QUrl &url);
    // The title of the first library item holding one of the candidates.
    static std::optional<QString> archivedTitle(const QUrl &url, ModelContext &context);
    static bool isWebURL(const QUrl &url);

    std::optional<QUrl> currentPageURL() const;
    bool isStaticCrawlSnapshot() const;
    const DisplayedPageStatus &status() const { return m_status; }
    const std::optional<CrawlPageAdder::Context> &crawlContext() const { return m_crawlContext; }
    const std::optional<CrawlPageRecord> &crawlRecord() const { return m_crawlRecord; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }

    // Runs the refresh once more; the task ends when it has.
    QCoro::Task<> refreshStatus();
    void savePage(const QUrl &url);
    void addToCrawl(const QUrl &url, const CrawlPageAdder::Context &context);
    void recaptureWithBrowser();
    void returnToSavedCopy();

    QToolButton *button() const { return m_button; }
    QProgressBar *spinner() const { return m_spinner; }
    QMenu *menu() const { return m_menu; }
    QFrame *crawlInfoPopover() const { return m_popover; }
    QMessageBox *errorAlert() const { return m_alert; }
    void setShowingCrawlInfo(bool showing);

signals:
    // A refresh that was not overtaken by another has ended.
    void statusRefreshed();

private:
    struct StatusKey {
        std::optional<QUrl> url;
        QString itemUUID;
        friend bool operator==(const StatusKey &, const StatusKey &) = default;
    };
    StatusKey currentKey() const;
    void keyMayHaveChanged();
    QCoro::Task<> runRefresh(quint64 generation);
    void updateDisplay();
    void fillMenu();
    void showError(const QString &message);
    bool itemIsLive() const;

    std::shared_ptr<Item> m_item;
    QPointer<ItemDetailViewModel> m_model;
    QPointer<ReaderNavigationState> m_navState;
    ItemDetailServices m_services;
    DisplayedPageStatus m_status;
    std::optional<CrawlPageAdder::Context> m_crawlContext;
    std::optional<CrawlPageRecord> m_crawlRecord;
    std::optional<QString> m_errorMessage;
    std::optional<StatusKey> m_key;
    quint64 m_generation = 0;
    QToolButton *m_button;
    QProgressBar *m_spinner;
    QMenu *m_menu;
    QPointer<QFrame> m_popover;
    QPointer<QMessageBox> m_alert;
};
