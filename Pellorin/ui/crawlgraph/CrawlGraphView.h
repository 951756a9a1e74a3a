// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlPhase.h"
#include "Pellorin/crawler/graph/CrawlGraphModel.h"
#include "Pellorin/crawler/graph/CrawlGraphSimulation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class CrawlGraphCanvas;
class QFrame;
class QLabel;
class QStackedWidget;
class QToolButton;

// The link graph of one crawl folder in the main window's detail column:
// loads the graph in the background with its progress, shows it on the
// canvas under a header bar, and switches between the graph with and
// without navigation links as the setting changes. The main window makes a
// new one per crawl folder.
class CrawlGraphView : public QWidget
{
    Q_OBJECT
public:
    using OpenNode = std::function<void(const CrawlGraphNode &)>;
    enum class State { loading, failed, empty, shown };

    CrawlGraphView(const QUrl &crawlFolderURL, const std::optional<QString> &currentItemUUID, OpenNode onOpenNode,
                   std::function<void()> onClose, QWidget *parent = nullptr);
    ~CrawlGraphView() override;

    QUrl crawlFolderURL() const { return m_crawlFolderURL; }
    std::optional<QString> currentItemUUID() const { return m_currentItemUUID; }
    void setCurrentItemUUID(const std::optional<QString> &uuid);

    // Starts (over) loading the graph; showing the screen does this.
    void loadGraph();
    void applyNavigationFilter(bool hide);
    void rebuildAdjacencyAndLabels(const CrawlGraphModel &model);
    // Whether the bar warns of incomplete links while the crawl is in this phase.
    static bool warnsDuring(const CrawlPhase &phase);
    // A title shortened for a label: at most 32 user-perceived characters.
    static QString labelTitle(const QString &title);

    State state() const;
    const std::optional<CrawlGraphModel> &model() const { return m_model; }
    const std::optional<CrawlGraphModel> &baseModel() const { return m_baseModel; }
    const std::optional<CrawlGraphModel> &filteredModel() const { return m_filteredModel; }
    std::shared_ptr<CrawlGraphSimulation> simulation() const { return m_simulation; }
    const QList<QList<qint32>> &adjacency() const { return m_adjacency; }
    const QList<qsizetype> &labelOrder() const { return m_labelOrder; }
    const QStringList &labelTitles() const { return m_labelTitles; }
    std::optional<std::pair<int, int>> scanProgress() const { return m_scanProgress; }
    std::optional<qsizetype> currentIndex() const;
    CrawlGraphCanvas *canvas() const { return m_canvas; }
    QFrame *headerBar() const { return m_header; }
    QString countText() const;
    bool crawlWarningShown() const;

signals:
    void scanProgressChanged(int done, int total);
    // A load ended, with a graph or without one.
    void loadFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void cancelLoad();
    void finishBuild(quint64 generation, std::optional<CrawlGraphModel> built);
    void finishPrewarm(quint64 generation, CrawlGraphModel built, std::optional<CrawlGraphModel> filtered,
                       CrawlGraphSimulation::Buffers buffers);
    void setScanProgress(int done, int total);
    void showCurrentState();
    void refreshHeader();
    void placeHeader();
    void handCanvasInputs();
    QWidget *makeUnavailablePage(const QString &name, const QString &title, const QString &description);

    QUrl m_crawlFolderURL;
    std::optional<QString> m_currentItemUUID;
    OpenNode m_onOpenNode;
    std::function<void()> m_onClose;

    std::optional<CrawlGraphModel> m_model;
    std::optional<CrawlGraphModel> m_baseModel;
    std::optional<CrawlGraphModel> m_filteredModel;
    std::shared_ptr<CrawlGraphSimulation> m_simulation;
    QList<QList<qint32>> m_adjacency;
    QList<qsizetype> m_labelOrder;
    QStringList m_labelTitles;
    bool m_buildFailed = false;
    std::optional<std::pair<int, int>> m_scanProgress;
    bool m_hideNavLinks = true;

    // Each load carries its number; results of an older load are dropped.
    quint64 m_generation = 0;
    std::stop_source m_stop;

    QStackedWidget *m_body = nullptr;
    QWidget *m_loadingPage = nullptr;
    QLabel *m_loadingText = nullptr;
    QWidget *m_failedPage = nullptr;
    QWidget *m_emptyPage = nullptr;
    CrawlGraphCanvas *m_canvas = nullptr;
    QFrame *m_header = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QWidget *m_warning = nullptr;
    QToolButton *m_closeButton = nullptr;
};
