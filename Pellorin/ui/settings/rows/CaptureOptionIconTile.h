// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The coloured square with a white symbol that leads every option row.
class CaptureOptionIconTile : public QWidget
{
    Q_OBJECT
public:
    CaptureOptionIconTile(const QString &icon, const QColor &tint, QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    QColor tint() const { return m_tint; }
    QSize sizeHint() const override { return {28, 28}; }
    // The icon drawn for a symbol name, in its own colours; null when none is known.
    static QIcon symbolIcon(const QString &symbol);
    // The symbol in one colour, `size` points square.
    static QPixmap tintedSymbol(const QString &symbol, const QColor &color, int size, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QColor m_tint;
};
