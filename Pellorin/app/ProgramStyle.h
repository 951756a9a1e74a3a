// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The program's look over the desktop style: tool tips after the delay the
// user's settings give, and wrapped right-to-left text kept inside its room.
class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(int toolTipDelayMs, QStyle *base = nullptr);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    // Wrapped right-to-left lines are placed by the text layout itself. Set
    // flush with their leading edge by their width without the space they
    // end in, as the base style does, each line that ends in a space would
    // stick out by that space at the trailing edge and be cut off there.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    int m_toolTipDelayMs;
};
