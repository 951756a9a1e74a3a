// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ComboBoxField.h"

#include "ComboBoxModel.h"
#include "ComboBoxOverlay.h"
#include "ComboBoxPlacement.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace {

// Two small chevrons, one up and one down: the mark of a field with a list.
class UpDownChevron : public QWidget
{
public:
    explicit UpDownChevron(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("chevron.up.chevron.down"));
        setFixedSize(8, 12);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::PlaceholderText), 1.2, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        const double w = width(), h = height();
        painter.drawPolyline(QPolygonF({{1, h / 2 - 2}, {w / 2, 1.5}, {w - 1, h / 2 - 2}}));
        painter.drawPolyline(QPolygonF({{1, h / 2 + 2}, {w / 2, h - 1.5}, {w - 1, h / 2 + 2}}));
    }
};

} // namespace

ComboBoxField::ComboBoxField(ComboBoxModel &model, QWidget *parent) : QFrame(parent), m_model(model)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
    // The form's input chrome: 7 beside and 4 above and below, a rounded muted outline.
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.18);
    setObjectName(QStringLiteral("comboBoxField"));
    setStyleSheet(QStringLiteral("ComboBoxField { border: 1px solid %1; border-radius: 6px; "
                                 "background: transparent; }")
                      .arg(outline.name(QColor::HexArgb)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(7, 4, 7, 4);
    row->setSpacing(4);
    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    row->addWidget(m_edit, 1);
    row->addWidget(new UpDownChevron(this), 0, Qt::AlignVCenter);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    // A host may let the model go before its fields; focus changes then have nothing to tell.
    connect(&m_model, &QObject::destroyed, this, [this] { m_edit->removeEventFilter(this); });

    m_edit->setText(m_model.fieldText());
    connect(m_edit, &QLineEdit::textEdited, &m_model, &ComboBoxModel::setFieldText);
    connect(&m_model, &ComboBoxModel::fieldTextChanged, this, [this](const QString &text) {
        if (text != m_edit->text())
            m_edit->setText(text);
    });
    connect(&m_model, &ComboBoxModel::isOpenChanged, this, [this](bool open) {
        updatePlaceholder();
        if (!open && m_edit->hasFocus())
            endEditing();
    });
}

ComboBoxField::~ComboBoxField()
{
    m_edit->removeEventFilter(this);
    delete m_overlay;
}

ComboBoxOverlay *ComboBoxField::attachOverlay(QWidget *area)
{
    delete m_overlay;
    m_overlay = new ComboBoxOverlay(*this, area);
    return m_overlay;
}

int ComboBoxField::listFloor() const
{
    return ComboBoxPlacement::pickerFloor;
}

bool ComboBoxField::arrowsTaken() const
{
    return m_model.isOpen();
}

void ComboBoxField::endEditing()
{
    m_edit->clearFocus();
}

void ComboBoxField::mousePressEvent(QMouseEvent *event)
{
    // The padding of the chrome belongs to the field too.
    // Taken here, so that a window moved by its background stays where it is.
    m_edit->setFocus(Qt::MouseFocusReason);
    event->accept();
}

bool ComboBoxField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Coming back to the window finds the list as the user left it.
        if (!(m_model.isOpen() && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason))
            focusGained();
        break;
    case QEvent::FocusOut:
        // A window that merely loses activation keeps its field as it is.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            focusLost();
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (!arrowsTaken())
                return false;
            moveHighlight(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        case Qt::Key_Escape:
            if (!m_model.isOpen())
                return false;
            endEditing();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            submit();
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
