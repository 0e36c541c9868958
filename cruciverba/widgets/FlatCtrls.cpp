/*
 * Paints and drives a push button that draws itself. TFlatButtonGlyph cuts a strip image into
 * per-state glyphs, caches each state's image once made, and places glyph and caption inside a
 * content rectangle; the button's paintEvent draws background and frame, shrinks the rectangle and
 * hands it to the glyph object. The button keeps one state_ that presses, moves, releases, the
 * space bar, focus loss and enabling rewrite, while drawnState lays the flat look on top. Every
 * click, whether from a release inside, the space bar, the repeat timer or the caption's shortcut,
 * goes through click(). Buttons that share a parent and a group index keep one another up through
 * updateExclusive and groupChanged.
 */
#include "FlatCtrls.h"

#include "DrawUtils.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Image and its transparent colour turned into one image with clear pixels, ready to draw.
QImage Masked(const QImage& image, const QColor& transparent) {
    // Premultiplied ARGB filled with full transparency, so any pixel the blit does not paint stays
    // clear when the result is drawn.
    QImage masked(image.size(), QImage::Format_ARGB32_Premultiplied);
    masked.fill(Qt::transparent);
    QPainter painter(&masked);
    BlitBitmapTransparent(painter, image, transparent, masked.rect(), image.rect());
    return masked;
}

// The inactive look of a glyph: every pixel other than the transparent colour and the face in
// its grey level.
QImage Grayed(const QImage& image, const QColor& transparent, const QColor& face) {
    // RGB32 holds one QRgb per pixel, so each scan line can be read as a QRgb array; the alpha
    // byte is masked off in the compares.
    QImage grey = image.convertToFormat(QImage::Format_RGB32);
    const QRgb keep1 = transparent.rgb() & 0xFFFFFF, keep2 = face.rgb() & 0xFFFFFF;
    for (int y = 0; y < grey.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = riga[x] & 0xFFFFFF;
            // The transparent and face colours are left as they are, so Masked can still clear the
            // transparent pixels afterwards.
            if (p == keep1 || p == keep2) continue;
            // The weights add up to 256, so white stays white: (77+150+29)*255/256 = 255; pure red
            // (255,0,0) gives 19635/256 = 76.
            const int level = (77 * qRed(p) + 150 * qGreen(p) + 29 * qBlue(p)) / 256;
            riga[x] = qRgb(level, level, level);
        }
    }
    return grey;
}

// The enum's five values, in declaration order, index the five cached images.
int StateIndex(TButtonState state) {
    return static_cast<int>(state);
}

// Side layouts place glyph and caption along the width; top and bottom layouts along the height.
bool SideLayout(TButtonLayout layout) {
    return layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
}

// Draws a 1-pixel frame on rect's edges and shrinks rect inside it.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    // QRect's right and bottom are inclusive, so the lines lie on the rectangle's outermost
    // pixels; the bottom-left and top-right corners end up in the bottom-right colour, drawn last.
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
}

// The caption with each line shortened to fit width.
QString FitLines(const QString& caption, const QFontMetrics& metrics, int width) {
    // Each line is shortened on its own, so the breaks of a multi-line caption survive.
    QStringList lines = caption.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = FitTextWithEllipsis(line, metrics, width);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void TFlatButtonGlyph::setGlyph(const QImage& strip) {
    strip_ = strip;
    // The cached images belong to the old strip, so all are dropped even when the new strip is
    // null.
    images_ = {};
    // A null strip keeps the previous count and transparent colour.
    if (strip_.isNull()) return;
    transparent_ = strip_.pixelColor(0, strip_.height() - 1);
    // Example: a 64x16 strip gives 4 images; 96x16 gives 6 and so counts as one image; a width
    // that is no multiple of the height leaves the count as it was.
    if (strip_.height() > 0 && strip_.width() % strip_.height() == 0) {
        const int count = strip_.width() / strip_.height();
        numGlyphs_ = count < 6 ? count : 1;
    }
}

void TFlatButtonGlyph::setNumGlyphs(int count) {
    // Counts outside 1 to 4 are ignored, and an unchanged count keeps the cache.
    if (count < 1 || count > 4 || count == numGlyphs_) return;
    numGlyphs_ = count;
    images_ = {};
}

QSize TFlatButtonGlyph::glyphSize() const {
    if (strip_.isNull()) return {0, 0};
    // Each image is the strip width over the count: 64x16 with 4 images gives 16x16.
    return {strip_.width() / numGlyphs_, strip_.height()};
}

QImage TFlatButtonGlyph::stripImage(int index) const {
    const QSize size = glyphSize();
    return strip_.copy(index * size.width(), 0, size.width(), size.height());
}

const QImage& TFlatButtonGlyph::image(TButtonState state, const QPalette& palette) {
    // A reference into the cache, so the image made below serves every later call; the palette is
    // read only then, and a later palette change shows only after the glyph or its count is set
    // again.
    QImage& cached = images_[static_cast<size_t>(StateIndex(state))];
    if (!cached.isNull()) return cached;
    const QColor face = palette.color(QPalette::Button);
    switch (state) {
    case TButtonState::bsDisabled:
        // With two or more images the second is the disabled one; with one, a disabled version is
        // made from the first, and the face colour is passed to Masked as its transparent colour.
        cached = numGlyphs_ > 1
                     ? Masked(stripImage(1), transparent_)
                     : Masked(MakeDisabledBitmap(stripImage(0), transparent_, palette), face);
        break;
    case TButtonState::bsExclusive:
        // The latched image: the fourth with four images, the third with three, otherwise the
        // first.
        cached = Masked(stripImage(numGlyphs_ > 3 ? 3 : numGlyphs_ > 2 ? 2 : 0), transparent_);
        break;
    case TButtonState::bsInactive:
        // The inactive look is the first image in grey.
        cached = Masked(Grayed(stripImage(0), transparent_, face), transparent_);
        break;
    case TButtonState::bsUp:
    case TButtonState::bsDown:
        // Up and down share the first image; the pressed look comes from the frame and a one-pixel
        // shift in paintEvent.
        cached = Masked(stripImage(0), transparent_);
        break;
    }
    return cached;
}

TGlyphPlacement TFlatButtonGlyph::layout(const QRect& client, const QFontMetrics& metrics,
                                         const QString& caption, TButtonLayout layout, int margin,
                                         int spacing, bool wordWrap) const {
    const bool side = SideLayout(layout);
    // Two pixels are kept back in each direction, and the glyph's size also comes off along the
    // layout axis.
    const QSize glyph = glyphSize();
    // The room the caption may use.
    int roomW = side ? client.width() - glyph.width() - 2 : client.width() - 2;
    int roomH = side ? client.height() : client.height() - glyph.height() - 2;
    // A reference, so margin and spacing come off the width for side layouts and off the height
    // otherwise.
    int& along = side ? roomW : roomH;
    if (margin != -1) along -= margin;
    if (spacing != -1) along -= spacing;

    TGlyphPlacement placement;
    // Without word wrap each line is cut to the room's width; with it, the text stays whole and
    // boundingRect wraps it.
    placement.text = wordWrap ? caption : FitLines(caption, metrics, roomW);
    QSize text(0, 0);
    if (!placement.text.isEmpty()) {
        const int flags = wordWrap ? int(Qt::TextWordWrap) : 0;
        text = metrics.boundingRect(QRect(0, 0, roomW, roomH), flags, placement.text).size();
        // Clamped at zero, so a client smaller than the glyph gives an empty caption box rather
        // than a negative size.
        text = text.boundedTo(QSize(qMax(roomW, 0), qMax(roomH, 0)));
    }
    // With only a glyph or only a caption there is no gap to keep, so the lone item centres on its
    // own.
    if (placement.text.isEmpty() || glyph.isEmpty()) spacing = 0;

    // Along the layout axis: margin before the glyph, spacing between glyph and caption.
    const int room = side ? client.width() : client.height();
    const int g = side ? glyph.width() : glyph.height();
    const int t = side ? text.width() : text.height();
    // Example: a 19x19 client with a 16x16 glyph on top of an empty caption, margin -1 and spacing
    // 1; spacing has dropped to 0, margin = (19 - 0 - 16 - 0) / 2 = 1, and across it is (19 - 16)
    // / 2 = 1, so the glyph lands at (1, 1) from the client's corner.
    if (margin == -1 && spacing == -1)
        margin = spacing = (room - g - t) / 3;
    else if (margin == -1)
        margin = (room - spacing - g - t) / 2;
    else if (spacing == -1)
        spacing = (room - margin - g - t) / 2;
    int glyphAt = margin, textAt = margin + g + spacing;
    // Right and bottom layouts reverse the order: the glyph sits margin from the far end and the
    // caption comes before it.
    if (layout == TButtonLayout::blGlyphRight || layout == TButtonLayout::blGlyphBottom) {
        glyphAt = room - margin - g;
        textAt = glyphAt - spacing - t;
    }
    // Across it both are centred.
    const int across = side ? client.height() : client.width();
    const int glyphAcross = (across - (side ? glyph.height() : glyph.width())) / 2;
    const int textAcross = (across - (side ? text.height() : text.width())) / 2;
    if (side) {
        placement.glyph = client.topLeft() + QPoint(glyphAt, glyphAcross);
        placement.caption = QRect(client.topLeft() + QPoint(textAt, textAcross), text);
    } else {
        placement.glyph = client.topLeft() + QPoint(glyphAcross, glyphAt);
        placement.caption = QRect(client.topLeft() + QPoint(textAcross, textAt), text);
    }
    return placement;
}

void TFlatButtonGlyph::draw(QPainter& painter, const QRect& client, const QString& caption,
                            const Look& look, TButtonState glyphState, bool captionDisabled,
                            const QPalette& palette) {
    const TGlyphPlacement placement = layout(client, painter.fontMetrics(), caption, look.layout,
                                             look.margin, look.spacing, look.wordWrap);
    // The state image is drawn only when a strip is loaded; the caption is laid out either way.
    if (!strip_.isNull()) painter.drawImage(placement.glyph, image(glyphState, palette));
    if (placement.text.isEmpty()) return;
    // TextShowMnemonic draws an '&' as an underline under the next character, matching the
    // shortcut setCaption makes.
    const int flags =
        int(look.alignment) | Qt::TextShowMnemonic | (look.wordWrap ? int(Qt::TextWordWrap) : 0);
    // A disabled caption is drawn twice: white one pixel down and right, then grey over it, giving
    // an engraved look.
    if (captionDisabled) {
        painter.setPen(Qt::white);
        painter.drawText(placement.caption.translated(1, 1), flags, placement.text);
        painter.setPen(QColor(128, 128, 128));
    } else {
        painter.setPen(look.fontColor);
    }
    painter.drawText(placement.caption, flags, placement.text);
}

// A property setter stores a changed value and repaints.
template <typename T> void TFlatSpeedButton::repaintOnChange(T& field, const T& value) {
    // T must support == and assignment; an unchanged value causes no repaint.
    if (field == value) return;
    field = value;
    update();
}

TFlatSpeedButton::TFlatSpeedButton(QWidget* parent) : QWidget(parent) {
    // 25x25 is the starting size until a layout or the caller changes it.
    resize(25, 25);
}

void TFlatSpeedButton::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    // The previous caption's shortcut goes with it; QPointer makes the delete a no-op when there
    // was none and is null after it.
    delete accelerator_;
    // Example: the caption "&Apri" gives Alt+A; a caption with no '&' leaves no shortcut.
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    if (!key.isEmpty()) {
        accelerator_ = new QShortcut(key, this);
        // The shortcut calls click() directly: no pressed look, and a grouped button does not
        // toggle down.
        connect(accelerator_, &QShortcut::activated, this, [this] {
            if (isEnabled()) click();
        });
    }
    update();
}

void TFlatSpeedButton::setAlignment(Qt::Alignment alignment) {
    repaintOnChange(alignment_, alignment);
}

void TFlatSpeedButton::setAllowAllUp(bool allow) {
    if (allow == allowAllUp_) return;
    allowAllUp_ = allow;
    // Siblings in the same group take over the new AllowAllUp.
    updateExclusive();
}

void TFlatSpeedButton::setAllowTimer(bool allow) {
    allowTimer_ = allow;
    // The delete clears the QPointer, so the next press after the timer is turned back on makes a
    // fresh one.
    if (!allow) delete repeatTimer_;
}

void TFlatSpeedButton::setGroupIndex(int index) {
    if (index == groupIndex_) return;
    groupIndex_ = index;
    updateExclusive();
}

// Only a grouped button can be down; a down button goes up only when the group allows all up.
void TFlatSpeedButton::setDown(bool down) {
    // With no group, any request becomes a request to go up.
    if (groupIndex_ == 0) down = false;
    // Example: in a group with AllowAllUp off, setDown(false) on the down button is refused, so
    // the group keeps a down button.
    if (down == down_ || (down_ && !allowAllUp_)) return;
    down_ = down;
    // A disabled button keeps bsDisabled; changeEvent works out the state when it is enabled
    // again.
    if (isEnabled()) state_ = down ? TButtonState::bsExclusive : TButtonState::bsUp;
    update();
    // Only going down affects siblings: they are told to go up.
    if (down) updateExclusive();
}

void TFlatSpeedButton::setFlat(bool flat) {
    repaintOnChange(flat_, flat);
}

void TFlatSpeedButton::setGlyph(const QImage& strip) {
    glyph_.setGlyph(strip);
    update();
}

void TFlatSpeedButton::setNumGlyphs(int count) {
    glyph_.setNumGlyphs(count);
    update();
}

void TFlatSpeedButton::setGrayedInactive(bool grayed) {
    repaintOnChange(grayedInactive_, grayed);
}

void TFlatSpeedButton::setMargin(int margin) {
    // -1 means centre; anything lower is refused.
    if (margin < -1 || margin == margin_) return;
    margin_ = margin;
    update();
}

void TFlatSpeedButton::setSpacing(int spacing) {
    repaintOnChange(spacing_, spacing);
}

void TFlatSpeedButton::setTransparent(bool transparent) {
    repaintOnChange(transparent_, transparent);
}

void TFlatSpeedButton::setWordWrap(bool wrap) {
    repaintOnChange(wordWrap_, wrap);
}

QColor TFlatSpeedButton::fontColor() const {
    // A default-constructed colour is invalid, so until one is set the caption follows the
    // palette.
    return fontColor_.isValid() ? fontColor_ : palette().color(QPalette::ButtonText);
}

void TFlatSpeedButton::setFontColor(const QColor& colour) {
    repaintOnChange(fontColor_, colour);
}

TButtonState TFlatSpeedButton::drawnState() const {
    // A flat button draws no frame until the mouse is over it or the space bar holds it.
    return flat_ && !mouseInside_ && !spaceHeld_ ? TButtonState::bsInactive : state_;
}

void TFlatSpeedButton::click() {
    // A non-zero modal result closes the enclosing QDialog with that code before OnClick is
    // emitted; outside a dialog only the signal goes out.
    if (modalResult_ != 0)
        if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->done(modalResult_);
    emit OnClick();
}

// A button that goes down, or whose group or AllowAllUp changes, tells its siblings: the others
// of its group go up and take over its AllowAllUp.
void TFlatSpeedButton::updateExclusive() {
    if (groupIndex_ == 0 || !parentWidget()) return;
    const auto siblings =
        parentWidget()->findChildren<TFlatSpeedButton*>(Qt::FindDirectChildrenOnly);
    for (TFlatSpeedButton* sibling : siblings)
        if (sibling != this) sibling->groupChanged(*this);
}

void TFlatSpeedButton::groupChanged(const TFlatSpeedButton& sender) {
    if (sender.groupIndex_ != groupIndex_) return;
    // This bypasses setDown, so the sibling goes up even when AllowAllUp is off.
    if (sender.down_ && down_) {
        down_ = false;
        if (isEnabled()) state_ = TButtonState::bsUp;
        update();
    }
    // Each sibling copies the sender's AllowAllUp, so the whole group shares one value.
    allowAllUp_ = sender.allowAllUp_;
}

void TFlatSpeedButton::setMouseInside(bool inside) {
    mouseInside_ = inside;
    // Only the flat look depends on the mouse being inside, so only a flat button needs a repaint.
    if (flat_) update();
    if (inside)
        emit OnMouseEnter();
    else
        emit OnMouseLeave();
}

// Mouse-enter events reach the program only while it owns the foreground window.
void TFlatSpeedButton::enterEvent(QEnterEvent*) {
    // A button already inside ignores a repeated enter, so OnMouseEnter fires once per entry.
    if (!mouseInside_ && isEnabled() && OwnsForegroundWindow()) setMouseInside(true);
}

void TFlatSpeedButton::leaveEvent(QEvent*) {
    // While a press is held the button still counts as under the mouse; retestMouse settles this
    // after the release.
    if (mouseInside_ && isEnabled() && !dragging_) setMouseInside(false);
}

void TFlatSpeedButton::mousePressEvent(QMouseEvent* event) {
    // Only a left press on an enabled button starts a press; without one dragging_ stays false and
    // the release does nothing.
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    mouseInside_ = true;
    // A latched button keeps its latched look while pressed.
    if (!down_) state_ = TButtonState::bsDown;
    update();
    dragging_ = true;
    if (allowTimer_) {
        if (!repeatTimer_) {
            repeatTimer_ = new QTimer(this);
            // The timer repeats; at the first tick repeatTick switches it to repeatInterval_.
            // Example: held just under 800 ms with 500 and 100 gives ticks at 500, 600 and 700 ms,
            // three clicks, plus one more on a release inside.
            connect(repeatTimer_, &QTimer::timeout, this, &TFlatSpeedButton::repeatTick);
        }
        repeatTimer_->start(initPause_);
    }
}

void TFlatSpeedButton::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // Dragging off an unlatched button lifts its look, which also stops repeat clicks, since those
    // need bsDown.
    const TButtonState state = down_ ? TButtonState::bsExclusive
                               : rect().contains(event->position().toPoint()) ? TButtonState::bsDown
                                                                              : TButtonState::bsUp;
    if (state == state_) return;
    state_ = state;
    update();
}

void TFlatSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) finishPress(event->position().toPoint());
    // A release of any mouse button stops the repeat.
    if (repeatTimer_) repeatTimer_->stop();
}

// The second press of a double click is no press; it reaches OnDblClick only while down.
void TFlatSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The release after it finds dragging_ false and gives no second click.
    if (event->button() == Qt::LeftButton && down_) emit OnDblClick();
}

void TFlatSpeedButton::finishPress(const QPoint& release) {
    if (!dragging_) return;
    dragging_ = false;
    // An ungrouped button is set outside without a signal, so retestMouse emits OnMouseEnter again
    // if the pointer is still over it; a grouped one stays inside until retestMouse looks.
    if (groupIndex_ == 0) mouseInside_ = false;
    endPress(rect().contains(release));
    retestMouse();
}

// The end of a press, by the mouse or the space bar: released inside, a grouped button toggles
// and the button clicks.
void TFlatSpeedButton::endPress(bool inside) {
    // An ungrouped button always goes back up, released inside or not.
    if (groupIndex_ == 0) {
        state_ = TButtonState::bsUp;
    } else if (inside) {
        // Example: clicking the down button of a group with AllowAllUp off: setDown(false) is
        // refused, state_ stays bsExclusive and OnClick still fires.
        setDown(!down_);
        state_ = down_ ? TButtonState::bsExclusive : TButtonState::bsUp;
    } else if (down_) {
        state_ = TButtonState::bsExclusive;
    }
    update();
    if (inside) click();
}

// After a press the pointer is looked at again: a click may have moved, hidden or covered the
// button, or the pointer may have been released elsewhere.
void TFlatSpeedButton::retestMouse() {
    const bool over =
        isEnabled() && OwnsForegroundWindow() && QApplication::widgetAt(QCursor::pos()) == this;
    if (over != mouseInside_) setMouseInside(over);
}

void TFlatSpeedButton::repeatTick() {
    // Changes the first pause into the repeat interval; later ticks set the same value again.
    repeatTimer_->setInterval(repeatInterval_);
    // Ticks while the pointer is off the button, or on a latched button, do not click.
    if (dragging_ && state_ == TButtonState::bsDown) click();
}

// The space bar presses the button while held and clicks it when released; the focus going
// elsewhere meanwhile lets it up without a click.
void TFlatSpeedButton::keyPressEvent(QKeyEvent* event) {
    // Other keys go to QWidget, which passes them on to the parent.
    if (event->key() != Qt::Key_Space) return QWidget::keyPressEvent(event);
    // Auto-repeated presses are dropped, so holding the bar does not restart the press.
    if (event->isAutoRepeat()) return;
    spaceHeld_ = true;
    if (!down_) state_ = TButtonState::bsDown;
    update();
}

void TFlatSpeedButton::keyReleaseEvent(QKeyEvent* event) {
    // A release with no held press, such as one whose press went to another widget, is passed on.
    if (event->key() != Qt::Key_Space || !spaceHeld_) return QWidget::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    spaceHeld_ = false;
    // A space-bar release always counts as inside, so it always clicks.
    endPress(true);
}

void TFlatSpeedButton::focusOutEvent(QFocusEvent* event) {
    if (spaceHeld_) {
        spaceHeld_ = false;
        // Drops the held look without clicking.
        state_ = restingState();
        update();
    }
    QWidget::focusOutEvent(event);
}

TButtonState TFlatSpeedButton::restingState() const {
    // Disabled comes first; down shows as latched only for a grouped button.
    return !isEnabled()                  ? TButtonState::bsDisabled
           : (down_ && groupIndex_ != 0) ? TButtonState::bsExclusive
                                         : TButtonState::bsUp;
}

void TFlatSpeedButton::changeEvent(QEvent* event) {
    // Enabling or disabling replaces any pressed or latched look with the resting state.
    if (event->type() == QEvent::EnabledChange) {
        state_ = restingState();
        update();
    }
    QWidget::changeEvent(event);
}

// Frames from outer to inner, each shrinking content by a pixel, and one pixel more inside.
void TFlatSpeedButton::paintFrame(QPainter& painter, QRect& content, TButtonState drawn) const {
    const QPalette& p = palette();
    // Shadow draws the outer frame, Light the highlights, Dark the inner shadows and Button the
    // face.
    const QColor frame = p.color(QPalette::Shadow), highlight = p.color(QPalette::Light);
    const QColor shadow = p.color(QPalette::Dark), face = p.color(QPalette::Button);
    // A latched flat button drawn inactive still counts as pressed, so it keeps its sunken frame
    // with the mouse away.
    const bool pressed = drawn == TButtonState::bsDown || drawn == TButtonState::bsExclusive ||
                         state_ == TButtonState::bsExclusive;
    const bool newLook = style_ != TButtonStyle::bsWin31;
    if (pressed) {
        if (flat_ || newLook)
            Frame3D(painter, content, frame, highlight);
        else
            Frame3D(painter, content, frame, frame);
        // Face on the bottom-right: only the shadow line along the left and top edges shows.
        if (!flat_) Frame3D(painter, content, shadow, face);
    } else if (newLook) {
        // A raised button gets a light outer frame with a dark edge and an inner frame shaded on
        // its bottom-right.
        Frame3D(painter, content, highlight, flat_ ? shadow : frame);
        if (!flat_) Frame3D(painter, content, face, shadow);
    } else {
        Frame3D(painter, content, flat_ ? highlight : frame, frame);
        if (!flat_) Frame3D(painter, content, highlight, shadow);
    }
    // Insets: a flat button loses one frame pixel plus this one, 2 in all, the same 2 that
    // paintEvent takes when it draws no frame, so the content does not move when the frame
    // appears; a raised button loses 3, so 25x25 leaves 19x19.
    content.adjust(1, 1, -1, -1);
}

void TFlatSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const TButtonState drawn = drawnState();
    // A transparent button leaves the parent's background, which Qt paints beneath it.
    if (!transparent_) painter.fillRect(rect(), palette().color(QPalette::Button));
    QRect content = rect();
    // A latched button keeps its frame even when drawn inactive.
    if (drawn != TButtonState::bsInactive || state_ == TButtonState::bsExclusive)
        paintFrame(painter, content, drawn);
    else
        content.adjust(2, 2, -2, -2);
    // A latched raised button fills its face with a checker of the face and light colours.
    if (state_ == TButtonState::bsExclusive && !flat_)
        painter.fillRect(content, QBrush(MakeCheckerPattern(palette().color(QPalette::Button),
                                                            palette().color(QPalette::Light))));
    // The pressed look moves glyph and caption one pixel down and right.
    if (drawn == TButtonState::bsDown || drawn == TButtonState::bsExclusive)
        content.translate(1, 1);
    // With grayedInactive on, an enabled flat button away from the mouse draws its greyed glyph;
    // otherwise the glyph follows state_, so a flat button keeps its normal glyph.
    const TButtonState glyphState = grayedInactive_ && isEnabled() ? drawn : state_;
    const TFlatButtonGlyph::Look look{layout_,    margin_,   spacing_,
                                      alignment_, wordWrap_, fontColor()};
    // The caption's disabled look follows state_ alone, never the flat inactive look.
    glyph_.draw(painter, content, caption_, look, glyphState, state_ == TButtonState::bsDisabled,
                palette());
}
