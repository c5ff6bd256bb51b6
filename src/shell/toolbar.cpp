/*
 * Lays out the toolbar strip from a fixed list of buttons merged with the forms' buttons, sorted
 * by left edge and numbered, and runs the hover tip. A mouse move on a button sends its status
 * text and starts a 500 ms timer. Each time the timer fires, the tip box is placed beside the
 * button last hovered, repeating while the timer runs. A move over the strip's own background
 * clears the status text, hides the tip and stops the timer. Clicks are passed up by the button's
 * objectName.
 */
#include "shell/toolbar.h"

#include "forms/forms.h"
#include "shell/toolbaricons.h"
#include "ui/twips.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

const QList<ToolbarButtonPlace>& toolbarButtons() {
    // Built once, on the first call; later changes to the forms' entries are not seen.
    static const QList<ToolbarButtonPlace> buttons = [] {
        QList<ToolbarButtonPlace> all{
            {0, "imgnuovo", 240, 375, 360, "Apri un nuovo lavoro", "Nuovo", 600, {}},
            {0, "imgapri", 600, 375, 360, "Apri un lavoro esistente", "Apri", 600, {}},
            {0, "imgsalva", 960, 360, 360, "Salva il lavoro corrente", "Salva", 600, {}},
            {0,
             "imgstampa",
             1680,
             375,
             375,
             "Stampa la relazione del lavoro corrente",
             "Stampa",
             600,
             {}},
            {0,
             "imgtaglia",
             2400,
             360,
             360,
             "Taglia il testo selezionato e mettilo negli appunti",
             "Taglia",
             600,
             {}},
            {0,
             "imgcopia",
             2760,
             360,
             360,
             "Copia negli appunti il testo selezionato",
             "Copia",
             600,
             {}},
            {0,
             "imgincolla",
             3120,
             360,
             360,
             "Incolla il testo presente negli appunti",
             "Incolla",
             600,
             {}},
            {0,
             "imgfsin",
             4920,
             360,
             375,
             "Apri la finestra per l'inserimento dei dati comuni a vari Modelli.",
             "Dati comuni",
             900,
             {}},
            // Apart from the models, as the commands of the work are apart
            // from the edit commands.
            {0,
             "imgcontrollo",
             10440,
             375,
             375,
             "Controlla la completezza del lavoro prima del deposito.",
             "Controllo",
             900,
             {}},
            {0,
             "imgregistro",
             10860,
             375,
             375,
             "Apri il registro delle pratiche, con il loro stato e le scadenze.",
             "Registro pratiche",
             1300,
             {}},
        };
        // The forms' buttons sit where their entries place them.
        for (const FormEntry& form : programForms().entries()) {
            const ToolbarPlace& place = form.toolbar;
            // A form without a button name has no place on the strip.
            if (!place.button.isEmpty())
                all.append({0, place.button, place.left, place.width, place.height,
                            place.statusText, place.tip, place.tipWidth, place.iconLabel});
        }
        // Stable, so buttons with equal left edges keep the order of the list above, fixed buttons
        // before forms.
        std::stable_sort(all.begin(), all.end(),
                         [](const ToolbarButtonPlace& a, const ToolbarButtonPlace& b) {
                             return a.left < b.left;
                         });
        // Numbered left to right, from 1.
        for (qsizetype i = 0; i < all.size(); ++i)
            all[i].code = int(i) + 1;
        return all;
    }();
    return buttons;
}

PictureButton::PictureButton(const ToolbarButtonPlace& place, QWidget* parent)
    : QLabel(parent)
    , m_place(place) {
    setObjectName(place.name);
    setMouseTracking(true);
    setGeometry(twipsToPixels(place.left), 0, twipsToPixels(place.width),
                twipsToPixels(place.height));
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::NoFrame);
    // Drawn at the label's size times the screen's pixel ratio, so this must follow setGeometry,
    // which gives that size.
    setPixmap(toolbarPicture(place.name, place.modelLabel, size(), devicePixelRatioF()));
    setAccessibleName(place.tooltip);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        setFrameStyle(QFrame::Box | QFrame::Plain);
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // Read before the frame is cleared: the pressed look is the only record that a left press
    // began on this button.
    const bool wasPressed = pressedLook();
    setFrameStyle(QFrame::NoFrame);
    event->accept();
    // A release outside the button, or of another mouse button, clears the look without a click.
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    // Taken here: passed on, the move would reach the strip, which clears the
    // status line.
    event->accept();
    emit hovered();
}

Toolbar::Toolbar(QWidget* parent)
    : QWidget(parent)
    , m_tooltip(new QLineEdit(this))
    , m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(strip);
    setFixedHeight(twipsToPixels(435));

    for (const ToolbarButtonPlace& place : toolbarButtons()) {
        auto* button = new PictureButton(place, this);
        m_buttons.append(button);
        connect(button, &PictureButton::hovered, this, [this, button] { hovered(button); });
        connect(button, &PictureButton::clicked, this,
                [this, button] { emit buttonClicked(button->objectName()); });
    }

    m_tooltip->setObjectName(QStringLiteral("txttooltip"));
    m_tooltip->setReadOnly(true);
    m_tooltip->setEnabled(false);
    m_tooltip->setFocusPolicy(Qt::NoFocus);
    // The tip box lets mouse events pass through, so the mouse over it still reaches the buttons
    // or strip beneath.
    m_tooltip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tooltip->setAlignment(Qt::AlignCenter);
    // A thin border and no inner padding: the short names must fit the
    // narrow box whole.
    m_tooltip->setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(255, 255, 0); color: black; "
                       "border: 1px solid black; padding: 0px; font-family: \"Liberation Sans\", "
                       "Arial; font-size: 10px; }"));
    m_tooltip->setGeometry(twipsToPixels(3600), twipsToPixels(120), twipsToPixels(375),
                           twipsToPixels(285));
    m_tooltip->hide();

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &Toolbar::placeTip);
}

PictureButton* Toolbar::button(const QString& name) const {
    for (PictureButton* b : m_buttons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void Toolbar::hovered(const PictureButton* button) {
    emit statusText(button->place().statusText);
    m_hoverButton = button->place().code;
    // Not restarted while running, so moving from button to button keeps the current interval and
    // the tip follows at the next tick.
    if (!m_timer->isActive())
        m_timer->start();
}

void Toolbar::hideTip() {
    m_tooltip->hide();
    m_timer->stop();
}

void Toolbar::placeTip() {
    // If no button has the stored code, as before any hover when it is 0, the box is left as it
    // is.
    for (const PictureButton* b : m_buttons) {
        if (b->place().code != m_hoverButton)
            continue;
        const ToolbarButtonPlace& place = b->place();
        // The first button's tip sits higher, 100 twips from the top instead of 150.
        const int top = place.name == QLatin1String("imgnuovo") ? 100 : 150;
        // The tip starts 350 twips right of the button's left edge: for imgapri at 600 it starts
        // at 950 twips.
        m_tooltip->setGeometry(twipsToPixels(place.left + 350), twipsToPixels(top),
                               twipsToPixels(place.tooltipWidth), twipsToPixels(285));
        m_tooltip->setText(place.tooltip);
        // Cursor at the start, so a text longer than the box shows its beginning.
        m_tooltip->setCursorPosition(0);
        m_tooltip->show();
        m_tooltip->raise();
        return;
    }
}

void Toolbar::mouseMoveEvent(QMouseEvent* event) {
    // Reached only by moves over the strip's background, since the buttons accept their own moves.
    emit statusText(QString());
    hideTip();
    QWidget::mouseMoveEvent(event);
}
