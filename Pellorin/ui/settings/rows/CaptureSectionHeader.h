// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// A section's title in the headline font, with an optional accessory after it.
class CaptureSectionHeader : public QWidget
{
    Q_OBJECT
public:
    explicit CaptureSectionHeader(const QString &title, QWidget *accessory = nullptr, QWidget *parent = nullptr);
    QString title() const;

private:
    QLabel *m_title;
};
