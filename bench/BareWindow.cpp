/*
 * Fills one parentless widget with standard Qt controls at fixed pixel positions, with no layout
 * and no signal connected. Each control is created with the window as its parent, so the returned
 * pointer owns them all and deleting the window deletes them. The window is handed back hidden;
 * showing it also shows its children, except those hidden explicitly here.
 */
#include "BareWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

std::unique_ptr<QWidget> makeBareWindow() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Třídění čísel podle velikosti"));
    window->resize(792, 566);
    (new QWidget(window.get()))->setGeometry(0, 8, 560, 572);
    const std::pair<QString, QRect> buttons[] = {
        {QStringLiteral("Tvorba algoritmu"), {616, 464, 106, 25}},
        {QStringLiteral("Program v Delphi"), {616, 495, 106, 25}},
        {QStringLiteral("Animovaný výpočet"), {616, 526, 106, 25}},
        {QStringLiteral("Krok dál"), {728, 525, 56, 25}},
        {QStringLiteral("Krok dál"), {728, 494, 56, 25}},
        {QStringLiteral("Krok dál"), {728, 463, 56, 25}}};
    for (const auto& [caption, geometry] : buttons) {
        (new QPushButton(caption, window.get()))->setGeometry(geometry);
    }
    const std::pair<QString, QPoint> labels[] = {{QStringLiteral("Počet čísel"), {570, 3}},
                                                 {QStringLiteral("n = 7"), {570, 416}},
                                                 {QStringLiteral("[i]"), {570, 441}},
                                                 {QStringLiteral("Pomocná proměnná"), {652, 2}},
                                                 {QStringLiteral("Proběhla zaměna"), {730, 2}}};
    // Labels are only moved, never sized: outside a layout, Qt fits each one to its text when it
    // is first shown.
    for (const auto& [caption, position] : labels) {
        (new QLabel(caption, window.get()))->move(position);
    }
    auto* itemCount = new QSlider(Qt::Vertical, window.get());
    itemCount->setGeometry(570, 28, 31, 385);
    itemCount->setRange(1, 10);
    // Keep this equal to the "n = 7" label, which is fixed text and does not follow the slider.
    itemCount->setValue(7);
    auto* speed = new QSlider(Qt::Horizontal, window.get());
    speed->setGeometry(664, 428, 120, 30);
    speed->setRange(0, 20);
    (new QLineEdit(window.get()))->setGeometry(570, 458, 25, 23);
    auto* notes = new QPlainTextEdit(QStringLiteral("POZNÁMKY:"), window.get());
    notes->setGeometry(260, 420, 290, 140);
    // An explicit hide outlasts the parent's show(), so the panel exists but is not painted.
    notes->hide();
    (new QCheckBox(window.get()))->setGeometry(745, 33, 25, 17);
    // Twelve squares stand 40 pixels apart, from y = 28 for k = 0 to y = 468 for k = 11, and only
    // the last is visible.
    for (int k = 0; k < 12; ++k) {
        auto* image = new QWidget(window.get());
        image->setGeometry(605, 28 + 40 * k, 25, 25);
        image->setVisible(k == 11);
    }
    return window;
}
