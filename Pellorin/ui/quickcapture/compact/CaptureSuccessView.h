// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/quickcapture/compact/StatusCard.h"

#include <memory>

class Item;

// The card of a finished capture, naming the new item.
class CaptureSuccessView : public StatusCard {
    Q_OBJECT
public:
    explicit CaptureSuccessView(QWidget *parent = nullptr);
    void setItem(const std::shared_ptr<Item> &item);
    QLabel *title() const { return m_title; }

private:
    QLabel *m_title;
};
