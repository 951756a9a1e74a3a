// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlPhase.h"
#include "Pellorin/crawler/CrawlSessionController.h"

#include <QAbstractListModel>
#include <QWidget>

#include <optional>

class CrawlCapsuleProgressBar;
class QLabel;
class StartAddressRow;
class QListView;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

// The pages of a crawl with their live state, for the progress view's list.
class CrawlPageListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setPages(const QStringList &urls, const CrawlPageStatuses &statuses);
    // Turns the spinners of loading pages a step.
    void advanceSpinner();
    int rowOf(const QString &url) const { return int(m_urls.indexOf(url)); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_urls.size()); }
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList m_urls;
    CrawlPageStatuses m_statuses;
    int m_spinnerStep = 0;
};

// A crawl from its scan to its outcome: what the controller is doing, how
// far it got, each listed page's state, the failed pages, the pages that may
// need the browser, and the controls the phase allows.
class CrawlProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlProgressView(CrawlSessionController &controller, QWidget *parent = nullptr);

    static QString phaseTitle(CrawlPhase::Case phase);
    // "42 %": the nearest whole percent, halves away from zero.
    static QString percentText(double fraction);
    // "12/40": never more done than the total.
    static QString countText(qint64 processed, qint64 total);
    static bool showsBrowserEngineHint(const CrawlSessionController &controller);
    QListView *pageList() const { return m_list; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void refreshPages();
    void followCurrentPage();
    bool rowIsVisible(int row) const;

    CrawlSessionController &m_controller;
    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_message;
    StartAddressRow *m_startURL;
    QWidget *m_progressRow;
    CrawlCapsuleProgressBar *m_bar;
    QLabel *m_percent;
    QLabel *m_count;
    QList<QLabel *> m_tiles;
    QListView *m_list;
    CrawlPageListModel *m_model;
    QWidget *m_failedSection;
    QToolButton *m_failedToggle;
    QListWidget *m_failedList;
    QWidget *m_unlinkedSection;
    QToolButton *m_unlinkedToggle;
    QListWidget *m_unlinkedList;
    QWidget *m_savedAsLoadedSection;
    QToolButton *m_savedAsLoadedToggle;
    QListWidget *m_savedAsLoadedList;
    QWidget *m_hint;
    QLabel *m_hintText;
    QToolButton *m_hintToggle;
    QListWidget *m_hintList;
    QWidget *m_spacer;
    QPushButton *m_stopAndReview;
    QPushButton *m_stop;
    QPushButton *m_pause;
    QPushButton *m_resume;
    QPushButton *m_newCrawl;
    QPushButton *m_retry;
    QPushButton *m_cancelReload;
    QLabel *m_linking;
    QTimer *m_spinner;
    QString m_lastCurrentURL;
    qsizetype m_lastDiscoveredCount = 0;
};
