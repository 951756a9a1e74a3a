// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/QuickCaptureCoreView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/ui/quickcapture/compact/CaptureErrorView.h"
#include "Pellorin/ui/quickcapture/compact/CaptureProgressView.h"
#include "Pellorin/ui/quickcapture/compact/CaptureSuccessView.h"
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionView.h"
#include "Pellorin/ui/quickcapture/compact/StatusCard.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The rounded panel of the form.
class FormCard : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Draws the panel behind the child widgets, in palette colours so that it follows the theme.
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half-pixel inset puts the middle of the one-pixel outline on pixel centres: at a
        // width of 100 it runs from 0.5 to 99.5, so the line is crisp and not cut off at the edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        painter.fillPath(shape, palette().color(QPalette::AlternateBase));
        painter.setPen(palette().color(QPalette::Midlight));
        painter.drawPath(shape);
        QFrame::paintEvent(event);
    }
};

// The one-line header that folds the form open and shut.
class FormHeader : public QAbstractButton {
public:
    explicit FormHeader(QWidget *parent)
        : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("quickCaptureHeader"));
        setText(QCoreApplication::translate("QuickCaptureCoreView", "Quick Capture"));
        setCursor(Qt::PointingHandCursor);
    }
    // Measured with the same bold font that paintEvent() uses. The height is at least the 22-pixel
    // symbol plus 4, so 26, and grows with a larger font.
    QSize sizeHint() const override
    {
        QFont headline = font();
        headline.setBold(true);
        return { 320, std::max(QFontMetrics(headline).height(), 22) + 4 };
    }

protected:
    // A plain QAbstractButton draws nothing of its own, so the symbol, text and chevron are all
    // painted here.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int symbol = 22;
        painter.drawPixmap(0, (height() - symbol) / 2,
            StatusCard::tinted(
                AppIcons::icon(QStringLiteral("add-circle")), symbol, palette().color(QPalette::Highlight)));
        QFont headline = font();
        headline.setBold(true);
        painter.setFont(headline);
        painter.setPen(palette().color(QPalette::WindowText));
        // The text starts 8 pixels after the symbol and ends 24 before the right edge. The chevron
        // spans from 12 to 4 pixels before that edge, so the two keep apart.
        painter.drawText(rect().adjusted(symbol + 8, 0, -24, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        // Open or folded, the chevron points up: the open one as drawn, the
        // folded one a down chevron turned half a circle.
        painter.setPen(
            QPen(palette().color(QPalette::PlaceholderText), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c(width() - 8, height() / 2.0);
        painter.drawPolyline(QPolygonF({ c + QPointF(-4, 2), c + QPointF(0, -2), c + QPointF(4, 2) }));
    }
};

QLabel *sectionTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont medium = label->font();
    medium.setWeight(QFont::Medium);
    label->setFont(medium);
    return label;
}

// Scales the given font, so a 10 point base becomes 8.5. The base has to be sized in points, as a
// font sized in pixels reports a point size of -1.
QFont captionFont(const QFont &base)
{
    QFont caption = base;
    caption.setPointSizeF(base.pointSizeF() * 0.85);
    return caption;
}

// Fades a widget from clear to opaque. The widget owns the effect and the effect owns the
// animation, so a new fade on the same widget replaces one still running, along with its
// animation.
void fadeIn(QWidget *widget, int milliseconds)
{
    auto *effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(milliseconds);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    // The effect goes when done: a lasting one would draw the widget through an offscreen copy.
    QObject::connect(fade, &QPropertyAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    fade->start();
}

} // namespace

// Builds the widgets, joins them to the view model and shows its first state. The collections are
// not read here but when the form is shown. `pipeline` is kept by reference and must outlive the
// form, and `context` is asked again at each reload.
QuickCaptureCoreView::QuickCaptureCoreView(ContextSource context, CapturePipeline &pipeline, QWidget *parent)
    : QWidget(parent)
    , m_contextSource(std::move(context))
    , m_pipeline(pipeline)
    , m_timerFactory(&SingleShotTimer::make)
{
    setObjectName(QStringLiteral("quickCaptureCore"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *card = new FormCard(this);
    card->setObjectName(QStringLiteral("formCard"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 16, 16, 16);
    cardLayout->setSpacing(16);
    m_header = new FormHeader(card);
    cardLayout->addWidget(m_header);

    m_body = new QWidget(card);
    m_body->setObjectName(QStringLiteral("formBody"));
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);

    auto *address = new QVBoxLayout;
    address->setSpacing(8);
    auto *addressRow = new QHBoxLayout;
    m_url = new QLineEdit(m_body);
    m_url->setObjectName(QStringLiteral("urlField"));
    m_url->setPlaceholderText(tr("Enter URL..."));
    addressRow->addWidget(m_url, 1);
    m_paste = new QToolButton(m_body);
    m_paste->setObjectName(QStringLiteral("pasteButton"));
    m_paste->setIcon(AppIcons::icon(QStringLiteral("quick-paste")));
    m_paste->setToolTip(tr("Paste from clipboard"));
    addressRow->addWidget(m_paste);
    address->addLayout(addressRow);
    m_warning = new QLabel(m_body);
    m_warning->setObjectName(QStringLiteral("urlWarning"));
    m_warning->setTextFormat(Qt::PlainText);
    m_warning->setText(tr("Please enter a valid URL"));
    m_warning->setFont(captionFont(m_warning->font()));
    QPalette orange = m_warning->palette();
    orange.setColor(QPalette::WindowText, QColor(255, 149, 0));
    m_warning->setPalette(orange);
    auto *warningRow = new QWidget(m_body);
    auto *warningLine = new QHBoxLayout(warningRow);
    warningLine->setContentsMargins(0, 0, 0, 0);
    warningLine->setSpacing(4);
    auto *warningSymbol = new QLabel(warningRow);
    warningSymbol->setPixmap(StatusCard::tinted(AppIcons::icon(QStringLiteral("warning")), 12, QColor(255, 149, 0)));
    warningLine->addWidget(warningSymbol);
    // The label moves into the row with its symbol. showModel() shows and hides the label's
    // parent, so the warning has to stay a direct child of this row; otherwise something larger
    // would vanish with it.
    m_warning->setParent(warningRow);
    warningLine->addWidget(m_warning, 1);
    address->addWidget(warningRow);
    body->addLayout(address);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(12);
    m_title = new QLineEdit(m_body);
    m_title->setObjectName(QStringLiteral("titleField"));
    m_title->setPlaceholderText(tr("Custom title (optional)"));
    m_tags = new QLineEdit(m_body);
    m_tags->setObjectName(QStringLiteral("tagsField"));
    m_tags->setPlaceholderText(tr("Tags (comma-separated)"));
    texts->addWidget(m_title);
    texts->addWidget(m_tags);
    body->addLayout(texts);

    auto *collectionsSection = new QVBoxLayout;
    collectionsSection->setSpacing(8);
    auto *collectionsRow = new QHBoxLayout;
    collectionsRow->addWidget(sectionTitle(tr("Collections"), m_body));
    collectionsRow->addStretch();
    m_select = new QPushButton(tr("Select"), m_body);
    m_select->setObjectName(QStringLiteral("selectCollections"));
    m_select->setAutoDefault(false);
    m_select->setFont(captionFont(m_select->font()));
    collectionsRow->addWidget(m_select);
    collectionsSection->addLayout(collectionsRow);
    m_selectionBox = new QFrame(m_body);
    m_selectionBox->setObjectName(QStringLiteral("selectionBox"));
    // Bound to the object name, so the grey background does not spread to the labels inside.
    m_selectionBox->setStyleSheet(
        QStringLiteral("#selectionBox { background: rgba(128, 128, 128, 0.12); border-radius: 6px; }"));
    auto *boxColumn = new QVBoxLayout(m_selectionBox);
    boxColumn->setContentsMargins(8, 8, 8, 8);
    boxColumn->setSpacing(4);
    m_collectionNames = StatusCard::captionLabel(m_selectionBox);
    m_collectionNames->setAlignment(Qt::AlignLeft);
    m_smartNames = StatusCard::captionLabel(m_selectionBox);
    m_smartNames->setAlignment(Qt::AlignLeft);
    boxColumn->addWidget(m_collectionNames);
    boxColumn->addWidget(m_smartNames);
    collectionsSection->addWidget(m_selectionBox);
    body->addLayout(collectionsSection);

    auto *options = new QVBoxLayout;
    options->setSpacing(8);
    options->addWidget(sectionTitle(tr("Options"), m_body));
    auto *toggles = new QVBoxLayout;
    toggles->setSpacing(6);
    m_cookieConsent = new QCheckBox(tr("Handle Cookie Consent"), m_body);
    m_allowDuplicate = new QCheckBox(tr("Allow Duplicate URLs"), m_body);
    for (QCheckBox *toggle : { m_cookieConsent, m_allowDuplicate }) {
        toggle->setFont(captionFont(toggle->font()));
        toggles->addWidget(toggle);
    }
    options->addLayout(toggles);
    body->addLayout(options);

    auto *buttons = new QHBoxLayout;
    m_cancel = new QPushButton(tr("Cancel"), m_body);
    m_cancel->setAutoDefault(false);
    m_capture = new QPushButton(tr("Capture"), m_body);
    m_capture->setObjectName(QStringLiteral("captureButton"));
    m_capture->setAutoDefault(false);
    // Once a style sheet sets the background, the style no longer greys the button by itself, so
    // the disabled look needs its own rule.
    m_capture->setStyleSheet(QStringLiteral(
        "QPushButton { background: palette(highlight); color: palette(highlighted-text); border-radius: 5px;"
        " padding: 4px 12px; } QPushButton:disabled { background: palette(mid); }"));
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    buttons->addWidget(m_capture);
    body->addLayout(buttons);
    cardLayout->addWidget(m_body);
    layout->addWidget(card);

    m_progress = new CaptureProgressView(this);
    // The card reports its two actions straight to the view model. It is a child of the form, so
    // the captured `this` holds as long as the card does.
    m_error = new CaptureErrorView([this] { m_model.retryCapture(); }, [this] { m_model.dismissError(); }, this);
    m_success = new CaptureSuccessView(this);
    // The casts give the list one element type. The cards share the place under the panel and
    // start hidden; showCaptureState() shows one at a time.
    for (QWidget *status :
        { static_cast<QWidget *>(m_progress), static_cast<QWidget *>(m_error), static_cast<QWidget *>(m_success) }) {
        status->hide();
        layout->addWidget(status);
    }
    layout->addStretch();

    // The model is flipped first and then asked, so the fade runs on opening only. The body's
    // visibility itself is set in showModel().
    connect(m_header, &QAbstractButton::clicked, this, [this] {
        m_model.setExpanded(!m_model.isExpanded());
        if (m_model.isExpanded())
            fadeIn(m_body, 300);
    });
    // Edits go from the field to the model, and the model's changed() signal leads back to
    // showModel(). The round ends there, since the field already holds the same text.
    connect(m_url, &QLineEdit::textChanged, this, [this](const QString &text) { m_model.setUrlInput(text); });
    connect(m_url, &QLineEdit::returnPressed, this, &QuickCaptureCoreView::submitAddress);
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString &text) { m_model.setTitleInput(text); });
    connect(m_tags, &QLineEdit::textChanged, this, [this](const QString &text) { m_model.setTagsInput(text); });
    connect(m_paste, &QToolButton::clicked, &m_model, &QuickCaptureViewModel::pasteFromClipboard);
    connect(m_select, &QPushButton::clicked, this, &QuickCaptureCoreView::openCollectionSheet);
    connect(m_cookieConsent, &QCheckBox::toggled, this, [this](bool on) { m_model.setHandleCookieConsent(on); });
    connect(m_allowDuplicate, &QCheckBox::toggled, this, [this](bool on) { m_model.setAllowDuplicate(on); });
    // Folding shut keeps everything typed.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_model.isExpanded())
            m_model.setExpanded(false);
    });
    // The button needs no check of its own: showModel() disables it while canCapture() is false.
    connect(m_capture, &QPushButton::clicked, &m_model, &QuickCaptureViewModel::capture);
    connect(&m_model, &QuickCaptureViewModel::changed, this, &QuickCaptureCoreView::showModel);
    // The capture state has its own signal. The fields are refreshed along with the cards, so that
    // the Capture button is set again from canCapture() when a capture starts or ends.
    connect(&m_model.captureState(), &QuickCaptureState::changed, this, [this] {
        showModel();
        showCaptureState();
    });
    // The signals tell of changes only, so the first state has to be shown by hand. Without this
    // the warning row and the selection box would be visible from the start.
    showModel();
    showCaptureState();
}

QuickCaptureCoreView::~QuickCaptureCoreView()
{
    // Gone before the form itself: their answers reach the view model, a member.
    delete m_duplicateAlert.data();
    delete m_sheet.data();
}

// Dropping the present timer makes the next success card ask the new factory for one. Set the
// factory before a capture completes, as a reset already waiting on the old timer goes with it.
void QuickCaptureCoreView::setTimerFactory(SingleShotTimer::Factory factory)
{
    m_timerFactory = std::move(factory);
    m_resetTimer.reset();
}

// Null while no status card is in view.
QWidget *QuickCaptureCoreView::statusCard() const
{
    return m_shownCard;
}

// Each time the form is shown the lists are read afresh, which also picks up a store that was
// exchanged while it was hidden.
void QuickCaptureCoreView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reloadCollections();
}

// Reads both lists from the current store and then gives the model a coordinator that matches
// them. It runs when the form is shown and after each save in the watched context.
void QuickCaptureCoreView::reloadCollections()
{
    // An empty source and a source that returns null are treated alike: both lists stay empty and
    // the model is left without a coordinator.
    ModelContext *context = m_contextSource ? m_contextSource() : nullptr;
    // Cleared before fetching, so a fetch that fails leaves an empty list and not rows of an
    // earlier store.
    m_collections.clear();
    m_smartCollections.clear();
    if (context) {
        if (auto rows = context->fetch(FetchDescriptor<Collection> {}))
            m_collections = QList<std::shared_ptr<Collection>>(rows->begin(), rows->end());
        if (auto rows = context->fetch(FetchDescriptor<SmartCollection> {}))
            m_smartCollections = QList<std::shared_ptr<SmartCollection>>(rows->begin(), rows->end());
        // Connects once per context. Without the test every reload would add a connection, and
        // after three of them one save would run this method three times. When the store changes,
        // the old context is let go first so that its saves no longer count.
        if (m_watchedContext != context) {
            if (m_watchedContext)
                disconnect(m_watchedContext, nullptr, this, nullptr);
            m_watchedContext = context;
            connect(context, &ModelContext::didSave, this, &QuickCaptureCoreView::reloadCollections);
        }
    }
    // A new coordinator with every new list: a smart collection made while the
    // form is open can be chosen in the sheet, so the capture must find it too.
    if (context)
        m_model.setCoordinator(CaptureCoordinator(*context, m_smartCollections, &m_pipeline));
    else
        m_model.setCoordinator(std::nullopt);
    // The names in the selection box are looked up in the lists just read, so they have to be
    // written again.
    showModel();
}

// Copies the model into the widgets and can be called at any time and any number of times.
// Everything the form shows of its inputs is set here, so the click handlers need only change the
// model.
void QuickCaptureCoreView::showModel()
{
    // Writing the same text again would put the cursor at the end, so someone typing in the middle
    // of an address would be thrown out of place at each key.
    const auto setText = [](QLineEdit *field, const QString &text) {
        if (field->text() != text)
            field->setText(text);
    };
    setText(m_url, m_model.urlInput());
    setText(m_title, m_model.titleInput());
    setText(m_tags, m_model.tagsInput());
    // setChecked() sends toggled() only when the state really changes, so this does not echo back
    // to the model without end.
    m_cookieConsent->setChecked(m_model.handleCookieConsent());
    m_allowDuplicate->setChecked(m_model.allowDuplicate());
    m_body->setVisible(m_model.isExpanded());
    // Tested untrimmed: spaces alone are worth a word.
    m_warning->parentWidget()->setVisible(!m_model.urlInput().isEmpty() && !m_model.isValidURL());
    m_capture->setEnabled(m_model.canCapture());

    const bool anyCollections = !m_model.selectedCollections().isEmpty();
    const bool anySmart = !m_model.selectedSmartCollections().isEmpty();
    // The box goes when nothing is chosen, and each line shows only for its own kind. The texts
    // are set even while hidden.
    m_selectionBox->setVisible(anyCollections || anySmart);
    m_collectionNames->setVisible(anyCollections);
    m_smartNames->setVisible(anySmart);
    m_collectionNames->setText(tr("Collections: %1").arg(m_model.selectedCollectionNames(m_collections)));
    m_smartNames->setText(tr("Smart Collections: %1").arg(m_model.selectedSmartCollectionNames(m_smartCollections)));
}

// Picks the one status card that fits the state, in a fixed order: a running capture, then an
// error, then a completed item. If an error and a completed item are both present, the error is
// shown. With none of them no card is in view.
void QuickCaptureCoreView::showCaptureState()
{
    QuickCaptureState &state = m_model.captureState();
    QWidget *card = nullptr;
    if (state.isCapturing()) {
        // Set on every call, even when the card is already up, so progress moves on without the
        // card fading in again.
        m_progress->setProgress(state.captureProgress());
        card = m_progress;
    } else if (state.captureError()) {
        m_error->setError(*state.captureError());
        card = m_error;
    } else if (state.completedItem()) {
        m_success->setItem(state.completedItem());
        card = m_success;
    }
    // The rest is for a change of card only. Repeated signals for the same card neither restart
    // its fade nor its reset timer.
    if (card != m_shownCard) {
        if (m_shownCard)
            m_shownCard->hide();
        m_shownCard = card;
        if (card) {
            card->show();
            fadeIn(card, 200);
        }
        // Once per coming into view of the success card; a card that went
        // away first (a new capture) takes its pending reset with it.
        if (card == m_success) {
            // Made at the first success and reused afterwards.
            if (!m_resetTimer)
                m_resetTimer = m_timerFactory();
            // Returns the model to its start after the delay. A further item that arrives while
            // the success card is still up changes the card's content but does not prolong the
            // delay.
            m_resetTimer->start(resetDelay, [this] { m_model.reset(); });
        } else if (m_resetTimer) {
            m_resetTimer->stop();
        }
    }
    // Outside the test above, because the question can come and go while the same card stays.
    showDuplicateAlert();
}

// Brings the alert in line with the state's flag: opens it when the flag is set and none is up,
// takes it down when the flag is cleared. It runs with every change of the capture state.
void QuickCaptureCoreView::showDuplicateAlert()
{
    QuickCaptureState &state = m_model.captureState();
    if (!state.showingDuplicateAlert()) {
        if (m_duplicateAlert) {
            // Hidden at once but deleted later, as this can run inside one of the alert's own
            // signals. The pointer is cleared right away, so a new question gets a new alert.
            m_duplicateAlert->hide();
            m_duplicateAlert->deleteLater();
            m_duplicateAlert = nullptr;
        }
        return;
    }
    // One alert per question: while it is up, later changes of the state do not open a second one
    // or alter its text.
    if (m_duplicateAlert)
        return;
    // The earlier item may be missing; the alert then asks without a title and leaves out the
    // button for viewing it.
    const std::shared_ptr<Item> existing = state.existingDuplicateItem();
    auto *alert = new QMessageBox(this);
    alert->setObjectName(QStringLiteral("duplicateAlert"));
    alert->setIcon(QMessageBox::Question);
    alert->setWindowTitle(tr("Duplicate URL Found"));
    alert->setText(tr("Duplicate URL Found"));
    // The saved title comes from a page: plain text, whatever it holds.
    alert->setTextFormat(Qt::PlainText);
    alert->setInformativeText(existing
            ? tr("This URL was already captured as '%1'. Would you like to capture it again?").arg(existing->title())
            : tr("This URL has already been captured. Would you like to capture it again?"));
    // Qt creates this label when the informative text is set, so the search has to come after
    // that. It is found by Qt's internal object name, hence the test for null. setTextFormat() on
    // the box covers the main text only.
    if (auto *informative = alert->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton *cancel = alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton *again = alert->addButton(tr("Capture Anyway"), QMessageBox::AcceptRole);
    QPushButton *view = existing ? alert->addButton(tr("View Existing"), QMessageBox::ActionRole) : nullptr;
    cancel->setObjectName(QStringLiteral("cancel"));
    again->setObjectName(QStringLiteral("captureAnyway"));
    if (view)
        view->setObjectName(QStringLiteral("viewExisting"));
    // Named outright, so that Escape gives the same answer as Cancel.
    alert->setEscapeButton(cancel);
    // buttonClicked() comes before finished(), so the answer has reached the model before the
    // handler below looks at the flag.
    connect(alert, &QMessageBox::buttonClicked, this, [this, again](QAbstractButton *button) {
        if (button == again)
            m_model.captureDuplicateAnyway();
        else
            m_model.cancelDuplicate();
    });
    // However it closes, the question is over.
    connect(alert, &QMessageBox::finished, this, [this, alert] {
        if (m_duplicateAlert == alert && m_model.captureState().showingDuplicateAlert())
            m_model.captureState().setShowingDuplicateAlert(false);
    });
    // Set before opening, so that a state change from here on finds the alert and does not make
    // another.
    m_duplicateAlert = alert;
    alert->setWindowModality(Qt::WindowModal);
    alert->open();
}

// Enter in the address field does not pass through the Capture button, so its disabled state would
// not hold it back. The same condition is tested here.
void QuickCaptureCoreView::submitAddress()
{
    if (m_model.canCapture())
        m_model.capture();
}

// Opens the sheet on the lists as last loaded and returns at once; the choices reach the model tap
// by tap through the bindings. A sheet that is already open is brought to the front instead.
void QuickCaptureCoreView::openCollectionSheet()
{
    if (m_sheet) {
        m_sheet->raise();
        return;
    }
    // Both functions go to the view model, which owns the selection. The sheet is a child of the
    // form and is deleted before the model, so `this` stays valid for them.
    CollectionSelectionView::SelectionBinding collections { [this] { return m_model.selectedCollections(); },
        [this](const QSet<QString> &paths) { m_model.setSelectedCollections(paths); } };
    CollectionSelectionView::SelectionBinding smart { [this] { return m_model.selectedSmartCollections(); },
        [this](const QSet<QString> &ids) { m_model.setSelectedSmartCollections(ids); } };
    // The dismiss action is left empty here because it needs the sheet it closes; it is set below,
    // before the sheet opens.
    auto *sheet = new CollectionSelectionView(m_collections, m_smartCollections, collections, smart, {}, this);
    QPointer<CollectionSelectionView> guard(sheet);
    // A new sheet each time: an empty search and both sections open.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        // Forgets the sheet only if it is still the current one, so a late signal cannot clear the
        // pointer to a newer sheet. It is deleted later because it is still sending this signal.
        if (m_sheet == sheet)
            m_sheet = nullptr;
        sheet->deleteLater();
    });
    // The sheet stores this action itself, so it holds a guarded pointer that turns null with the
    // sheet. Cancel and Done both end here with the same result, as the choices are already made.
    auto close = [guard] {
        if (guard)
            guard->done(QDialog::Accepted);
    };
    sheet->setDismissAction(close);
    sheet->setWindowModality(Qt::WindowModal);
    m_sheet = sheet;
    sheet->open();
}
