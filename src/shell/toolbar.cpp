#include "shell/toolbar.h"

#include "shell/toolbaricons.h"
#include "ui/twips.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

const QList<ToolbarButtonPlace>& toolbarButtons() {
    static const QList<ToolbarButtonPlace> buttons{
        {1, "imgnuovo", 240, 375, 360, "Apri un nuovo lavoro", "Nuovo", 600},
        {2, "imgapri", 600, 375, 360, "Apri un lavoro esistente", "Apri", 600},
        {3, "imgsalva", 960, 360, 360, "Salva il lavoro corrente", "Salva", 600},
        {4, "imgstampa", 1680, 375, 375, "Stampa la relazione del lavoro corrente", "Stampa", 600},
        {5, "imgtaglia", 2400, 360, 360, "Taglia il testo selezionato e mettilo negli appunti",
         "Taglia", 600},
        {6, "imgcopia", 2760, 360, 360, "Copia negli appunti il testo selezionato", "Copia", 600},
        {7, "imgincolla", 3120, 360, 360, "Incolla il testo presente negli appunti", "Incolla",
         600},
        {8, "imgfsin", 4920, 360, 375,
         "Apri la finestra per l'inserimento dei dati comuni a vari Modelli.", "Dati comuni", 900},
        {9, "imgfana", 5400, 360, 360,
         "Apri la finestra la stampa del Modello D denuncia dei lavori.", "Modello D", 900},
        {10, "Image1", 5880, 375, 375,
         "Apri la finestra la stampa del Modello A1 (dichiarazione committenti.", "Modello A1",
         900},
        {11, "Image2", 6360, 375, 375,
         "Apri la finestra la stampa del Modello A2 dichiarazione costruttore.", "Modello A2", 900},
        {12, "Image3", 6840, 375, 375,
         "Apri la finestra la stampa del Modello A3 asseverazione del progettista architettonico.",
         "Modello A3", 900},
        {13, "Image4", 7320, 375, 375,
         "Apri la finestra la stampa del Modello A4 asseverazione del progettista strutturale.",
         "Modello A4", 900},
        {14, "Image5", 7800, 375, 375,
         "Apri la finestra la stampa del Modello A5 asseverazione del geologo.", "Modello A5", 900},
        {15, "Image6", 8280, 375, 375,
         "Apri la finestra la stampa del Modello A6 accettazione incarico Direttore dei lavori.",
         "Modello A6", 900},
        {16, "Image7", 8760, 375, 375,
         "Apri la finestra la stampa del Modello A7 accettazione incarico collaudatore.",
         "Modello A7", 900},
        {17, "Image8", 9240, 375, 375,
         "Apri la finestra la stampa del Modello A8 accettazione progettisti e geologo per lavori "
         "di variante.",
         "Modello A8", 900},
        {18, "Image9", 9720, 375, 375,
         "Apre la finestra per la stampa del Modello A9 calcolo contributo.", "Modello A9", 900},
        // Apart from the models, as the commands of the work are apart from
        // the edit commands.
        {19, "imgcontrollo", 10440, 375, 375,
         "Controlla la completezza del lavoro prima del deposito.", "Controllo", 900},
    };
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
    setPixmap(toolbarPicture(place.name, size(), devicePixelRatioF()));
    setAccessibleName(place.tooltip);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        setFrameStyle(QFrame::Box | QFrame::Plain);
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressedLook();
    setFrameStyle(QFrame::NoFrame);
    event->accept();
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
    if (!m_timer->isActive())
        m_timer->start();
}

void Toolbar::hideTip() {
    m_tooltip->hide();
    m_timer->stop();
}

void Toolbar::placeTip() {
    for (const PictureButton* b : m_buttons) {
        if (b->place().code != m_hoverButton)
            continue;
        const ToolbarButtonPlace& place = b->place();
        const int top = place.name == QLatin1String("imgnuovo") ? 100 : 150;
        m_tooltip->setGeometry(twipsToPixels(place.left + 350), twipsToPixels(top),
                               twipsToPixels(place.tooltipWidth), twipsToPixels(285));
        m_tooltip->setText(place.tooltip);
        m_tooltip->setCursorPosition(0);
        m_tooltip->show();
        m_tooltip->raise();
        return;
    }
}

void Toolbar::mouseMoveEvent(QMouseEvent* event) {
    emit statusText(QString());
    hideTip();
    QWidget::mouseMoveEvent(event);
}
