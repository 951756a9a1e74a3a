// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QPixmap>

class QLabel;
class QVBoxLayout;

// The frame the compact form's status cards share: a rounded panel whose
// content is one centred column.
class StatusCard : public QFrame {
    Q_OBJECT
public:
    StatusCard(int cornerRadius, int spacing, QWidget *parent = nullptr);

    // An icon drawn in one colour, as the cards show their symbols.
    static QPixmap tinted(const QIcon &icon, int size, const QColor &color);
    // A centred, wrapped label in the small secondary text; plain text
    // whatever it is given, as titles and messages come from outside.
    static QLabel *captionLabel(QWidget *parent);
    static QLabel *headlineLabel(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    QVBoxLayout *column() const { return m_column; }

private:
    int m_cornerRadius;
    QVBoxLayout *m_column;
};
