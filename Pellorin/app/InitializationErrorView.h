// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The failure screen: the error the start-up recorded and a way to try again.
class InitializationErrorView : public QWidget
{
    Q_OBJECT
public:
    explicit InitializationErrorView(QWidget *parent = nullptr);

    void setError(const QString &error);

signals:
    void retryRequested();

private:
    QLabel *m_description;
};
