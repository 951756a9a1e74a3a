// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/ui/destinations/CollectionDestinationModel.h"
#include "Pellorin/ui/destinations/FolderDestinationModel.h"
#include "Pellorin/ui/destinations/TagSuggestionModel.h"

#include <QPointer>

#include <QWidget>

#include <memory>

class AppState;
class QTimer;
namespace PageTitleFetch {
class Cancellation;
}
class CrawlSessionController;
class CrawlProgressView;
class CrawlReviewView;
class InterruptedCrawlsView;
class QCheckBox;
class LoginBrowserView;
class OpenLoginBrowserRow;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class FolderDestinationField;
class CollectionDestinationField;
class TagSuggestionField;

// The crawler window ("crawler"): where a website crawl is set up and
// followed. It drives the crawl session controller: a scan, the review of the
// pages found, the download of the chosen ones, pause, resume, stop, retry
// and a reload of script-dependent pages in the browser.
class CrawlerWindowView : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlerWindowView(AppState &appState, CrawlSessionController *controller = nullptr, QWidget *parent = nullptr);
    // Hands the program's crawler window to the application.
    static void install();

    // Starts a scan from the form; nothing when the address names no host.
    void startScan();
    bool canStartCrawl() const;
    // The folder name is the form's own until the user types one.
    bool folderNameEdited() const { return m_folderNameEdited; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // While the form shows, the window fits its header and the form (as far
    // as the screen allows) and keeps that height; otherwise the user sizes it.
    void fitToForm();
    // Opens the login browser at the start address, so that a site's login or
    // cookie consent is saved for the crawl's browser pages.
    void openLoginBrowser();
    void onURLChanged();
    void refreshEngine();
    void refreshScopeCaption();
    void loadDestinations();
    void onFolderNameChanged(const QString &name);
    void autoFillFolderName();
    void setAutomaticFolderName(const QString &name);
    void clearTransientInput();
    void refreshPhase();
    // The button Return presses in the phase shown, when it can act.
    QPushButton *defaultButton() const;
    // A page that replaces the one holding the keyboard focus takes it, so
    // the keys keep acting without a click.
    void keepKeyboardFocus();

    AppState &m_appState;
    CrawlSessionController &m_controller;
    QWidget *m_header;
    QFrame *m_separator;
    QPushButton *m_cancel;
    QPushButton *m_back;
    QPushButton *m_close;
    QPushButton *m_done;
    QStackedWidget *m_stack;
    CrawlReviewView *m_review;
    CrawlProgressView *m_progressView;
    QWidget *m_formPage;
    InterruptedCrawlsView *m_interrupted;
    QLineEdit *m_startURL;
    QSpinBox *m_depth;
    QSpinBox *m_maxPages;
    QComboBox *m_engine;
    QLineEdit *m_folderName;
    TagSuggestionField *m_tags;
    QStringList m_allTags;
    QCheckBox *m_external;
    QLabel *m_scopeCaption;
    QLabel *m_engineCaption;
    QLabel *m_markdownCaption;
    QWidget *m_browserOptions;
    QCheckBox *m_useCookies;
    OpenLoginBrowserRow *m_loginRow = nullptr;
    QPointer<LoginBrowserView> m_loginBrowser;
    QCheckBox *m_saveJavaScript;
    QCheckBox *m_removeImages;
    QSpinBox *m_removeImagesMinKB;
    QCheckBox *m_markdownOnly;
    FolderDestinationField *m_destination;
    CollectionDestinationField *m_collection;
    FolderDestinationModel m_folderDestination;
    CollectionDestinationModel m_collectionDestination;
    TagSuggestionModel m_tagsModel;
    QList<ArchivFolder> m_folders;
    QCheckBox *m_subdomains;
    QPushButton *m_scan;
    bool m_filling = false;
    bool m_folderNameEdited = false;
    QString m_lastAutoFilledFolderName;
    QTimer *m_nameTimer;
    // Each address typed gets a new number; an answer for an older one is dropped.
    quint64 m_nameGeneration = 0;
    // The interrupted crawls the form was last fitted to.
    qsizetype m_interruptedRows = 0;
    std::shared_ptr<PageTitleFetch::Cancellation> m_titleFetch;
};
