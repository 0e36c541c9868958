// The contrast of two colours, by which the focus ring picks its colour and the window tests
// measure it: the figures of WCAG 2.x.
#include "focusring.h"

#include <QColor>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FocusRing, ContrastRatioOfTwoColours) {
    struct Caso {
        QColor a, b;
        double rapporto;
    } casi[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},                // in either order
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // a grey just under 4.5:1
        {QColor(0xB1, 0xC8, 0xD7), Qt::white, 1.73}, // Fusion's frame of a cell
        {QColor(0xE7, 0xF3, 0xFA), Qt::white, 1.13}, // and its fill
        {QColor(0x30, 0x8C, 0xC6), QColor(0x30, 0x8C, 0xC6), 1.0},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.rapporto, 0.01) << qPrintable(c.a.name());
}

} // namespace
} // namespace platform
