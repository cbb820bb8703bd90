#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace Tarvo {

TEST(Letterbox, KeepsPhoneShapesAndCentresTheNearestOneInOthers) {
    EXPECT_EQ(Letterbox(444, 960), (PixelRect{0, 0, 444, 960}));
    EXPECT_EQ(Letterbox(600, 960), (PixelRect{0, 0, 600, 960}));
    EXPECT_EQ(Letterbox(1920, 960), (PixelRect{660, 0, 600, 960}));
    EXPECT_EQ(Letterbox(231, 900), (PixelRect{0, 200, 231, 500}));
}

} // namespace Tarvo
