// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// The header of a section of the collection sheet: its title, its count and
// a chevron that points down while the section is open and up while it is
// folded. Pressing it flips the flag, which the sheet owns.
class SectionHeader : public QAbstractButton {
    Q_OBJECT
public:
    SectionHeader(const QString &title, int count, bool expanded, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    int count() const { return m_count; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // Degrees the chevron is turned by: 0 open, -90 folded (after its animation).
    double chevronRotation() const { return m_rotation.endValue().toDouble(); }

    QSize sizeHint() const override;

signals:
    void expandedChanged(bool expanded);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    int m_count;
    bool m_expanded;
    QVariantAnimation m_rotation;
};
