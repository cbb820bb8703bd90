/*
 * Renders a scene of exhibits without a window and compares pictures taken before and after an
 * effect. The fixture boots the game with fog settings, loads the scene and registers two camera
 * rigs. Tests then trigger effects, let time pass and count changed pixels around an exhibit or
 * compare whole pictures. Taking a picture also runs a frame, so the order of the shots is part of
 * each test.
 */
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "presentation/PresentationGame.h"
#include "presentation/animation/Billboard.h"
#include "presentation/animation/BumpScript.h"
#include "presentation/animation/PlayParticles.h"
#include "presentation/fading/Fader.h"
#include "presentation/graphics/FXRays.h"
#include "presentation/graphics/SmokeFX.h"

namespace Tarvo {

namespace {

/// Draws the scene of exhibits. With TARVO_SHOTS naming a folder, the pictures are also saved there.
struct Showcase : testing::Test {
    Showcase() {
        The<Graphics>().Attach();
        const auto settings = PresentationGame::MakeSettings<PropsGraphicsSettings>();
        settings->fog.color = Color::FromRgb(0xDDF3F5);
        test.config->defaultPropsGraphicsSetting = settings;
        test.Boot();
        The<Scenes>().Load("exhibits", LoadMode::Additive);
        test.RunFrames(3);
        cameras = test.Get<CameraManager>();
        cameras->RegisterCamera(find<CameraRootComponent>("GameRig"), nullptr, true);
        cameras->RegisterCamera(find<CameraRootComponent>("TopRig"), nullptr, false);
    }

    template <class T>
    static Handle<T> find(std::string_view name) {
        return The<Scenes>().FindObject(name)->Get<T>();
    }

    // Runs one frame with drawing turned on and reads the result back. The picture is returned
    // whether or not it is also saved.
    Image shoot(const std::string& name) {
        test.RunFrames(1, true);
        Image picture = The<Graphics>().ReadPicture();
        if (const char* folder = std::getenv("TARVO_SHOTS"))
            picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }

    /// How many pixels differ in the square around an exhibit.
    static int changeAt(std::string_view name, const Image& before, const Image& after) {
        constexpr int REACH = 45;
        // The position is worked out at the time of the call, with the camera and the exhibit
        // where they are then, not where they were in the earlier picture.
        const Vec3 centre = Camera::Main()->WorldToScreen(The<Scenes>().FindObject(name)->Position());
        const int centreX = RoundToInt(centre.x);
        // Screen heights count from the bottom and picture rows from the top, so y is flipped: in
        // a picture 960 high, a height of 200 is row 760.
        const int centreY = before.height - RoundToInt(centre.y);
        int changed = 0;
        for (int y = centreY - REACH; y < centreY + REACH; ++y)
            for (int x = centreX - REACH; x < centreX + REACH; ++x)
                changed += before.At(x, y) != after.At(x, y);
        return changed;
    }

    // Declared ahead of the game so that the context is created first and destroyed last.
    HeadlessContext context{540, 960};
    PresentationGame test;
    Handle<CameraManager> cameras;
};

TEST_F(Showcase, EverySmallComponentChangesThePicture) {
    const Image before = shoot("components_0");
    find<Fader>("Fade")->Appear(0.8f);
    find<SmokeFX>("Smoke")->Appear(0.3f);
    find<FXRays>("Rays")->SetRaysAlpha(1);
    find<Billboard>("Billboard")->BounceScale(Vec3(2), 0.8f);
    find<BumpScript>("Bump")->Bump();
    find<PlayParticles>("Particles")->Play({});
    test.RunSeconds(0.4f);
    const Image after = shoot("components_1");
    // Exhibits from "Bounce" onwards aren't triggered above and have to move by themselves.
    // Passing takes more than 50 changed pixels out of the 90 by 90 square.
    for (const char* name : {"Fade", "Smoke", "Rays", "Billboard", "Bump", "Particles", "Bounce", "Spin", "Capsule",
                             "PingPong", "Light", "Scroll", "Frames", "Monitor"})
        EXPECT_GT(changeAt(name, before, after), 50) << name;
    // The quad is the control: a single changed pixel here would mean that something other than
    // the exhibits' own effects alters the picture.
    EXPECT_EQ(changeAt("Quad", before, after), 0);
    test.RunSeconds(0.5f);
    shoot("components_2");
}

TEST_F(Showcase, FogAndBendReachTheShaders) {
    The<Scenes>().FindObject("Exhibits")->SetActive(false);
    const Image plain = shoot("world_0_plain");
    test.Get<IFogManager>()->EnableFogUpdate(true);
    const Image foggy = shoot("world_1_fog");
    test.Get<IWorldBendManager>()->UpdateBendParameters();
    EXPECT_GT(changeAt("FarPost", plain, foggy), 50);
    // Compared with the foggy picture, not the plain one, so that the fog's own change can't pass
    // for the bend's.
    EXPECT_GT(changeAt("FarPost", foggy, shoot("world_2_bend")), 50);
}

TEST_F(Showcase, ShakesAndTransitionsShow) {
    The<Scenes>().FindObject("Exhibits")->SetActive(false);
    const Image still = shoot("camera_0_still");
    cameras->HandleCameraEvent(GameCameraEventType::SHAKE_TREMLO);
    EXPECT_FALSE(shoot("camera_1_shaken").pixels == still.pixels);
    // Lets the shake die down, since the loop expects a picture identical to the still one.
    test.RunSeconds(0.3f);

    for (const auto& [effect, name] : ENUM_ENTRIES<TransitionEffect>) {
        // The previous round ended on the top camera. Matching the still picture after switching
        // back shows that no transition leaves a trace.
        cameras->SwitchToCamera(GameCameraType::GAME_MAIN);
        EXPECT_TRUE(shoot("camera_0_still").pixels == still.pixels);
        cameras->StartTransition(GameCameraType::TOP_ORTHO, 1, 0, effect, Colors::WHITE);
        // The transition lasts 1 s: the first picture falls about a third of the way in, and the
        // second comes after 1.05 s, when it is over.
        test.RunSeconds(0.35f);
        const Image between = shoot("camera_2_" + std::string(name));
        test.RunSeconds(0.7f);
        EXPECT_FALSE(between.pixels == still.pixels || between.pixels == shoot("camera_3_arrived").pixels) << name;
    }
}

} // namespace

} // namespace Tarvo
