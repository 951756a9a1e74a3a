// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The progress screen while the library is being opened.
class InitializationView : public QWidget
{
    Q_OBJECT
public:
    explicit InitializationView(QWidget *parent = nullptr);

    // Items read so far by a scan of the library folder; -1 hides the line.
    void setScanProgress(int itemsLoaded);
    // The scan line as shown; empty while hidden.
    QString scanProgressText() const;

private:
    QLabel *m_scanProgress;
};
