// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QGridLayout;
class QLabel;
class ViewerErrorPanel;

// The layers of a content viewer: its web view, a loading cover above it and
// an error panel above that. The covers come and go with the viewer's two
// flags; the web view underneath keeps its page.
class WebViewerFrame : public QWidget
{
    Q_OBJECT
public:
    enum class ErrorIcon { warning, offline };

    WebViewerFrame(const QString &loadingLabel, const QString &errorTitle, ErrorIcon icon, QWidget *parent = nullptr);

    // The web view's host; a previous one is deleted.
    void setContent(QWidget *content);

    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString> &message);

    QWidget *loadingCover() const { return m_loadingCover; }
    QWidget *errorPanel() const;
    QString errorTitle() const;

signals:
    void loadingChanged(bool loading);
    void errorMessageChanged(const std::optional<QString> &message);

private:
    QGridLayout *m_layers;
    QWidget *m_content = nullptr;
    QWidget *m_loadingCover;
    ViewerErrorPanel *m_errorPanel;
    bool m_loading = true;
    std::optional<QString> m_errorMessage;
};
