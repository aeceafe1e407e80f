#include "app/TForm1.h"

#include "app/AppIcon.h"
#include "app/WalkthroughActions.h"
#include "model/ValueCellColumn.h"
#include "picture/LabelFitting.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "texts/SpeedHint.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <utility>

namespace {

constexpr QSize clientSize = TForm1::pictureSize;
// The frame of a window on the desktop the layout was designed for: the
// signature line is placed from the outer size, so a platform that reports
// no frame (no window manager, or the offscreen platform) gets this one.
constexpr QSize standardFrame{16, 38};

// The window's surface holds the screen's device pixels. While the window is
// built it has no platform window yet, so the primary screen tells the ratio.
double screenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    return button;
}

QLabel* makeLabel(QWidget* parent, QPoint position) {
    auto* label = new QLabel(parent);
    label->move(position);
    return label;
}

QSlider* makeItemCountSlider(QWidget* parent) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setGeometry(457, 27, 31, 209);
    slider->setRange(0, 10);
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksRight);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    return slider;
}

QSlider* makeSpeedSlider(QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setGeometry(664, 428, 120, 30);
    slider->setRange(0, 20);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(2);
    slider->setPageStep(2);
    return slider;
}

template <typename Control> Control* makeControl(QWidget* parent, QRect geometry) {
    auto* control = new Control(parent);
    control->setGeometry(geometry);
    return control;
}

void setLabel(QLabel* label, QRect bounds, bool wordWrap, const QString& caption) {
    label->setGeometry(bounds);
    label->setWordWrap(wordWrap);
    label->setText(caption);
    LabelFitting::fit(label);
}

// The sizes the start-up gives the word-wrapped labels: they bound where the
// caption breaks, in whatever language it is written.
constexpr QSize narrowLabelSize{25, 23};
constexpr QSize cellCaptionSize{35, 23};

QString windowCaption() {
    return TForm1::tr("Třídění čísel podle velikosti");
}

QString itemCountCaption() {
    return TForm1::tr("Počet čísel");
}

QString heldValueCaption() {
    //: Above the value cell of pp, which holds a number while two are swapped.
    return TForm1::tr("Pomocná proměnná");
}

QString swapMadeCaption() {
    //: Above the tick box that shows the swap flag.
    return TForm1::tr("Proběhla zaměna");
}

QString stepCaption() {
    //: The caption of the three buttons that run one step at once.
    return TForm1::tr("Krok dál");
}

QString itemCountHint() {
    return TForm1::tr("Indikuje počet prvků v poli");
}

QString swapMadeHint() {
    return TForm1::tr("Indikuje prohození prvků pole");
}

} // namespace

TForm1::TForm1(Clock& clock, std::uint32_t randomSeed)
    : m_random(randomSeed), m_numberRandom(randomSeed),
      m_windowCanvas(std::make_unique<Canvas>(clientSize, SystemColors::face, screenPixelRatio())),
      Image1(makeControl<ImageView>(this, {0, 8, 433, 433})), Label1(makeLabel(this, {449, 8})),
      Label2(makeLabel(this, {457, 242})), Label3(makeLabel(this, {504, 112})),
      Label4(makeLabel(this, {504, 136})), Label5(makeLabel(this, {687, 8})),
      Button1(makeButton(this, tr("Tvorba algoritmu"), {616, 464, 106, 25})),
      Button2(makeButton(this, tr("Program v Delphi"), {616, 495, 106, 25})),
      Button3(makeButton(this, tr("Animovaný výpočet"), {616, 526, 106, 25})),
      Button4(makeButton(this, stepCaption(), {728, 525, 56, 25})),
      Button5(makeButton(this, stepCaption(), {728, 494, 56, 25})),
      Button6(makeButton(this, stepCaption(), {728, 463, 56, 25})),
      TrackBar1(makeItemCountSlider(this)), Edit1(makeControl<QLineEdit>(this, {240, 488, 41, 21})),
      Memo1(makeControl<NotesPanel>(this, {112, 336, 113, 146})),
      CheckBox1(makeControl<QCheckBox>(this, {720, 39, 41, 17})), TrackBar2(makeSpeedSlider(this)),
      m_zoom(*this, *m_windowCanvas), m_cells(*this, m_zoom), m_speed(*this, *TrackBar2),
      m_image(*Image1),
      m_arrows(clock, *m_windowCanvas, [this] { return m_run.model().state().loopIndex; }),
      m_loopIndex(*Edit1), m_blockHelp(*Memo1),
      m_signature(clock, *m_windowCanvas, m_random, [this] { return outerSize(); }),
      m_stage{*this,      m_image, m_cells,    m_arrows, m_loopIndex, *Memo1, m_blockHelp,
              *TrackBar1, m_speed, *CheckBox1, *Label4,  *Label5,     m_zoom},
      m_construction(m_stage, clock, *Button6), m_listing(m_stage, clock, *Button5),
      m_run(m_stage, clock, *Button4, [this] { return m_numberRandom.below(100); }),
      m_walkthroughs(m_stage, {&m_construction, &m_listing, &m_run}) {
    nameTimers();
    setWindowTitle(windowCaption());
    setWindowIcon(AppIcon::icon());
    setFont(Fonts::window());
    resize(clientSize);
    m_windowCanvas->setFont(Fonts::window(), SystemColors::windowText);
    // The screen's pixel ratio is the surface's scale without the zoom; asking
    // the widget for it at every drawing would look the screen up each time.
    m_windowCanvas->setChangeListener([this](const QRect& device) {
        const double ratio = m_windowCanvas->scale() / m_zoom.factor();
        update(m_pendingRepaint.add(Canvas::widgetArea(device, ratio)));
    });
    connectHandlers();
    setTabOrder();
    FormCreate();
    describeForScreenReaders();
    m_walkthroughActions =
        new WalkthroughActions(*this, m_walkthroughs, {TrackBar1, TrackBar2, Memo1});
}

TForm1::~TForm1() {
    stopAllTimers();
}

void TForm1::nameTimers() {
    const std::pair<Timer*, const char*> timers[] = {
        {&m_construction.timer(), "Timer2"},
        {&m_run.timer(), "Timer3"},
        {&m_arrows.timer(TransferArrows::Arrow::Right), "Timer4"},
        {&m_listing.timer(), "Timer6"},
        {&m_arrows.timer(TransferArrows::Arrow::Left), "Timer7"},
        {&m_arrows.timer(TransferArrows::Arrow::Down), "Timer8"},
        {&m_signature.timer(), "Timer9"}};
    for (const auto& [timer, name] : timers) {
        timer->setName(name);
    }
}

void TForm1::connectHandlers() {
    const auto clicked = &QPushButton::clicked;
    connect(Button1, clicked, this, [this] { Button1Click(); });
    connect(Button2, clicked, this, [this] { Button2Click(); });
    connect(Button3, clicked, this, [this] { Button3Click(); });
    connect(Button4, clicked, this, [this] { Button4Click(); });
    connect(Button5, clicked, this, [this] { Button5Click(); });
    connect(Button6, clicked, this, [this] { Button6Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    Image1->setMouseDownHandler(
        [this](Qt::MouseButton button, int x, int y) { Image1MouseDown(button, x, y); });
    Image1->setMouseMoveHandler([this](int x, int y) { Image1MouseMove(x, y); });
    // After a click on a block the pointer stays on the chart, where moving it
    // away would put the notes' heading back: the wheel there scrolls the notes.
    Image1->setWheelHandler([this](QWheelEvent* wheel) { return Memo1->scrollBy(wheel); });
    m_construction.timer().setOnTick([this] { Timer2Timer(); });
    m_run.timer().setOnTick([this] { Timer3Timer(); });
    m_listing.timer().setOnTick([this] { Timer6Timer(); });
}

QPushButton* TForm1::startButton(Walkthrough walkthrough) const {
    switch (walkthrough) {
    case Walkthrough::Construction:
        return Button1;
    case Walkthrough::Listing:
        return Button2;
    case Walkthrough::Run:
        break;
    }
    return Button3;
}

QPushButton* TForm1::stepButton(Walkthrough walkthrough) const {
    return &m_walkthroughs.side(walkthrough).stepButton();
}

QSize TForm1::sizeHint() const {
    return PictureZoom::zoomed(QRect(QPoint(), clientSize), m_zoom.factor()).size();
}

void TForm1::setTabOrder() {
    QWidget* const order[] = {Button1,   Button2, Button3, Button4,   Button5,  Button6,
                              TrackBar1, Edit1,   Memo1,   CheckBox1, TrackBar2};
    for (std::size_t k = 1; k < std::size(order); ++k) {
        QWidget::setTabOrder(order[k - 1], order[k]);
    }
}

void TForm1::FormCreate() {
    stopWalkthroughTimers();
    Memo1->hide();
    Memo1->setColor(QColor(240, 240, 240));
    Memo1->setFontColor(QColor(20, 20, 20));
    Memo1->setFont(Fonts::tahomaWithCellHeight(18));
    Memo1->clear();
    Memo1->setGeometry(260, 420, 290, 140);
    Memo1->showComposed(&NotesPanel::heading);
    setButtonHints();
    layOutControls();
    createRunTimeImages();
    DrawSpeedFigure();
    describeForStatusBar();
}

void TForm1::setButtonHints() {
    Button1->setToolTip(tr("Postupně vytvoří vývojový diagram"));
    Button2->setToolTip(tr("Zobrazí odpovídající program v Delphi"));
    Button3->setToolTip(tr("Provede postupně jednotlivé příkazy programu"));
    Button4->setToolTip(tr("Provede následující příkaz programu"));
    Button5->setToolTip(tr("Provede posun o jeden příkaz programu"));
    Button6->setToolTip(QStringLiteral("*"));
}

// The status bar of the window around the picture shows a control's hint
// while the pointer is over it; the texts belong to that window's
// translations.
void TForm1::describeForStatusBar() {
    for (QWidget* control : std::initializer_list<QWidget*>{Button1, Button2, Button3, Button4,
                                                            Button5, Label2, CheckBox1}) {
        control->setStatusTip(control->toolTip());
    }
    // The tooltip of the construction's step button is a bare "*"; the status
    // bar says what the button does.
    Button6->setStatusTip(
        QCoreApplication::translate("MainWindow", "Přidá do vývojového diagramu další blok"));
    TrackBar1->setStatusTip(
        QCoreApplication::translate("MainWindow", "Kolik čísel se třídí: 2 až 10"));
    Memo1->setStatusTip(QCoreApplication::translate(
        "MainWindow", "Poznámky: delší text posouvá kolečko myši, šipky a klávesy PgUp a PgDn"));
    describeSpeed();
}

// The speed slider's hint gives the time of one step at its speed.
void TForm1::describeSpeed() {
    const QString hint = SpeedHint::description(TrackBar2->value());
    TrackBar2->setToolTip(hint);
    TrackBar2->setStatusTip(hint);
}

// The controls keep their places; the word-wrapped labels are fitted to their
// new captions from the sizes they were given at start-up.
void TForm1::showControlTexts() {
    setWindowTitle(windowCaption());
    Button1->setText(tr("Tvorba algoritmu"));
    Button2->setText(tr("Program v Delphi"));
    Button3->setText(tr("Animovaný výpočet"));
    for (QPushButton* button : {Button4, Button5, Button6}) {
        button->setText(stepCaption());
    }
    setButtonHints();
    // The labels wrap within their start-up widths as the zoom shows them.
    const auto atZoom = [this](QSize logical) {
        return PictureZoom::zoomed(QRect(QPoint(), logical), m_zoom.factor()).size();
    };
    setLabel(Label1, {Label1->pos(), atZoom(narrowLabelSize)}, true, itemCountCaption());
    Label2->setToolTip(itemCountHint());
    CheckBox1->setToolTip(swapMadeHint());
    setLabel(Label4, {Label4->pos(), atZoom(cellCaptionSize)}, true, heldValueCaption());
    setLabel(Label5, {Label5->pos(), atZoom(cellCaptionSize)}, true, swapMadeCaption());
    describeForStatusBar();
}

void TForm1::layOutControls() {
    Image1->resize(ChartImage::size);
    setLabel(Label1, {{Image1->width() + 10, 3}, narrowLabelSize}, true, itemCountCaption());
    TrackBar1->move(Image1->width() + 10, Label1->y() + 25);
    TrackBar1->setMinimum(1);
    TrackBar1->setMaximum(10);
    TrackBar1->setValue(7);
    m_itemCount = TrackBar1->value();
    TrackBar1->resize(TrackBar1->width(), 385);
    setLabel(Label2, {Image1->width() + 10, TrackBar1->y() + TrackBar1->height() + 3, 25, 23},
             false, QStringLiteral("n = %1").arg(TrackBar1->value()));
    Label2->setToolTip(itemCountHint());
    // Placed from where Label5 stands in the stored layout: Label5 moves later.
    CheckBox1->setGeometry(Label5->x() + 58, Label5->y() + 25, 25, CheckBox1->height());
    CheckBox1->hide();
    CheckBox1->setText(QString());
    CheckBox1->setToolTip(swapMadeHint());
    setLabel(Label3, {Image1->width() + 10, TrackBar1->y() + TrackBar1->height() + 28, 25, 23},
             false, QStringLiteral("[i]"));
    Edit1->setGeometry(Image1->width() + 10, TrackBar1->y() + TrackBar1->height() + 45, 25, 23);
    Edit1->clear();
}

void TForm1::createRunTimeImages() {
    m_speed.place(Button1->x());
    m_cells.layOut();
    TrackBar1->update();
    const int captionTop = ValueCellColumn::columnTop - 26;
    setLabel(Label4, {{Image1->width() + 92, captionTop}, cellCaptionSize}, true,
             heldValueCaption());
    Label4->hide();
    setLabel(Label5, {{Image1->width() + 170, captionTop}, cellCaptionSize}, true,
             swapMadeCaption());
    Label5->hide();
}

void TForm1::TrackBar1Change() {
    if (TrackBar1->value() < 2) {
        TrackBar1->setValue(2);
    }
    Label2->setText(QStringLiteral("n = %1").arg(TrackBar1->value()));
    LabelFitting::fit(Label2);
    m_itemCount = TrackBar1->value();
}

void TForm1::TrackBar2Change() {
    describeSpeed();
    DrawSpeedFigure();
    m_run.speedChanged();
}

void TForm1::DrawSortFlowchart(int activeBlock) {
    m_image.drawSortFlowchart(activeBlock, TrackBar1->value());
}

void TForm1::Image1MouseDown(Qt::MouseButton Button, int X, int Y) {
    const auto stepButton =
        Button6->isEnabled() ? ConstructionStepButton::Enabled : ConstructionStepButton::Disabled;
    m_blockHelp.mouseDown(Button, X, Y, stepButton, m_itemCount);
}

// A language switch leaves every walkthrough where it is: the texts change,
// and what the picture shows is drawn again in the new language. The motto
// starts again from its first letter.
void TForm1::retranslate() {
    showControlTexts();
    m_signature.startAgain();
    m_loopIndex.retranslate();
    Memo1->recompose();
    if (m_walkthroughActions != nullptr) {
        m_walkthroughActions->retranslate();
    }
    describeForScreenReaders();
    m_image.redraw();
}

// Inside the main window the picture has no frame of its own, so the menu
// and status bars around it never move the signature line.
QSize TForm1::outerSize() const {
    const QSize frame = frameGeometry().size() - size();
    return clientSize + (frame.isNull() ? standardFrame : frame);
}

void TForm1::stopWalkthroughTimers() {
    for (const Walkthrough walkthrough :
         {Walkthrough::Construction, Walkthrough::Listing, Walkthrough::Run}) {
        m_walkthroughs.side(walkthrough).timer().stop();
    }
    for (const auto arrow :
         {TransferArrows::Arrow::Right, TransferArrows::Arrow::Left, TransferArrows::Arrow::Down}) {
        m_arrows.timer(arrow).stop();
    }
}

void TForm1::stopAllTimers() {
    stopWalkthroughTimers();
    m_signature.timer().stop();
}

void TForm1::FormClose() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    m_walkthroughs.close();
    // No tick may reach a handler that draws on the images freed below.
    stopAllTimers();
    m_cells.close();
    m_speed.close();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::paintEvent(QPaintEvent* event) {
    m_pendingRepaint.clear();
    QPainter painter(this);
    m_windowCanvas->paintOnto(painter, event->rect(), devicePixelRatioF());
}
