// The keyboard focus shown at a glance in every window of both programs, whatever way the
// focus came. Qt's own styles mark it faintly or not at all (Fusion: a pale rectangle on the
// current cell of a view, nothing on a default button), so a style over the application's own
// draws a ring 2 pixels wide instead:
// - round the control that holds the focus, just outside its edges, over the ground of the
//   window, so the control keeps its look and its size and no window grows;
// - inside the current cell of a grid or list that holds the focus, never over its text: a text
//   set against the cell's top or bottom stands inside the ring, a line of a list is as high as
//   its text and the ring, and where a short row leaves the text less room the ring grows
//   thinner beside it;
// - round the caption of a check box or an option button, where Qt places its focus rectangle,
//   a pixel inside a control that paints a ground of its own, so that it stands on that ground
//   alone.
// The ring is the highlight's dark blue, or white where the ground is darker: one of the two
// stands at 3:1 or more against any ground.
#pragma once

class QColor;

namespace platform {

// The ring's width, and the room it takes round a control: that width and a pixel of ground. A
// control set in by that room from the window's edge, or from a text beside it, shows its ring
// whole and clear of that text.
inline constexpr int ringWidth = 2;
inline constexpr int ringRoom = ringWidth + 1;

// The contrast of two colours, 1 to 21: the ratio of their relative luminances, each plus 0.05,
// the brighter over the darker.
double contrastRatio(const QColor& a, const QColor& b);

// Installs the ring on the running application; a second call does nothing. Call after the
// QApplication exists.
void showKeyboardFocus();

} // namespace platform
