// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

class AppState;
class QTimer;
namespace PageTitleFetch {
class Cancellation;
}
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
class QStackedWidget;

// The crawler window ("crawler"): where a website crawl is set up and
// followed. It drives the crawl session controller: a scan, the review of the
// pages found, the download of the chosen ones, pause, resume, stop, retry
// and a reload of script-dependent pages in the browser.
class CrawlerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlerWindow(AppState &appState, CrawlSessionController *controller = nullptr, QWidget *parent = nullptr);

    // Starts a scan from the form; nothing when the address names no host.
    void startScan();
    bool canStartCrawl() const;
    // The folder name is the form's own until the user types one.
    bool folderNameEdited() const { return m_folderNameEdited; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // While the form shows, the window fits its header and the form (as far
    // as the screen allows) and keeps that height; otherwise the user sizes it.
    void fitToForm();
    void onURLChanged();
    void refreshEngine();
    void refreshScopeCaption();
    void loadDestinations();
    void onFolderNameChanged(const QString &name);
    void autoFillFolderName();
    void setAutomaticFolderName(const QString &name);
    void clearTransientInput();
    void refreshPhase();
    void refreshPages();
    void refreshStatus();
    void onPageToggled(QListWidgetItem *item);

    AppState &m_appState;
    CrawlSessionController &m_controller;
    QWidget *m_header;
    QWidget *m_grip;
    QPushButton *m_cancel;
    QPushButton *m_back;
    QPushButton *m_close;
    QPushButton *m_done;
    QStackedWidget *m_stack;
    QWidget *m_formPage;
    QLabel *m_reviewCaption;
    QListWidget *m_listedPages;
    QLineEdit *m_startURL;
    QSpinBox *m_depth;
    QSpinBox *m_maxPages;
    QComboBox *m_engine;
    QLineEdit *m_folderName;
    QLineEdit *m_tags;
    QCheckBox *m_external;
    QLabel *m_scopeCaption;
    QLabel *m_engineCaption;
    QLabel *m_markdownCaption;
    QWidget *m_browserOptions;
    QCheckBox *m_useCookies;
    QCheckBox *m_saveJavaScript;
    QCheckBox *m_removeImages;
    QSpinBox *m_removeImagesMinKB;
    QCheckBox *m_markdownOnly;
    QComboBox *m_destination;
    QComboBox *m_collection;
    QCheckBox *m_subdomains;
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
    bool m_folderNameEdited = false;
    QString m_lastAutoFilledFolderName;
    QTimer *m_nameTimer;
    // Each address typed gets a new number; an answer for an older one is dropped.
    quint64 m_nameGeneration = 0;
    std::shared_ptr<PageTitleFetch::Cancellation> m_titleFetch;
};
