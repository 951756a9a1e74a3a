// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StandIns.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The filters' stored raw values.
std::optional<SidebarFilter> filterFromRaw(const QString &raw)
{
    static const QList<std::pair<QString, SidebarFilter>> raws{
        {QStringLiteral("Inbox"), SidebarFilter::inbox},
        {QStringLiteral("Recent"), SidebarFilter::recent},
        {QStringLiteral("All Items"), SidebarFilter::allItems},
        {QStringLiteral("Favorites"), SidebarFilter::favorites},
        {QStringLiteral("Unread"), SidebarFilter::unread},
    };
    for (const auto &[text, filter] : raws) {
        if (text == raw)
            return filter;
    }
    return std::nullopt;
}

constexpr int folderRow = 5;

} // namespace

std::optional<SidebarSelectionStandIn> SidebarSelectionStandIn::loadPersisted()
{
    const QVariant stored = Settings::shared().value(QStringLiteral("lastSidebarSelection"));
    if (!stored.isValid())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toByteArray());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    static const QList<std::pair<QString, Kind>> cases{
        {QStringLiteral("filter"), Kind::filter},
        {QStringLiteral("collection"), Kind::collection},
        {QStringLiteral("smartCollection"), Kind::smartCollection},
        {QStringLiteral("archivFolder"), Kind::archivFolder},
    };
    std::optional<SidebarSelectionStandIn> found;
    for (const auto &[key, kind] : cases) {
        if (!object.contains(key))
            continue;
        if (found)
            return std::nullopt; // more than one case
        const QJsonValue payload = object.value(key).toObject().value(QStringLiteral("_0"));
        if (!payload.isString())
            return std::nullopt;
        SidebarSelectionStandIn selection;
        selection.kind = kind;
        if (kind == Kind::filter) {
            const auto filter = filterFromRaw(payload.toString());
            if (!filter)
                return std::nullopt;
            selection.filter = *filter;
        } else {
            selection.path = payload.toString();
        }
        found = selection;
    }
    return found;
}

LibrarySidebarStandIn::LibrarySidebarStandIn(const SidebarSelectionStandIn &start, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("librarySidebar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("sidebarList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSpacing(2);
    m_list->setStyleSheet(QStringLiteral("QListWidget { padding: 6px; }"));
    for (SidebarFilter filter : allSidebarFilters())
        m_list->addItem(title(filter));
    auto *folder = new QListWidgetItem(m_list);
    folder->setHidden(true);
    layout->addWidget(m_list);
    if (start.kind == SidebarSelectionStandIn::Kind::filter)
        m_filter = start.filter;
    else if (start.kind != SidebarSelectionStandIn::Kind::smartCollection)
        m_collectionPath = start.path;
    showSelection();
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_showing || row < 0)
            return;
        if (row < folderRow) {
            m_filter = allSidebarFilters().at(row);
            m_collectionPath.reset();
            m_back.reset();
            emit backTargetChanged(QString());
            showSelection();
            emit collectionPathSelected(std::nullopt);
            emit filterSelected(m_filter);
        }
    });

    NotificationCenter &center = NotificationCenter::shared();
    center.observe(QStringLiteral("NavigateToArchivFolder"), this, [this](const QVariantMap &info) {
        const QVariant object = info.value(QStringLiteral("object"));
        if (object.metaType() != QMetaType::fromType<QString>() || object.toString().isEmpty()
            || object.toString() == m_collectionPath)
            return;
        if (!m_back) {
            m_back = Choice{m_filter, m_collectionPath};
            emit backTargetChanged(m_collectionPath ? QFileInfo(*m_collectionPath).fileName() : title(m_filter));
        }
        m_collectionPath = object.toString();
        showSelection();
        emit collectionPathSelected(m_collectionPath);
    });
    center.observe(QStringLiteral("NavigateItemListBack"), this, [this](const QVariantMap &) {
        if (!m_back)
            return;
        const Choice back = *m_back;
        m_back.reset();
        m_filter = back.filter;
        m_collectionPath = back.collectionPath;
        showSelection();
        emit backTargetChanged(QString());
        if (m_collectionPath)
            emit collectionPathSelected(m_collectionPath);
        else
            emit filterSelected(m_filter);
    });
}

void LibrarySidebarStandIn::setSelectedFilter(SidebarFilter filter)
{
    m_filter = filter;
    showSelection();
}

void LibrarySidebarStandIn::setSelectedCollectionPath(const std::optional<QString> &path)
{
    m_collectionPath = path;
    showSelection();
}

void LibrarySidebarStandIn::setSelectedTag(const std::optional<QString> &)
{
}

void LibrarySidebarStandIn::showSelection()
{
    m_showing = true;
    QListWidgetItem *folder = m_list->item(folderRow);
    folder->setHidden(!m_collectionPath);
    if (m_collectionPath) {
        folder->setText(QFileInfo(*m_collectionPath).fileName());
        m_list->setCurrentRow(folderRow);
    } else {
        m_list->setCurrentRow(int(allSidebarFilters().indexOf(m_filter)));
    }
    m_showing = false;
}

ItemDetailViewStandIn::ItemDetailViewStandIn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("itemDetailView"));
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("detailTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    QFont font = m_title->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    font.setBold(true);
    m_title->setFont(font);
    m_address = new QLabel(this);
    m_address->setTextFormat(Qt::PlainText);
    m_address->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_address);
    layout->addStretch();
}

void ItemDetailViewStandIn::setItem(const std::shared_ptr<Item> &item)
{
    m_item = item;
    m_title->setText(item ? item->title() : QString());
    m_address->setText(item ? item->url() : QString());
}

TagEditorViewStandIn::TagEditorViewStandIn(std::shared_ptr<Item> item, QWidget *parent)
    : QDialog(parent), m_item(std::move(item))
{
    setObjectName(QStringLiteral("tagEditor"));
    setWindowTitle(tr("Edit Tags"));
    auto *layout = new QVBoxLayout(this);
    auto *tags = new QLabel(m_item ? m_item->tags().join(QStringLiteral(", ")) : QString(), this);
    tags->setTextFormat(Qt::PlainText);
    layout->addWidget(tags);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

CaptureQueueStatusBarStandIn::CaptureQueueStatusBarStandIn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("captureQueueStatusBar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    m_label = new QLabel(this);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    connect(&CapturePipeline::shared(), &CapturePipeline::queueEntriesChanged, this,
            &CaptureQueueStatusBarStandIn::refresh);
    refresh();
}

void CaptureQueueStatusBarStandIn::refresh()
{
    const auto entries = CapturePipeline::shared().queueEntries().size();
    m_label->setText(entries == 0 ? QString() : tr("%n capture(s) in the queue", nullptr, int(entries)));
    setVisible(entries > 0);
}

CrawlGraphViewStandIn::CrawlGraphViewStandIn(const QUrl &crawlFolderURL, const std::optional<QString> &currentItemUUID,
                                             QWidget *parent)
    : QWidget(parent), m_folder(crawlFolderURL), m_current(currentItemUUID)
{
    setObjectName(QStringLiteral("crawlGraphView"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Link graph of %1").arg(QFileInfo(crawlFolderURL.toLocalFile()).fileName()), this);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);
    layout->addStretch();
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeGraph"));
    connect(close, &QPushButton::clicked, this, &CrawlGraphViewStandIn::closeRequested);
    layout->addWidget(close, 0, Qt::AlignRight);
}
