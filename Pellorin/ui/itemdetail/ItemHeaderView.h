// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/itemdetail/ItemDetailServices.h"
#include "Pellorin/ui/itemdetail/TagEditorView.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <vector>

class Item;
class ItemDetailViewModel;
class PageStatusIndicator;
class QHBoxLayout;
class QLabel;
class QToolButton;
class ReaderNavigationState;
class ResponsiveTagView;
class ViewerModeControls;

// A button whose text is cut at its end when it does not fit; its ideal width
// is that of the whole text.
class ElidingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ElidingButton(QWidget *parent = nullptr);
    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, QPushButton::minimumSizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();
    QString m_fullText;
};

// The row above the item's viewers: its address (copied by a click, opened in
// the browser by the button beside it), the viewer controls, and the page
// status, tags, tag and information buttons and size.
class ItemHeaderView : public QWidget
{
    Q_OBJECT
public:
    // Without `navState` there are neither back/forward controls nor the page status.
    ItemHeaderView(std::shared_ptr<Item> item, ItemDetailViewModel *model, ReaderNavigationState *navState,
                   ItemDetailServices services, QWidget *parent = nullptr);
    ~ItemHeaderView() override;

    void setItem(std::shared_ptr<Item> item);
    const std::shared_ptr<Item> &item() const { return m_item; }

    void copyLink();
    void openInBrowser();
    // The item's size as a file size.
    static QString sizeText(qint64 bytes);

    ElidingButton *addressButton() const { return m_address; }
    QToolButton *openButton() const { return m_open; }
    QLabel *copiedBadge() const { return m_badge; }
    bool showCopiedMessage() const { return m_showCopiedMessage; }
    ViewerModeControls *viewerControls() const { return m_controls; }
    QWidget *statusCluster() const { return m_status; }
    PageStatusIndicator *pageStatus() const { return m_pageStatus; }
    ResponsiveTagView *tagRow() const { return m_tags; }
    QToolButton *tagButton() const { return m_tagButton; }
    QToolButton *infoButton() const { return m_infoButton; }
    QLabel *sizeLabel() const { return m_size; }
    TagEditorView *tagEditor() const { return m_tagEditor; }
    void setShowingTagEditor(bool showing);

private:
    void refreshFields();
    void rebuildTags();
    void setShowCopiedMessage(bool show);
    void watchItem();

    std::shared_ptr<Item> m_item;
    QPointer<ItemDetailViewModel> m_model;
    ItemDetailServices m_services;
    std::vector<std::unique_ptr<SingleShotTimer>> m_badgeTimers;
    QMetaObject::Connection m_itemWatch;
    bool m_showCopiedMessage = false;
    QToolButton *m_open;
    ElidingButton *m_address;
    QLabel *m_badge;
    ViewerModeControls *m_controls;
    QWidget *m_status;
    QHBoxLayout *m_statusRow;
    PageStatusIndicator *m_pageStatus = nullptr;
    ResponsiveTagView *m_tags = nullptr;
    QToolButton *m_tagButton;
    QToolButton *m_infoButton;
    QLabel *m_size;
    QPointer<TagEditorView> m_tagEditor;
};
