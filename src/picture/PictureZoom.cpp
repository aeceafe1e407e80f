/*
 * Scales a form's direct child widgets by a percentage, starting from the geometry and fonts
 * recorded at 100 %, so that rounding does not build up from one zoom to the next. setPercent()
 * records the placements when it leaves 100 % and then applies the new factor to the fonts,
 * styles, controls and window canvas. While zoomed, logicalPos() and moveLogically() work on the
 * recorded placements; at 100 % they go straight to the widget.
 */
#include "picture/PictureZoom.h"

#include "picture/LabelFitting.h"
#include "picture/ZoomStyle.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// Halves round up: 25 at zoom 1.5 is 37.5 and becomes 38.
int zoomedEdge(int logical, double zoom) {
    return static_cast<int>(std::floor(logical * zoom + 0.5));
}

// Rounded down, as on the drawing surfaces: a text fits where it fitted.
QFont zoomedFont(QFont font, double zoom) {
    // A font sized in points reports a pixel size of -1 and takes the other branch. A pixel size
    // of 13 at 1.25 is 16.25 and becomes 16; the lower bound of 1 is there because Qt refuses a
    // pixel size of 0.
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * zoom))));
    } else {
        font.setPointSizeF(std::floor(font.pointSizeF() * zoom));
    }
    return font;
}

// Qt sizes the slider's parts and the check box's square in fixed pixels.
bool drawsFixedSizeParts(const QWidget* control) {
    return qobject_cast<const QSlider*>(control) != nullptr ||
           qobject_cast<const QCheckBox*>(control) != nullptr;
}

} // namespace

PictureZoom::PictureZoom(QWidget& picture, Canvas& windowCanvas)
    : m_form(picture), m_windowCanvas(windowCanvas) {}

PictureZoom::~PictureZoom() = default;

// The size comes from the rounded edges, so rectangles that share an edge still touch. With x 3,
// width 5 and zoom 1.5 the edges 4.5 and 12 become 5 and 12, giving width 7, where 7.5 rounded by
// itself would give 8.
QRect PictureZoom::zoomed(const QRect& logical, double zoom) {
    const int left = zoomedEdge(logical.x(), zoom);
    const int top = zoomedEdge(logical.y(), zoom);
    return QRect(left, top, zoomedEdge(logical.x() + logical.width(), zoom) - left,
                 zoomedEdge(logical.y() + logical.height(), zoom) - top);
}

void PictureZoom::setPercent(int percent) {
    if (percent == m_percent || percent <= 0) {
        return;
    }
    // At 100 % the controls stand where the program put them: that is the
    // picture's own geometry, taken afresh each time the zoom leaves it.
    if (m_percent == 100) {
        capture();
    }
    m_percent = percent;
    apply();
}

void PictureZoom::capture() {
    m_placements.clear();
    for (QWidget* control : m_form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        m_placements.push_back({control, control->geometry(), control->font(),
                                control->testAttribute(Qt::WA_SetFont)});
    }
}

void PictureZoom::apply() {
    const double zoom = factor();
    // The new style is in place on every control before the old one goes.
    std::unique_ptr<ZoomStyle> style = zoom == 1.0 ? nullptr : std::make_unique<ZoomStyle>(zoom);
    m_form.setFont(zoomedFont(Fonts::window(), zoom));
    for (const Placement& placement : m_placements) {
        if (placement.control != nullptr && drawsFixedSizeParts(placement.control)) {
            // setStyle() takes no ownership, so m_style has to keep the object alive afterwards. A
            // null style at zoom 1 gives the control back the application's style.
            placement.control->setStyle(style.get());
        }
        place(placement, zoom);
    }
    m_style = std::move(style);
    m_windowCanvas.setScale(zoom * m_form.devicePixelRatioF());
    m_form.resize(m_form.sizeHint());
    m_form.updateGeometry();
    m_form.update();
}

void PictureZoom::place(const Placement& placement, double zoom) {
    QWidget* control = placement.control;
    // The QPointer turns null when the control has been deleted since capture().
    if (control == nullptr) {
        return;
    }
    control->setGeometry(zoomed(placement.geometry, zoom));
    // A control without a font of its own inherits the form's, which apply() has already zoomed.
    if (placement.ownFont) {
        control->setFont(zoomedFont(placement.font, zoom));
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        LabelFitting::fit(label);
    }
    if (auto* view = dynamic_cast<ImageView*>(control)) {
        view->setZoom(zoom);
    }
}

// Null at 100 %, where the records may be left over from an earlier zoom, and for a control that
// was no direct child at the last capture().
const PictureZoom::Placement* PictureZoom::placementOf(const QWidget* control) const {
    if (m_percent == 100) {
        return nullptr;
    }
    const auto found = std::find_if(m_placements.begin(), m_placements.end(),
                                    [control](const Placement& p) { return p.control == control; });
    return found != m_placements.end() ? &*found : nullptr;
}

QPoint PictureZoom::logicalPos(const QWidget* control) const {
    const Placement* placement = placementOf(control);
    return placement != nullptr ? placement->geometry.topLeft() : control->pos();
}

void PictureZoom::moveLogically(QWidget* control, QPoint logical) {
    const Placement* found = placementOf(control);
    if (found == nullptr) {
        control->move(logical);
        return;
    }
    // The record moves along with the control, so that the next zoom, the return to 100 %
    // included, starts from the new place.
    Placement& placement = m_placements[std::size_t(found - m_placements.data())];
    placement.geometry.moveTopLeft(logical);
    control->move(zoomed(placement.geometry, factor()).topLeft());
}
