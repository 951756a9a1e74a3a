// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QScrollArea>

class CaptureOptionsCard;
class QVBoxLayout;

// The layout every settings tab shares: a scrolling column of sections, each
// a header, a card of rows and an optional footnote.
class SettingsPane : public QScrollArea
{
    Q_OBJECT
public:
    explicit SettingsPane(QWidget *parent = nullptr);

    // A section; its widget is returned so that the owner can hide it.
    QWidget *addSection(const QString &title, QWidget *card, const QString &footnote = {}, QWidget *accessory = nullptr);
    // Something of the owner's own between or under the sections.
    void addWidget(QWidget *widget);
    // Removes every section and widget, for a pane that rebuilds its column
    // from its state.
    void clearSections();
    // The height the column needs, whatever the window shows of it.
    int contentHeight() const;
    QWidget *content() const { return m_content; }

private:
    QWidget *m_content;
    QVBoxLayout *m_column;
};
