#include "focusring.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFocusFrame>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The value (as in HSV) of the ring's dark blue. No colour of that value is brighter than grey 64,
// of luminance 0.051, so against any ground either it or white stands at 3.2:1 or more.
constexpr int darkValue = 64;

double luminance(const QColor& colour) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor ringColour(const QPalette& palette, const QColor& ground) {
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor dark = QColor::fromHsv(highlight.hsvHue(), highlight.hsvSaturation(), darkValue);
    const QColor light(Qt::white);
    return contrastRatio(dark, ground) >= contrastRatio(light, ground) ? dark : light;
}

QRegion ring(const QRect& r) {
    return QRegion(r).subtracted(r.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth));
}

void drawRing(QPainter* painter, const QRegion& ring, const QPalette& palette,
              const QColor& ground) {
    const QColor colour = ringColour(palette, ground);
    for (const QRect& part : ring)
        painter->fillRect(part, colour);
}

const QFocusFrame* focusFrame(const QStyleOption* option, const QWidget* widget) {
    if (const auto* frame = qobject_cast<const QFocusFrame*>(widget)) return frame;
    return option ? qobject_cast<const QFocusFrame*>(option->styleObject) : nullptr;
}

// The colour w stands on: its own ground where it paints one, else the ground under it.
QColor groundOf(const QWidget* w) {
    while (!w->autoFillBackground() && !w->isWindow())
        w = w->parentWidget();
    return w->palette().color(w->backgroundRole());
}

// The ground under a focus rectangle: a view tells the ground of its cell; a caption stands on
// its control's.
QColor groundUnder(const QStyleOption* option, const QWidget* widget) {
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    if (focus && focus->backgroundColor.isValid()) return focus->backgroundColor;
    return widget ? groundOf(widget) : option->palette.color(QPalette::Window);
}

// The focus rectangle of a caption, kept a pixel inside a control that paints a ground of its
// own: the ring then stands on that ground alone, the one its colour was picked against, and
// never borders the window's.
QRect onOwnGround(const QRect& r, const QWidget* widget) {
    if (!widget || !widget->autoFillBackground()) return r;
    return r & widget->rect().adjusted(1, 1, -1, -1);
}

// The ground of a cell: the selection's, the cell's own colour, or the view's.
QColor groundOf(const QStyleOptionViewItem& cell) {
    if (cell.state & QStyle::State_Selected) return cell.palette.color(QPalette::Highlight);
    if (cell.backgroundBrush.style() != Qt::NoBrush) return cell.backgroundBrush.color();
    return cell.palette.color(QPalette::Base);
}

// The part of a cell its content (text, icon, check) covers, as the style paints it there: the
// content alone is painted on a clear picture of the cell and the pixels it touched are taken.
QRect contentOf(const QStyle* style, QStyleOptionViewItem cell, const QWidget* widget,
                qreal ratio) {
    cell.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    cell.backgroundBrush = Qt::NoBrush;
    cell.features &= ~QStyleOptionViewItem::Alternate;
    QImage picture((QSizeF(cell.rect.size()) * ratio).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.translate(-cell.rect.topLeft());
        style->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, widget);
    }
    QRect touched;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y))) touched |= QRect(x, y, 1, 1);
    const QRectF logical(touched.topLeft() / ratio, touched.size() / ratio);
    return logical.toAlignedRect().translated(cell.rect.topLeft());
}

// The ground round the control a focus frame goes round.
QColor groundAround(const QFocusFrame* frame, const QStyleOption* option) {
    const QWidget* control = frame ? frame->widget() : nullptr;
    return control ? groundOf(control->parentWidget()) : option->palette.color(QPalette::Window);
}

// The application's style, with the ring wherever the focus is marked: the focus frame round a
// control (which Qt's QFocusFrame places and masks as this style tells it) and the focus
// rectangle of a cell or a caption.
class FocusRingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect)
            drawRing(painter, ring(onOwnGround(option->rect, widget)), option->palette,
                     groundUnder(option, widget));
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element == CE_FocusFrame)
            drawRing(painter, ring(option->rect), option->palette,
                     groundAround(focusFrame(option, widget), option));
        else if (element == CE_ItemViewItem && cell && (cell->state & State_HasFocus))
            drawCurrentCell(*cell, painter, widget);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

    // A line of a list is as high as its text and the ring above and below it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const QSize own = QProxyStyle::sizeFromContents(type, option, size, widget);
        return type == CT_ItemViewItem ? own.grownBy(QMargins(0, ringWidth, 0, ringWidth)) : own;
    }

    // A text set against the top or the bottom of its cell stands clear of the ring's width
    // there, as Qt keeps it clear of the ring's sides.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subElementRect(element, option, widget);
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element != SE_ItemViewItemText || !cell) return r;
        if (cell->displayAlignment & Qt::AlignTop) r.setTop(r.top() + ringWidth);
        if (cell->displayAlignment & Qt::AlignBottom) r.setBottom(r.bottom() - ringWidth);
        return r;
    }

    // The focus frame stands the ring's width out from the control all round.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const bool margin = metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin;
        if (margin && focusFrame(option, widget)) return ringWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The focus frame lies over the window, above every control, and shows only its ring.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_FocusFrame_AboveWidget) return true;
        auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(data);
        if (hint == SH_FocusFrame_Mask && mask && option) {
            mask->region = ring(option->rect);
            return true;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

  private:
    // The cell as the style paints it, then the ring inside its edges, less what its content
    // covers: where a short row leaves the text less room than the ring's width, the ring grows
    // thinner beside the text rather than hide any of it.
    void drawCurrentCell(const QStyleOptionViewItem& cell, QPainter* painter,
                         const QWidget* widget) const {
        QStyleOptionViewItem plain(cell);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(CE_ItemViewItem, &plain, painter, widget);
        const QRect edges = subElementRect(SE_ItemViewItemFocusRect, &cell, widget);
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QRegion free = ring(edges).subtracted(contentOf(this, plain, widget, ratio));
        drawRing(painter, free, cell.palette, groundOf(cell));
    }
};

// Whether the control shows the focus without a frame round it: a check box or an option
// button marks its caption, as Qt places its focus rectangle (a ring round the whole box would
// stand far from a short caption); the list that pops up from a combo box fills the popup, and
// shows its current line.
bool marksItself(const QWidget* w) {
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           w->window()->windowType() == Qt::Popup;
}

// Moves the focus frame onto the control that has the focus. The frame lives in the window
// of the control it goes round, and goes with that window: a new one is made when needed.
void frameFocus(QWidget* control) {
    static QPointer<QFocusFrame> frame;
    if (!control || marksItself(control)) {
        if (frame) frame->setWidget(nullptr);
        return;
    }
    if (!frame) frame = new QFocusFrame(control->window());
    frame->setWidget(control);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void showKeyboardFocus() {
    if (dynamic_cast<FocusRingStyle*>(QApplication::style())) return;
    // Over a style of the same kind as the one in use, which the new one replaces.
    QApplication::setStyle(
        new FocusRingStyle(QStyleFactory::create(QApplication::style()->name())));
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget*, QWidget* now) { frameFocus(now); });
    frameFocus(QApplication::focusWidget());
}

} // namespace platform
