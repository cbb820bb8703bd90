/*
 * Checks how a window of any shape is divided into a centred picture and the margins beside it.
 */
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace Tarvo {

TEST(Letterbox, KeepsPhoneShapesAndCentresTheNearestOneInOthers) {
    EXPECT_EQ(Letterbox(444, 960), (PixelRect{0, 0, 444, 960}));
    EXPECT_EQ(Letterbox(600, 960), (PixelRect{0, 0, 600, 960}));
    // At 960 high the picture may be 600 wide, which leaves (1920 - 600) / 2 = 660 on each side.
    EXPECT_EQ(Letterbox(1920, 960), (PixelRect{660, 0, 600, 960}));
    EXPECT_EQ(Letterbox(231, 900), (PixelRect{0, 200, 231, 500}));
}

TEST(Letterbox, WhatReachesBesideThePictureCoversTheSurfaceOnEitherSide) {
    // The second has an odd number of pixels beside the picture, split at a whole pixel.
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(231, 900)}) {
        const PixelRect picture = Letterbox(size.x, size.y);
        const Screen screen = ScreenOn(picture, size.x, size.y);
        EXPECT_GE(picture.x + picture.width + screen.besideX, size.x);
        EXPECT_LE(picture.x - screen.besideX, 0);
        EXPECT_GE(picture.y + picture.height + screen.besideY, size.y);
        EXPECT_LE(picture.y - screen.besideY, 0);
        // At 1920x1080 the picture is 675 wide and leaves 1245 pixels, split into 622 and 623. The
        // margin must cover the larger part, hence the one pixel allowed.
        EXPECT_LE(screen.besideX - picture.x, 1);
    }
}

} // namespace Tarvo
