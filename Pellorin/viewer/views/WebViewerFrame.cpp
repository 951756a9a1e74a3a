// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/WebViewerFrame.h"

#include "Pellorin/viewer/views/ViewerErrorPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The window's colour, slightly see-through, over the page being loaded.
class Cover : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor colour = palette().color(QPalette::Window);
        colour.setAlphaF(0.9);
        painter.fillRect(rect(), colour);
    }
};

QPixmap offlineIcon(const QPalette &palette)
{
    // A crossed-out wave: the page is out of reach.
    QPixmap pixmap(48, 48);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette.color(QPalette::WindowText), 3.5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // Angles are in sixteenths of a degree: each arc starts at 45 and spans 90 degrees, the top
    // quarter of a circle centred on (24, 36). For r = 16 the box starts at (8, 20) and is 32
    // wide.
    for (int r : {8, 16, 24})
        painter.drawArc(QRectF(24 - r, 36 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    painter.drawLine(QPointF(8, 6), QPointF(40, 42));
    return pixmap;
}

} // namespace

// Stacks the layers by putting them all in grid cell (0, 0), where the widget stacking order
// decides which is on top. The starting visibility has to match the starting flags, cover shown
// and panel hidden, because the setters return early when a value does not change.
WebViewerFrame::WebViewerFrame(const QString &loadingLabel, const QString &errorTitle, ErrorIcon icon, QWidget *parent)
    : QWidget(parent), m_layers(new QGridLayout(this))
{
    m_layers->setContentsMargins(0, 0, 0, 0);
    m_layers->setSpacing(0);

    m_loadingCover = new Cover(this);
    auto *loading = new QVBoxLayout(m_loadingCover);
    loading->addStretch();
    auto *spinner = new QProgressBar(m_loadingCover);
    // An empty range makes the bar a busy indicator with no percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(160);
    loading->addWidget(spinner, 0, Qt::AlignHCenter);
    auto *label = new QLabel(loadingLabel, m_loadingCover);
    label->setAlignment(Qt::AlignCenter);
    loading->addWidget(label);
    loading->addStretch();
    m_layers->addWidget(m_loadingCover, 0, 0);

    m_errorPanel = new ViewerErrorPanel(icon == ErrorIcon::offline
                                            ? offlineIcon(palette())
                                            : style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48),
                                        errorTitle, this);
    m_layers->addWidget(m_errorPanel, 0, 0);
    m_errorPanel->hide();
}

void WebViewerFrame::setContent(QWidget *content)
{
    // Without this test, setting the same widget again would schedule the one in use for deletion.
    if (m_content == content)
        return;
    if (m_content) {
        m_layers->removeWidget(m_content);
        m_content->hide();
        // Deletion waits for the event loop, as the old content may still be running one of its
        // own handlers.
        m_content->deleteLater();
    }
    m_content = content;
    if (content) {
        content->setParent(this);
        m_layers->addWidget(content, 0, 0);
        // A newly added child lies on top of its siblings, so it is sent below the cover and the
        // panel.
        content->lower();
        // Changing the parent hides a widget, so it has to be shown again.
        content->show();
    }
}

void WebViewerFrame::setLoading(bool loading)
{
    // The flag starts as true, so a first setLoading(true) emits nothing.
    if (loading == m_loading)
        return;
    m_loading = loading;
    m_loadingCover->setVisible(loading);
    if (loading)
        m_loadingCover->raise();
    // Raised after the cover, so an error stays readable while a load is running.
    m_errorPanel->raise();
    emit loadingChanged(loading);
}

void WebViewerFrame::setErrorMessage(const std::optional<QString> &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    m_errorPanel->setMessage(message.value_or(QString()));
    // Only the presence of a message counts: an empty string still shows the panel, nullopt hides
    // it.
    m_errorPanel->setVisible(message.has_value());
    m_errorPanel->raise();
    // Emitted last, so a slot that reads errorMessage() already gets the new value.
    emit errorMessageChanged(message);
}

QString WebViewerFrame::errorTitle() const
{
    return m_errorPanel->title();
}

QWidget *WebViewerFrame::errorPanel() const
{
    return m_errorPanel;
}
