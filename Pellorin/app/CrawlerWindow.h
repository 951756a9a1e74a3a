// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class AppState;
class CrawlSessionController;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The crawler window ("crawler"): where a website crawl is set up and
// followed. It drives the crawl session controller: a scan, the review of the
// pages found, the download of the chosen ones, pause, resume, stop, retry
// and a reload of script-dependent pages in the browser.
class CrawlerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlerWindow(AppState &appState, CrawlSessionController *controller = nullptr, QWidget *parent = nullptr);

    void startScan();

private:
    void refreshPhase();
    void refreshPages();
    void refreshStatus();
    void onPageToggled(QListWidgetItem *item);

    AppState &m_appState;
    CrawlSessionController &m_controller;
    QLineEdit *m_startURL;
    QSpinBox *m_depth;
    QSpinBox *m_maxPages;
    QComboBox *m_engine;
    QLineEdit *m_folderName;
    QPushButton *m_scan;
    QListWidget *m_pages;
    QPushButton *m_selectAll;
    QPushButton *m_download;
    QPushButton *m_pause;
    QPushButton *m_resume;
    QPushButton *m_stop;
    QPushButton *m_retry;
    QPushButton *m_reload;
    QPushButton *m_reset;
    QLabel *m_phase;
    QProgressBar *m_progress;
    bool m_filling = false;
};
