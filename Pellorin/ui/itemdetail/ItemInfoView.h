// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureImageStats.h"
#include "platform/core/SingleShotTimer.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Item;
class QToolButton;
class QVBoxLayout;

// The item information sheet: what the item is, when it was captured, how it
// is stored, its tags, its collections and its folder's figures, in cards.
// It changes nothing; it only copies the address.
class ItemInfoView : public QDialog
{
    Q_OBJECT
public:
    ItemInfoView(std::shared_ptr<Item> item, SingleShotTimer::Factory timers = &SingleShotTimer::make,
                 QWidget *parent = nullptr);
    ~ItemInfoView() override;

    // Whether snapshot.html in `folder` is a self-extracting compressed page,
    // judged from its first bytes only; nothing when that cannot be told.
    static std::optional<bool> isCompressedSnapshot(const QString &folder);
    static constexpr qint64 snapshotProbeBytes = 4096;
    // What a capture kept of the page's images, in words.
    static QString imageSummary(const CaptureImageStats &stats);
    // The last two pieces of a collection path, or its last one.
    static QString collectionDisplayName(const QString &path);

    // Fills the folder's path, capture statistics and page kind; run as the sheet comes up.
    void loadFileDetails();

    QStringList cardTitles() const;
    // The value shown beside a row's label, or nothing when the row is absent.
    std::optional<QString> rowValue(const QString &label) const;
    QToolButton *copyButton() const { return m_copy; }
    bool copiedToClipboard() const { return m_copied; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void copyURL();
    void setCopied(bool copied);

    std::shared_ptr<Item> m_item;
    SingleShotTimer::Factory m_timers;
    std::vector<std::unique_ptr<SingleShotTimer>> m_copyTimers;
    QString m_fileLocation;
    std::optional<CaptureImageStats> m_captureStats;
    std::optional<bool> m_snapshotIsCompressed;
    bool m_copied = false;
    QWidget *m_cards = nullptr;
    QVBoxLayout *m_cardColumn = nullptr;
    QToolButton *m_copy = nullptr;
};
