// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;

// The crawl's start address under a crawl view's headline: the site's icon
// (once loaded; a globe until then) and the address in full, cut in the middle.
class StartAddressRow : public QWidget
{
    Q_OBJECT
public:
    // `labelName` names the address label, for the views' tests and styles.
    StartAddressRow(const char *labelName, int elideWidth, QWidget *parent = nullptr);

    void setAddress(const std::optional<QUrl> &address);
    QLabel *addressLabel() const { return m_address; }
    QLabel *iconLabel() const { return m_icon; }

private:
    void showIcon();

    int m_elideWidth;
    std::optional<QUrl> m_shown;
    QLabel *m_icon;
    QLabel *m_address;
};
