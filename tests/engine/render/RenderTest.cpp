#include "engine/render/CameraTransition.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "support/AllocationCounter.h"
#include "support/TestEngine.h"

#include <span>

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int SIZE = 100;
constexpr Rgba BLACK{0, 0, 0};
constexpr Rgba WHITE{255, 255, 255};
constexpr Rgba RED{255, 0, 0};
constexpr Rgba GREEN{0, 255, 0};
constexpr Rgba BLUE{0, 0, 255};
/// The draw calls of a frame's passes over the screen: none, since the processor smooths the scene's picture.
constexpr int SCREEN_PASSES = 0;

MATCHER_P(Looks, wanted, fmt::format("looks like {} {} {}", wanted.r, wanted.g, wanted.b)) {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 12;
}

/// A square screen, and a camera before a blue background that sees from -1 to 1 each way.
struct Drawing : testing::Test {
    Drawing() {
        RegisterRenderComponents(The<Registry>());
        game.engine.screen = {SIZE, SIZE};
        graphics.Attach();
        camera = addCamera("#0000FF");
    }

    Handle<Camera> addCamera(std::string_view background) {
        return game
            .Instantiate(fmt::format(R"({{"position": [0, 0, -10], "components": {{"Camera":
                {{"orthographic": true, "orthographicSize": 1, "background": "{}"}}}}}})",
                                     background))
            ->Get<Camera>();
    }

    Handle<MeshRenderer> addShape(std::string_view fields, Vec3 position = {}) {
        const auto object = game.Instantiate(fmt::format(R"({{"components": {{"MeshRenderer": {{{}}}}}}})", fields));
        object->SetPosition(position);
        return object->Get<MeshRenderer>();
    }

    /// From the top left.
    Rgba pixel(int x = SIZE / 2, int y = SIZE / 2) {
        graphics.Draw();
        return graphics.ReadPicture().At(x, y);
    }

    HeadlessContext context{SIZE, SIZE};
    TestEngine game;
    Graphics& graphics = The<Graphics>();
    Handle<Camera> camera;
};

TEST_F(Drawing, MaterialsTintFadeFlashAndAdd) {
    const std::pair<const char*, Rgba> cases[] = {
        {R"("mesh": "cube", "properties": {"_Color": "#FF0000"})", RED},
        {R"("mesh": "disc", "properties": {"_Color": "#FF0000", "_Alpha": 0.5})", {128, 0, 128}},
        {R"("mesh": "quad", "material": "materials/additive", "properties": {"_Color": "#FF0000"})", {255, 0, 255}},
        {R"("mesh": "sphere", "material": "materials/toon_outlined", "properties": {"_Flash": "#00FF00"})", GREEN},
        {R"("mesh": "quad", "material": {"base": "materials/unlit", "properties": {"_Color": "#000000", "_Glow": "#00FF00"}})",
         GREEN},
        {R"("mesh": "quad", "material": {"shader": "shaders/Custom/3D/LerpColor"},
            "properties": {"_Color": "#FF0000", "_LerpColor": "#00FF00", "_LerpColorParam": 1})",
         GREEN},
    };
    for (const auto& [fields, wanted] : cases) {
        const auto shape = addShape(fields);
        EXPECT_THAT(pixel(), Looks(wanted)) << fields;
        shape->SetEnabled(false);
    }
    addShape(R"("mesh": "quad")");
    EXPECT_THAT(pixel(), Looks(WHITE)) << "a renderer's own properties reached the shared material";
}

TEST_F(Drawing, AnOutlineSurroundsAShapeInTheSameDrawCallEvenWhenMirrored) {
    const auto shape = addShape(R"("mesh": "sphere", "material": "materials/toon_outlined",
        "properties": {"_OutlineWidth": 0.2, "_OutlineColor": "#FF0000", "_Flash": "#FFFFFF"})");
    for (const float scale : {1.0f, -1.0f}) {
        shape->Owner().SetLocalScale({scale, 1, 1});
        EXPECT_THAT(pixel(), Looks(WHITE));
        EXPECT_THAT(pixel(80, 50), Looks(RED));
        EXPECT_THAT(pixel(90, 50), Looks(BLUE));
        EXPECT_EQ(graphics.Stats().drawCalls, 1 + SCREEN_PASSES);
    }
}

TEST_F(Drawing, ACameraThatJoinsMeshesDrawsEachLookOnceAndTheSamePicture) {
    // Two looks in turn from near to far, one of them outlined; a scaled ball, whose outline grows with it; a mirrored
    // one, which is drawn on its own; and a ball that moves between the frames, and once it has moved in two frames
    // running, is joined apart from the still ball of its look.
    std::vector<Handle<MeshRenderer>> balls;
    for (int i = 0; i < 6; ++i) {
        const char* material = i % 2 == 0 ? "materials/toon_outlined" : "materials/toon";
        balls.push_back(
            addShape(fmt::format(R"("mesh": "sphere", "material": "{}")", material),
                     {-0.7f + 0.28f * static_cast<float>(i), 0.5f - 0.2f * static_cast<float>(i), i * 0.5f}));
        balls.back()->Owner().SetLocalScale(Vec3(0.4f));
    }
    balls[2]->Owner().SetLocalScale(Vec3(0.8f));
    balls[3]->Owner().SetLocalScale({-0.4f, 0.4f, 0.4f});
    const auto pictureAndDrawCalls = [&](bool joins) {
        camera->joinsMeshes = joins;
        graphics.Draw();
        return std::pair(graphics.ReadPicture(), graphics.Stats().drawCalls);
    };
    const auto differingPixels = [](const Image& a, const Image& b) {
        int count = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const Rgba p = a.At(x, y);
                const Rgba q = b.At(x, y);
                count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 12;
            }
        return count;
    };
    for (const auto& [place, joinedDraws] :
         {std::pair(Vec3(0.6f, -0.6f, 0), 3), std::pair(Vec3(-0.6f, 0.7f, -1), 3), std::pair(Vec3(0.1f, 0.1f, 0), 4)}) {
        balls[5]->Owner().SetPosition(place);
        const auto [apart, apartDrawCalls] = pictureAndDrawCalls(false);
        const auto [joined, joinedDrawCalls] = pictureAndDrawCalls(true);
        EXPECT_EQ(apartDrawCalls, 6 + SCREEN_PASSES);
        EXPECT_EQ(joinedDrawCalls, joinedDraws + SCREEN_PASSES);
        // The processor places the vertices where the driver would, but not to the last bit.
        EXPECT_LE(differingPixels(apart, joined), 5);
        EXPECT_THAT(joined.At(12, 22), Looks(apart.At(12, 22)));
    }
}

TEST_F(Drawing, ACameraThatJoinsMeshesDrawsCopiesThatReadTheSameTogetherAndTheOthersApart) {
    // Each ball has a material of its own: two read the same, a third sets to its default what they leave unset, and
    // the fourth flashes.
    const char* fields[] = {
        R"("properties": {"_Color": "#FF0000"})",
        R"("properties": {"_Color": "#FF0000"})",
        R"("properties": {"_Color": "#FF0000", "_Flash": [0, 0, 0, 0]})",
        R"("properties": {"_Color": "#FF0000", "_Flash": "#00FF00"})",
    };
    const Vec3 places[] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}};
    for (int i = 0; i < 4; ++i)
        addShape(fmt::format(R"("mesh": "sphere", "material": "materials/toon", {})", fields[i]), places[i])
            ->Owner()
            .SetLocalScale(Vec3(0.4f));
    for (const auto& [joinsAlike, drawCalls] : {std::pair(false, 4), std::pair(true, 2)}) {
        camera->joinsMeshes = joinsAlike;
        graphics.Draw();
        EXPECT_EQ(graphics.Stats().drawCalls, drawCalls + SCREEN_PASSES) << joinsAlike;
        const Image picture = graphics.ReadPicture();
        // From the top left.
        for (const auto& [x, y] : {std::pair(25, 25), std::pair(75, 25), std::pair(25, 75)})
            EXPECT_GT(picture.At(x, y).r, 100) << joinsAlike << " " << x << " " << y;
        EXPECT_THAT(picture.At(75, 75), Looks(GREEN)) << joinsAlike;
    }
}

TEST_F(Drawing, ACameraLeavesOutWhatWouldBeSmallerThanItsSmallestPixels) {
    // The view is a hundred pixels across two units: a box 0.1 across is about 9 pixels across by its bounds.
    camera->orthographic = false;
    camera->fieldOfView = 2 * glm::degrees(std::atan(0.1f));
    const auto box = addShape(R"("mesh": "cube", "properties": {"_Color": "#FF0000"})");
    box->Owner().SetLocalScale(Vec3(0.1f));
    for (const auto& [smallest, wanted] : {std::pair(8.0f, RED), std::pair(9.0f, BLUE)}) {
        camera->smallestPixels = smallest;
        EXPECT_THAT(pixel(), Looks(wanted)) << smallest;
    }
    box->isCulled = false;
    EXPECT_THAT(pixel(), Looks(RED)) << "a renderer that is never culled went";
}

TEST_F(Drawing, AMeshScaledToNothingIsLeftOutButOneFlattenedOrTinyIsDrawn) {
    const auto ball = addShape(R"("mesh": "sphere", "material": "materials/toon_outlined")");
    const int ballTriangles = static_cast<int>(ball->PlacedMesh()->GetData().indices.size() / 3);
    for (const auto& [scale, triangles] :
         {std::pair(Vec3(0), 0), std::pair(Vec3(1, 1, 0), 2 * ballTriangles), std::pair(Vec3(0.001f), ballTriangles)}) {
        ball->Owner().SetLocalScale(scale);
        graphics.Draw();
        EXPECT_EQ(graphics.Stats().triangles, triangles + SCREEN_PASSES * 2)
            << scale.x << " " << scale.y << " " << scale.z;
    }
    ball->Owner().SetLocalScale(Vec3(1, 1, 0));
    EXPECT_THAT(pixel(), testing::Not(Looks(BLUE))) << "a disc seen face on";
}

TEST_F(Drawing, AMeshIsDrawnAsItsLighterCopyWhereItsDetailsOrTheWholeOfItAreSmallOnScreen) {
    // Sixty degrees over a hundred pixels: a tenth of a unit is 1.7 pixels across 5 units from the eye, 0.87 at 10; a
    // unit is 17 pixels across at 5.
    camera->orthographic = false;
    Mesh lighter(Mesh::Find("quad")->GetData());
    Mesh small(Mesh::Find("sphere")->GetData());
    MeshData wide = small.GetData();
    for (Vec3& position : wide.positions)
        position *= 4.0f;
    Mesh large(std::move(wide));
    const auto shape = addShape(R"("mesh": "quad", "material": "materials/toon")");
    struct Case {
        Mesh* mesh;
        float depth;
        float scale;
        float resolution;
        bool isLighter;
        const char* why;
    };
    for (const bool joins : {false, true})
        for (const auto& [mesh, depth, scale, resolution, isLighter, why] :
             {Case{&small, -5, 2, 1, false, "2 units across, its details 3.5 pixels"},
              Case{&small, -5, 1, 1, true, "a unit across, 17 pixels, though its details are 1.7"},
              Case{&large, -5, 1, 1, false, "4 units across, its details 1.7 pixels"},
              Case{&large, 0, 1, 1, true, "its details 0.87 pixels, though it is 35 across"},
              // The details count in the pixels drawn, the whole in those of the screen.
              Case{&large, -5, 1, 0.5f, true, "its details 1.7 pixels of the screen, 0.87 of the picture drawn"},
              Case{&small, -5, 2, 0.5f, false, "35 pixels of the screen across, its details 1.7 of the picture"}}) {
            mesh->SetLighter(&lighter);
            shape->SetMesh(mesh);
            camera->joinsMeshes = joins;
            camera->resolutionScale = resolution;
            shape->Owner().SetPosition({0, 0, depth});
            shape->Owner().SetLocalScale(Vec3(scale));
            graphics.Draw();
            const int triangles = static_cast<int>((isLighter ? lighter : *mesh).GetData().indices.size() / 3);
            // A picture drawn smaller goes onto the screen by the processor's stretch, with no pass of the driver's.
            const int passes = resolution == 1 ? SCREEN_PASSES : 0;
            EXPECT_EQ(graphics.Stats().triangles, triangles + passes * 2) << why << (joins ? ", joined" : "");
        }
}

TEST_F(Drawing, FarAwayALighterCopyIsDrawnAsItsOwnLighterCopy) {
    // Sixty degrees over a hundred pixels: three tenths of a unit are 2.6 pixels across 10 units from the eye, 1.7 at
    // 15, where a tenth is under a pixel.
    camera->orthographic = false;
    MeshData wide = Mesh::Find("sphere")->GetData();
    for (Vec3& position : wide.positions)
        position *= 4.0f;
    Mesh large(std::move(wide));
    Mesh lighter(Mesh::Find("cube")->GetData());
    Mesh farthest(Mesh::Find("quad")->GetData());
    large.SetLighter(&lighter);
    const auto shape = addShape(R"("mesh": "quad", "material": "materials/toon")");
    shape->SetMesh(&large);
    for (const bool hasFarthest : {false, true}) {
        lighter.SetLighter(hasFarthest ? &farthest : nullptr);
        for (const auto& [depth, drawn] : {std::pair{-5.0f, &large}, {0.0f, &lighter}, {5.0f, &farthest}}) {
            shape->Owner().SetPosition({0, 0, depth});
            graphics.Draw();
            const Mesh& expected = !hasFarthest && drawn == &farthest ? lighter : *drawn;
            EXPECT_EQ(graphics.Stats().triangles,
                      static_cast<int>(expected.GetData().indices.size() / 3) + SCREEN_PASSES * 2)
                << depth << (hasFarthest ? "" : ", with no farthest copy");
        }
    }
}

TEST_F(Drawing, AModelTakesTheMeshesOfItsFarCopyAsTheirLighterOnes) {
    const std::string cow = The<Assets>().ReadFile("models/cow.glb");
    game.WriteAsset("models/pair.glb", cow);
    game.WriteAsset("models/far/pair.glb", cow);
    for (const char* node : {"Body", "Head"})
        EXPECT_EQ(Mesh::Find(fmt::format("models/pair.glb#{}", node))->Lighter(),
                  Mesh::Find(fmt::format("models/far/pair.glb#{}", node)).Get())
            << node;
    EXPECT_EQ(Mesh::Find("models/far/pair.glb#Head")->Lighter(), nullptr) << "a far copy has one of its own";
    EXPECT_EQ(Mesh::Find("models/cow.glb#Head")->Lighter(), nullptr);

    // With a farthest copy too, it is the far copy's lighter one, of each node that it has.
    game.WriteAsset("models/trio.glb", cow);
    game.WriteAsset("models/far/trio.glb", cow);
    game.WriteAsset("models/farthest/trio.glb", The<Assets>().ReadFile("models/projectile_normal.glb"));
    EXPECT_EQ(Mesh::Find("models/far/trio.glb#Head")->Lighter(), nullptr) << "the farthest copy has no head";
    EXPECT_EQ(Mesh::Find("models/trio.glb#Body")->Lighter(), Mesh::Find("models/far/trio.glb#Body").Get());
    EXPECT_EQ(Mesh::Find("models/far/trio.glb#Body")->Lighter(), Mesh::Find("models/farthest/trio.glb#Body").Get());
    EXPECT_EQ(Mesh::Find("models/farthest/trio.glb#Body")->Lighter(), nullptr);
}

TEST_F(Drawing, BlendedThingsAreDrawnFromFarToNearUnlessQueuedAndHideBehindSolidOnes) {
    addShape(R"("mesh": "quad", "material": "materials/transparent", "properties": {"_Color": "#FF0000"})");
    const auto far = addShape(R"("mesh": "quad", "material": "materials/transparent")", {0, 0, 1});
    EXPECT_THAT(pixel(), Looks(RED));
    far->OwnMaterial()->SetQueue(RenderQueue::LAST);
    EXPECT_THAT(pixel(), Looks(WHITE));
    addShape(R"("mesh": "quad", "properties": {"_Color": "#00FF00"})", {0, 0, -1});
    EXPECT_THAT(pixel(), Looks(GREEN));
}

TEST_F(Drawing, TexturesAreUprightAndTakeUpdatesBeforeAndAfterTheUpload) {
    Texture texture(4, 4);
    const auto paint = [&](int x, int y, Rgba color) {
        const std::array block{color, color, color, color};
        texture.Update({x, y, 2, 2}, {&block[0].r, sizeof block});
    };
    addShape(R"("mesh": "quad")")->texture = &texture;
    paint(0, 0, RED);
    EXPECT_THAT(pixel(30, 30), Looks(RED));
    paint(2, 2, GREEN);
    EXPECT_THAT(pixel(70, 70), Looks(GREEN));
    EXPECT_THROW(paint(3, 3, RED), std::invalid_argument);
}

TEST_F(Drawing, APictureDrawnFarBelowItsSizeShowsTheMeanOfItsPixels) {
    // Columns red and green in turn: only a smaller copy holds their mean.
    for (const auto& [width, height] : {std::pair(256, 256), std::pair(192, 96), std::pair(100, 60)}) {
        Image image = Image::Blank(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Rgba colour = x % 2 ? GREEN : RED;
                std::memcpy(&image.pixels[static_cast<size_t>(y * width + x) * 4], &colour, sizeof colour);
            }
        Texture texture(std::move(image));
        texture.SetMipmapped(true);
        const auto shape = addShape(R"("mesh": "quad")");
        shape->texture = &texture;
        // Eight pixels across.
        shape->Owner().SetLocalScale(Vec3(0.16f));
        EXPECT_THAT(pixel(), Looks(Rgba{128, 128, 0})) << width << "x" << height;
        shape->Owner().Destroy();
        game.RunFrames(1);
    }
}

TEST_F(Drawing, ACameraDrawsUprightIntoATexture) {
    Texture texture(32, 32);
    const auto spy = addCamera("#00FF00");
    spy->targetTexture = &texture;
    spy->Owner().Move({50, 0, 0});
    addShape(R"("mesh": "quad", "properties": {"_Color": "#FF0000"})", {50.5f, 0.5f, 0});
    addShape(R"("mesh": "quad")")->texture = &texture;
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_THAT(pixel(62, 38), Looks(RED));
    EXPECT_THAT(pixel(62, 62), Looks(GREEN));
}

TEST_F(Drawing, FogAndBendDoNothingUntilTheirGlobalsAreSet) {
    addShape(R"("mesh": "quad", "material": {"shader": "shaders/Custom/3D/Unlit"})", {0, 0, 1});
    EXPECT_THAT(pixel(), Looks(WHITE));
    ShaderGlobals().SetColor("_FogColor", RED.ToColor());
    ShaderGlobals().SetFloat("_FogStrength", 1);
    ShaderGlobals().SetFloat("_FadeDist", 1);
    ShaderGlobals().SetVector("_RefForward", {0, 0, 1, 0});
    ShaderGlobals().SetFloat("_BendAttenuationZ", 0.75f);
    ShaderGlobals().SetInt("_BendDirectionZ", 1);
    EXPECT_THAT(pixel(), Looks(BLUE));
    EXPECT_THAT(pixel(50, 12), Looks(RED));
}

TEST_F(Drawing, TheRoadsOwnShaderWorksOutTheFloorThatTheGeneralUnlitOneReadsFromItsPictureUnderFogAndBend) {
    // Fog that deepens with distance and below a height, and a bend both ways, so that every pixel differs.
    ShaderGlobals().SetColor("_FogColor", Color(0.2f, 0.6f, 0.3f, 1));
    ShaderGlobals().SetFloat("_FogStrength", 0.8f);
    ShaderGlobals().SetFloat("_FadeDist", 2.5f);
    ShaderGlobals().SetFloat("_FogMinHeight", -1);
    ShaderGlobals().SetFloat("_FogMaxHeight", 0.4f);
    ShaderGlobals().SetVector("_RefForward", {0, 0, 1, 0});
    ShaderGlobals().SetVector("_RefVecLeft", {-1, 0, 0, 0});
    ShaderGlobals().SetFloat("_BendAttenuationZ", 0.1f);
    ShaderGlobals().SetFloat("_BendAttenuationX", 0.2f);
    ShaderGlobals().SetInt("_BendDirectionZ", 1);
    ShaderGlobals().SetInt("_BendDirectionX", 1);
    ShaderGlobals().SetFloat("_BendCurving", 0.5f);
    // Where the quad lies in the atlas: half the floor across and a whole half tile along, of either half, as the
    // mesher gives a ring's quad; then the carpet's lozenge and the chequer beside it, close up.
    const std::pair<Vec2, Vec2> places[] = {{{0.09375f, 0.122f}, {0.125f, 0.164f}},
                                            {{0.21875f, 0.286f}, {0.125f, 0.166f}},
                                            {{0.19f, 0.122f}, {0.06f, 0.082f}}};
    for (const auto& [offset, scale] : places) {
        const auto floor = addShape(fmt::format(R"("mesh": "quad", "properties": {{"_Color": "#F0D8C0",
            "_MainTexOffset": [{}, {}], "_MainTexScale": [{}, {}]}})",
                                                offset.x, offset.y, scale.x, scale.y),
                                    {0.1f, 0, 1});
        floor->texture = The<Assets>().Load<Texture>("pictures/road/ministry").Get();
        std::vector<Image> pictures;
        for (const char* shader : {"Unlit", "Road"}) {
            floor->OwnMaterial()->SetShader(Shader::Find(fmt::format("Custom/3D/{}", shader)));
            graphics.Draw();
            pictures.push_back(graphics.ReadPicture());
        }
        // The marble's veins and the edges' exact shares aside, the two agree within a few levels.
        int far = 0;
        for (size_t i = 0; i < pictures[0].pixels.size(); ++i)
            far += std::abs(pictures[0].pixels[i] - pictures[1].pixels[i]) > 24;
        EXPECT_LT(far, static_cast<int>(pictures[0].pixels.size() / 30)) << offset.x << " " << offset.y;
        EXPECT_THAT(pictures[1].At(50, 50), testing::Not(Looks(BLUE)));
        floor->Owner().Destroy();
        game.RunFrames(1);
    }
}

TEST_F(Drawing, FoggedToonShapesSinkIntoTheFogOutlineAndAllAndThePlainOnesDoNot) {
    ShaderGlobals().SetColor("_FogColor", GREEN.ToColor());
    ShaderGlobals().SetFloat("_FadeDist", 1);
    // The shader, then the shape and its outline in a whole fog.
    const std::tuple<const char*, Rgba, Rgba> cases[] = {{"toon_outlined_fogged", GREEN, GREEN},
                                                         {"toon_outlined", WHITE, RED}};
    for (const auto& [shader, body, outline] : cases) {
        const auto shape = addShape(fmt::format(R"("mesh": "sphere", "material": {{"shader": "shaders/{}"}},
            "properties": {{"_OutlineWidth": 0.2, "_OutlineColor": "#FF0000", "_Flash": "#FFFFFF"}})",
                                                shader),
                                    {0, 0, 5});
        ShaderGlobals().SetFloat("_FogStrength", 1);
        EXPECT_THAT(pixel(), Looks(body)) << shader;
        EXPECT_THAT(pixel(80, 50), Looks(outline)) << shader;
        ShaderGlobals().SetFloat("_FogStrength", 0);
        EXPECT_THAT(pixel(), Looks(WHITE)) << shader;
        EXPECT_THAT(pixel(80, 50), Looks(RED)) << shader;
        shape->Owner().Destroy();
        game.RunFrames();
    }
}

TEST_F(Drawing, TheFlatToonLightsAFlatFaceAsTheToonDoesInLightShadowRimAndFog) {
    ShaderGlobals().SetColor("_FogColor", GREEN.ToColor());
    ShaderGlobals().SetFloat("_FadeDist", 10);
    // A quad lit, in shadow, on the rim and partly on it, in no fog and then halfway into one.
    const std::tuple<Vec3, float> cases[] = {{{0, 0, 0}, 0},    {{0, -60, 0}, 0},  {{0, 78, 0}, 0},
                                             {{60, 60, 0}, 0},  {{0, 0, 0}, 0.5f}, {{0, -60, 0}, 0.5f},
                                             {{0, 78, 0}, 0.5f}};
    for (const auto& [turn, fog] : cases) {
        ShaderGlobals().SetFloat("_FogStrength", fog);
        std::vector<Rgba> seen;
        for (const char* shader : {"toon_fogged", "toon_flat_fogged"}) {
            const auto shape = addShape(fmt::format(R"("mesh": "quad", "material": {{"shader": "shaders/{}"}},
                "properties": {{"_Color": "#C08A50"}})",
                                                    shader),
                                        {0, 0, 5});
            shape->Owner().SetLocalEuler(turn);
            seen.push_back(pixel());
            shape->Owner().Destroy();
            game.RunFrames();
        }
        EXPECT_LE(std::max({std::abs(seen[0].r - seen[1].r), std::abs(seen[0].g - seen[1].g),
                            std::abs(seen[0].b - seen[1].b)}),
                  1)
            << turn.x << " " << turn.y << " " << fog;
        EXPECT_THAT(seen[0], testing::Not(Looks(BLUE))) << turn.x << " " << turn.y;
    }
    ShaderGlobals().SetFloat("_FogStrength", 0);
}

TEST_F(Drawing, WhatLiesWhollyInAWholeFogOfTheBackgroundsColourIsLeftOutAndTheRestIsDrawn) {
    // The fog is measured from the world's middle, and is whole from 10 on; the ball is a unit across.
    ShaderGlobals().SetFloat("_FadeDist", 10);
    const auto ball = addShape(R"("mesh": "sphere", "material": {"shader": "shaders/toon_fogged"})");
    const int ballTriangles = static_cast<int>(ball->PlacedMesh()->GetData().indices.size() / 3);
    // Where the ball is, the fog's strength and colour, and whether it is drawn.
    const std::tuple<float, float, Rgba, bool> cases[] = {
        {10.6f, 1, BLUE, false}, {10.4f, 1, BLUE, true}, {10.6f, 0.9f, BLUE, true}, {10.6f, 1, GREEN, true}};
    for (const auto& [distance, strength, fog, isDrawn] : cases) {
        ball->Owner().SetPosition({0, 0, distance});
        ShaderGlobals().SetFloat("_FogStrength", strength);
        ShaderGlobals().SetColor("_FogColor", fog.ToColor());
        EXPECT_THAT(pixel(), Looks(strength == 1 ? fog : Rgba{25, 25, 255})) << distance << " " << strength;
        EXPECT_EQ(graphics.Stats().triangles, (isDrawn ? ballTriangles : 0) + SCREEN_PASSES * 2)
            << distance << " " << strength;
    }
}

TEST_F(Drawing, FoggedToonShapesBendAsTheRoadDoesAndAreDrawnWhereTheBendBringsThemIntoView) {
    // Beyond the view's bottom edge, raised by the bend into its lower half.
    ShaderGlobals().SetVector("_RefForward", {0, 0, 1, 0});
    ShaderGlobals().SetFloat("_BendAttenuationZ", 0.75f);
    ShaderGlobals().SetInt("_BendDirectionZ", 1);
    const std::pair<const char*, Rgba> cases[] = {{"Custom/3D/Road", RED},
                                                  {"toon_fogged", RED},
                                                  {"toon_outlined_fogged", RED},
                                                  {"toon_flat_fogged", RED},
                                                  {"toon", BLUE}};
    for (const auto& [shader, wanted] : cases) {
        const auto shape = addShape(fmt::format(R"("mesh": "quad", "material": {{"shader": "shaders/{}"}},
            "properties": {{"_Color": "#FF0000", "_OutlineWidth": 0}})",
                                                shader),
                                    {0, -1.7f, 1});
        EXPECT_THAT(pixel(50, 85), Looks(wanted)) << shader;
        shape->Owner().Destroy();
        game.RunFrames();
    }
}

TEST_F(Drawing, BlurAndSaturationWorkWhileEnabled) {
    addShape(R"("mesh": "quad")");
    const auto blur = camera->Owner().Add<BlurEffect>();
    blur->radius = 0.1f;
    EXPECT_GT(pixel(77, 50).r, 40);
    blur->SetEnabled(false);
    EXPECT_THAT(pixel(77, 50), Looks(BLUE));
    camera->Owner().Add<ColorCorrection>()->saturation = 0;
    EXPECT_THAT(pixel(77, 50), Looks(Rgba{29, 29, 29}));
}

TEST_F(Drawing, SlantingEdgesAreSmoothedAndStraightOnesAndThinLinesKeptSharp) {
    // Pixels that are neither the white shape nor the blue background.
    const auto blended = [&] {
        graphics.Draw();
        const Image picture = graphics.ReadPicture();
        int count = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                count += picture.At(x, y).r > 12 && picture.At(x, y).r < 243;
        return count;
    };
    const auto shape = addShape(R"("mesh": "quad")");
    EXPECT_LE(blended(), 4) << "a straight edge softened, not only at the corners";
    // A quarter of a pixel off the rows' centres, so that it covers one row whichever way up it is drawn.
    shape->Owner().SetPosition({0, -0.005f, 0});
    shape->Owner().SetLocalScale({1, 0.02f, 1});
    EXPECT_LE(blended(), 2) << "a line a pixel thick faded, not only at its ends";
    EXPECT_THAT(pixel(), Looks(WHITE));

    shape->Owner().SetPosition({0, 0, 0});
    shape->Owner().SetLocalScale({1, 1, 1});
    shape->Owner().SetLocalEuler({0, 0, 10});
    // Its four edges cross 50 rows or columns each, with a step every five or six.
    EXPECT_GT(blended(), 40);
    EXPECT_THAT(pixel(), Looks(WHITE));
    EXPECT_THAT(pixel(3, 50), Looks(BLUE));
}

TEST_F(Drawing, ACameraDrawnSmallerIsSmoothedAndStretchedToTheScreen) {
    // A red quad over the left half, and a clear green one over the middle, which blends into the small picture too.
    const auto red = addShape(R"("mesh": "quad", "properties": {"_Color": "#FF0000"})", {-0.5f, 0, 0});
    red->Owner().SetLocalScale({1, 2, 1});
    addShape(R"("mesh": "quad", "material": "materials/transparent", "properties": {"_Color": "#00FF0080"})",
             {0, 0, -1})
        ->Owner()
        .SetLocalScale(Vec3(0.2f));
    // Drawn first at the screen's size, long enough for the still layer to hold the quads.
    game.RunFrames(40, true);
    ASSERT_GT(graphics.Stats().heldItems, 0);
    camera->resolutionScale = 0.5f;
    graphics.Draw();
    const Image picture = graphics.ReadPicture();
    EXPECT_THAT(picture.At(20, 20), Looks(RED));
    EXPECT_THAT(picture.At(80, 20), Looks(BLUE));
    EXPECT_THAT(picture.At(45, 50), Looks(Rgba{128, 128, 0}));
    // The scene into its half-sized picture, which the processor stretches onto the screen and smooths on the way.
    EXPECT_EQ(graphics.Stats().drawCalls, 2);
    // The straight edge stays where it was, within the pixel that the filter spreads it over.
    for (int x = 0; x < SIZE; ++x)
        if (x < 49 || x > 51)
            EXPECT_THAT(picture.At(x, 20), Looks(x < 50 ? RED : BLUE)) << x;
    // Back at the screen's size, the targets that it gave back meanwhile are made anew, the still layer's too.
    game.RunFrames(3, true);
    camera->resolutionScale = 1;
    red->Owner().SetPosition({0.5f, 0, 0});
    game.RunFrames(40, true);
    EXPECT_THAT(graphics.ReadPicture().At(20, 20), Looks(BLUE));
    EXPECT_THAT(graphics.ReadPicture().At(80, 20), Looks(RED));
    EXPECT_GT(graphics.Stats().heldItems, 0);

    game.log.TakeErrors();
    for (const char* scale : {"0", "1.5", "-1"}) {
        game.Instantiate(fmt::format(R"({{"components": {{"Camera": {{"resolutionScale": {}}}}}}})", scale));
        EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("resolutionScale"))) << scale;
    }
}

TEST_F(Drawing, APictureStretchedOnTheProcessorLooksAsTheDriversStretchWithinALevel) {
    // Slanting edges between colours that differ sharply in green, where the stretch cuts squares along a diagonal,
    // and others that differ only in red and blue; a ball with its tones, rim and outline; soft steps of a blend.
    const auto square = addShape(R"("mesh": "quad", "properties": {"_Color": "#F0E020"})", {-0.3f, 0.2f, 0});
    square->Owner().SetLocalEuler({0, 0, 27});
    square->Owner().SetLocalScale(Vec3(0.9f));
    addShape(R"("mesh": "quad", "properties": {"_Color": "#FF00FF"})", {0.5f, -0.5f, 0.5f})
        ->Owner()
        .SetLocalEuler({0, 0, -14});
    addShape(R"("mesh": "sphere", "material": "materials/toon_outlined")", {0.45f, 0.45f, -1})
        ->Owner()
        .SetLocalScale(Vec3(0.6f));
    addShape(R"("mesh": "disc", "material": "materials/transparent", "properties": {"_Color": "#FFFFFF60"})",
             {-0.5f, -0.5f, -2})
        ->Owner()
        .SetLocalScale(Vec3(0.7f));
    // Scales at which the screen's pixels fall at quarters of a texel, at eighths, and anywhere.
    for (const float scale : {0.5f, 0.75f, 0.63f}) {
        camera->resolutionScale = scale;
        const auto picture = [&](bool onProcessor) {
            graphics.SetStretchesOnProcessor(onProcessor);
            graphics.Draw();
            return graphics.ReadPicture();
        };
        const Image byDriver = picture(false);
        const Image byProcessor = picture(true);
        int differing = 0;
        int largest = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const Rgba p = byDriver.At(x, y);
                const Rgba q = byProcessor.At(x, y);
                const int difference = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                differing += difference > 0;
                largest = std::max(largest, difference);
            }
        EXPECT_LE(largest, 1) << scale;
        EXPECT_LT(differing, SIZE * SIZE / 10) << scale;
        EXPECT_EQ(graphics.Stats().drawCalls, 4) << "the stretch took a draw call of the driver's";
    }
}

TEST_F(Drawing, FramesThatStartFromWhatHoldsStillLookAsIfDrawnWhole) {
    // Frames of a view that has held still begin from a copy of what has not moved for a while. A view that differs
    // from the layer's draws everything, and so gives the picture to compare with: here it sees one more layer, where
    // there is nothing.
    const auto drawnWhole = [&] {
        camera->layerMask ^= 1u << 31;
        graphics.Draw();
        camera->layerMask ^= 1u << 31;
        return graphics.ReadPicture();
    };
    const auto held = [&] {
        game.RunFrames(40, true);
        return graphics.ReadPicture();
    };
    const auto ball = addShape(R"("mesh": "sphere", "material": "materials/toon_outlined")", {-0.4f, 0.3f, 0});
    const auto box = addShape(R"("mesh": "cube", "properties": {"_Color": "#FF0000"})", {0.45f, -0.4f, 1});
    box->Owner().SetLocalEuler({0, 0, 20});
    const auto mover = addShape(R"("mesh": "disc", "properties": {"_Color": "#00FF00"})", {0, 0, -1});
    mover->Owner().SetLocalScale(Vec3(0.3f));
    const auto still = addShape(R"("mesh": "quad", "properties": {"_Color": "#FFFF00"})", {0.8f, -0.85f, 1});
    still->Owner().SetLocalScale(Vec3(0.2f));
    game.Instantiate(
        R"({"position": [-0.5, 0.6, 0], "components": {"ParticleSystem": {"loop": true, "rate": 50, "size": 0.2, "speed": 0.1}}})");
    // A veil blends over the ball and the particles, and the mover passes before it.
    const auto veil =
        addShape(R"("mesh": "quad", "material": "materials/transparent", "properties": {"_Color": "#FF00FF80"})",
                 {-0.2f, 0.3f, -0.5f});
    veil->Owner().SetLocalScale(Vec3(1.2f));

    graphics.Draw();
    const int wholeDrawCalls = graphics.Stats().drawCalls;
    EXPECT_EQ(held().pixels, drawnWhole().pixels);
    game.RunFrames(40, true);
    EXPECT_LT(graphics.Stats().drawCalls, wholeDrawCalls) << "nothing came from the still layer";
    EXPECT_EQ(graphics.Stats().resmoothedPixels, 0) << "what blends over the layer was smoothed again";

    // Something moves over what holds still, and stops; so does a ball whose outline reaches well beyond its mesh.
    const auto haloed = addShape(
        R"("mesh": "sphere", "material": "materials/toon_outlined", "properties": {"_OutlineWidth": 1, "_OutlineColor": "#FF8000"})");
    haloed->Owner().SetLocalScale(Vec3(0.2f));
    for (int frame = 0; frame < 40; ++frame) {
        mover->Owner().SetPosition({-0.8f + frame * 0.04f, frame * 0.01f, -1});
        haloed->Owner().SetPosition({0.5f - frame * 0.01f, 0.6f - frame * 0.02f, -2});
        game.RunFrames(1, true);
    }
    EXPECT_GT(graphics.Stats().resmoothedPixels, 0);
    const Image moved = graphics.ReadPicture();
    EXPECT_EQ(moved.pixels, drawnWhole().pixels);
    EXPECT_THAT(moved.At(88, 31), Looks(GREEN));

    // What held still changes: colour, place, or it goes.
    held();
    box->OwnMaterial()->SetColor(Property::COLOR, Colors::WHITE);
    game.RunFrames(1, true);
    const Image recoloured = graphics.ReadPicture();
    EXPECT_EQ(recoloured.pixels, drawnWhole().pixels);
    EXPECT_THAT(recoloured.At(72, 70), Looks(WHITE));
    held();
    veil->OwnMaterial()->SetColor(Property::COLOR, Color(0, 1, 1, 0.5f));
    game.RunFrames(1, true);
    EXPECT_EQ(graphics.ReadPicture().pixels, drawnWhole().pixels);
    game.RunFrames(100, true);
    const int heldItems = graphics.Stats().heldItems;
    ball->Owner().SetPosition({-0.4f, -0.3f, 0});
    game.RunFrames(1, true);
    EXPECT_EQ(graphics.ReadPicture().pixels, drawnWhole().pixels);
    // Once it stirred soon after it came to rest, as the land does at nightfall: it is taken in again once it settles.
    game.RunFrames(100, true);
    EXPECT_EQ(graphics.Stats().heldItems, heldItems) << "what changed once was drawn each frame";
    // Twice in a row: it stirs now and then, so it is drawn each frame rather than the layer drawn anew for it.
    ball->Owner().SetPosition({-0.4f, -0.2f, 0});
    game.RunFrames(100, true);
    EXPECT_EQ(graphics.Stats().heldItems, heldItems - 1) << "what stirs now and then went back into the layer";
    EXPECT_EQ(graphics.ReadPicture().pixels, drawnWhole().pixels);

    // It goes while the camera shakes, and the view that the camera comes back to needs no time to settle.
    const Vec3 rest = camera->Owner().Position();
    camera->Owner().SetPosition(rest + Vec3(0.05f, 0, 0));
    box->Owner().SetActive(false);
    game.RunFrames(1, true);
    camera->Owner().SetPosition(rest);
    game.RunFrames(2, true);
    EXPECT_GT(graphics.Stats().heldItems, 0) << "the view of the last layer had to settle again";
    const Image gone = graphics.ReadPicture();
    EXPECT_EQ(gone.pixels, drawnWhole().pixels);
    EXPECT_THAT(gone.At(72, 70), Looks(BLUE));
}

TEST_F(Drawing, AShakenViewIsDrawnFromWhereItRestsAndItsPictureMovedAsThePlaceItStandsAtWouldShowIt) {
    // Seen from straight ahead, as an orthographic view sees, a camera moved aside sees the same picture moved the
    // other way: one of 5 by 3 pixels here. A frame drawn whole from where it stands gives the picture to compare
    // with, and the shaken one, drawn from where it rests, keeps what holds still.
    const auto ball = addShape(R"("mesh": "sphere", "material": "materials/toon_outlined")", {-0.3f, 0.2f, 0});
    ball->Owner().SetLocalScale(Vec3(0.7f));
    const auto box = addShape(R"("mesh": "cube", "properties": {"_Color": "#FF0000"})", {0.35f, -0.45f, 1});
    box->Owner().SetLocalScale(Vec3(0.6f));
    box->Owner().SetLocalEuler({0, 0, 20});
    const auto mover = addShape(R"("mesh": "disc", "properties": {"_Color": "#00FF00"})", {0.6f, 0.6f, -1});
    mover->Owner().SetLocalScale(Vec3(0.3f));
    // Bars along the right and top edges, which the uncovered strips show turned over: columns 95 and 96 and the top
    // row as the camera rests, and the strips, if left as the frame before had them, would show them there.
    for (const auto& [at, scale] :
         {std::pair(Vec3(0.92f, 0, 0.5f), Vec3(0.04f, 1, 1)), std::pair(Vec3(0, 1.04f, 0.5f), Vec3(1, 0.12f, 1))})
        addShape(R"("mesh": "quad", "properties": {"_Color": "#FFFF00"})", at)->Owner().SetLocalScale(scale);
    game.RunFrames(40, true);
    const Vec3 rest = camera->Owner().Position();
    const Vec3 offset(0.1f, 0.06f, 0);
    camera->Owner().SetPosition(rest + offset);
    mover->Owner().SetPosition({0.5f, 0.6f, -1});
    graphics.Draw();
    const Image whole = graphics.ReadPicture();
    const int wholeDrawCalls = graphics.Stats().drawCalls;
    camera->Owner().SetPosition(rest);
    game.RunFrames(2, true);

    camera->Owner().SetPosition(rest + offset);
    camera->shake = offset;
    EXPECT_EQ(camera->ShakeShift(), glm::ivec2(-5, -3));
    graphics.Draw();
    const Image shaken = graphics.ReadPicture();
    EXPECT_GT(graphics.Stats().heldItems, 0);
    EXPECT_LT(graphics.Stats().drawCalls, wholeDrawCalls) << "the shaken view did not start from the still layer";
    // The strips that the move uncovers, along the right and the top, hold the picture beside them turned over. The
    // smoothing reads black beyond a picture's sides, which darkens its corners and where an edge meets a side: the
    // move brings those few pixels into view.
    int differing = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const int from = x < SIZE - 5 ? x : 2 * (SIZE - 5) - 1 - x;
            const Rgba wanted = y >= 3 ? whole.At(from, y) : shaken.At(from, 5 - y);
            const Rgba got = shaken.At(x, y);
            differing += std::tie(got.r, got.g, got.b) != std::tie(wanted.r, wanted.g, wanted.b) ? 1 : 0;
        }
    EXPECT_LE(differing, 8);

    // Once it rests again, nothing is moved.
    camera->Owner().SetPosition(rest);
    camera->shake = Vec3(0);
    mover->Owner().SetPosition({0.6f, 0.6f, -1});
    graphics.Draw();
    EXPECT_EQ(graphics.ReadPicture().pixels, [&] {
        camera->layerMask ^= 1u << 31;
        graphics.Draw();
        camera->layerMask ^= 1u << 31;
        return graphics.ReadPicture().pixels;
    }());
}

TEST_F(Drawing, TransitionsPassThroughTheirEffectAndEndOnceOnScaledTime) {
    const auto target = addCamera("#FF0000");
    target->SetEnabled(false);
    const auto transition = game.Create<CameraTransition>();
    int ends = 0;
    transition->ended.Add({transition, [&](TransitionEffect) { ++ends; }});
    Time().scale = 0.5f;

    // A hold of half the time keeps the first picture whole until halfway, and the transition ends no later.
    const std::tuple<TransitionEffect, float, Rgba> cases[] = {{TransitionEffect::CROSS_FADE, 0, {128, 0, 128}},
                                                               {TransitionEffect::FADE_TO_GRAYSCALE, 0, {53, 53, 53}},
                                                               {TransitionEffect::FADE_TO_GRAYSCALE, 0.5f, BLUE},
                                                               {TransitionEffect::FADE_TO_COLOR, 0, GREEN}};
    for (const auto& [effect, hold, halfway] : cases) {
        ends = 0;
        transition->Play(effect, camera, target, 1, GREEN.ToColor(), hold);
        EXPECT_THAT(pixel(), Looks(BLUE));
        game.RunFrames(60);
        EXPECT_THAT(pixel(), Looks(halfway)) << NameOf(effect) << " held " << hold;
        game.RunFrames(58);
        EXPECT_THAT(pixel(), Looks(RED));
        EXPECT_EQ(ends, 0);
        game.RunFrames(10);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Drawing, ACameraThatFreezesWhenLeftIsDrawnOnceByATransitionThatShowsItWithTheOther) {
    const auto target = addCamera("#FF0000");
    target->SetEnabled(false);
    target->layerMask = 1;
    const auto transition = game.Create<CameraTransition>();
    const auto shape = addShape(R"("mesh": "quad", "properties": {"_Color": "#00FF00"})");
    shape->Owner().SetLayer(1);
    camera->layerMask = 2;
    for (const auto& [freezes, scale] : {std::pair(false, 1.0f), std::pair(true, 1.0f), std::pair(true, 0.5f)}) {
        camera->freezesWhenLeft = freezes;
        camera->resolutionScale = scale;
        shape->SetEnabled(true);
        transition->Play(TransitionEffect::CROSS_FADE, camera, target, 1);
        game.RunFrames(20, true);
        // Each picture's way to the screen, and the quad unless its picture is frozen; a smaller picture that shows as
        // it is, under the other, is stretched on the processor.
        EXPECT_EQ(graphics.Stats().drawCalls, (freezes ? 2 : 3) - (scale < 1 ? 1 : 0)) << scale;
        // What the left camera sees changes; a frozen picture keeps it as it was.
        shape->SetEnabled(false);
        game.RunFrames(10, true);
        EXPECT_THAT(graphics.ReadPicture().At(SIZE / 2, SIZE / 2),
                    Looks(freezes ? Rgba{128, 128, 0} : Rgba{128, 0, 128}));
        game.RunFrames(40);
    }
}

TEST_F(Drawing, TheOverlayMixesPicturesAndGlyphsInOrderWithoutACameraInsideItsScissorAndViewport) {
    camera->SetEnabled(false);
    game.engine.screen = {80, SIZE};
    graphics.SetViewport({10, 0, 80, SIZE});
    Texture picture(Image{1, 1, PixelFormat::Rgba, {255, 0, 0, 255}});
    Texture glyphs(Image{1, 1, PixelFormat::Coverage, {128}});
    const std::vector<OverlayVertex> vertices{{},
                                              {{0, 0}},
                                              {{0, 200}},
                                              {{40, 0}},
                                              {{80, 0}, {}, GREEN, 1},
                                              {{80, 200}, {}, GREEN, 1},
                                              {{40, 0}, {}, GREEN, 1},
                                              {{80, 0}},
                                              {{80, 200}},
                                              {{40, 0}}};
    // A picture, then a glyph beside it; and then a picture over the glyph, which must stay over it.
    struct Case {
        std::vector<std::uint32_t> indices;
        Rgba right;
        int drawCalls;
    };
    const Case cases[] = {{{1, 2, 3, 4, 5, 6}, {0, 128, 0}, 2}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, RED, 1}};
    const Case* drawn = nullptr;
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              painter.Draw({vertices, drawn->indices, &picture, &glyphs, PixelRect{5, 0, 75, 50}});
                          }});
    for (const Case& test : cases) {
        drawn = &test;
        EXPECT_THAT(pixel(7, 90), Looks(RED));
        EXPECT_THAT(pixel(77, 90), Looks(test.right));
        EXPECT_THAT(pixel(2, 90), Looks(BLACK));
        EXPECT_THAT(pixel(7, 40), Looks(BLACK));
        EXPECT_EQ(graphics.Stats().drawCalls, test.drawCalls) << test.indices.size() / 3 << " triangles";
    }
}

TEST_F(Drawing, AnOpaqueOverlayPictureCoversWhatIsUnderItAndOnlyWhileItsPixelsAreOpaque) {
    // Red, with a clear column at its right; large enough for the overlay to draw what is opaque without blending.
    Image red{16, 16, PixelFormat::Rgba, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            red.pixels.insert(red.pixels.end(), {255, 0, 0, static_cast<std::uint8_t>(x < 12 ? 255 : 0)});
    Texture picture(red);
    constexpr Rgba HALF{128, 0, 128};
    // Stretched over the screen: the clear column covers its right.
    struct Case {
        const char* what;
        float rightU;
        std::uint8_t alpha;
        Rgba left;
        Rgba right;
    };
    const Case cases[] = {{"the opaque part", 0.5f, 255, RED, RED},
                          {"reaching the clear column", 1, 255, RED, BLUE},
                          {"faded", 0.5f, 128, HALF, HALF}};
    std::vector<OverlayVertex> vertices;
    const std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) { painter.Draw({vertices, indices, &picture}); }});
    for (const Case& test : cases) {
        const Rgba tint{255, 255, 255, test.alpha};
        vertices = {{{0, 0}, {0, 1}, tint},
                    {{0, SIZE}, {0, 0}, tint},
                    {{SIZE, SIZE}, {test.rightU, 0}, tint},
                    {{SIZE, 0}, {test.rightU, 1}, tint}};
        EXPECT_THAT(pixel(10, 50), Looks(test.left)) << test.what;
        EXPECT_THAT(pixel(95, 50), Looks(test.right)) << test.what;
    }
    // Cleared by an update, the same pixels show what is under them again.
    picture.Update(0, 0, Image{16, 16, PixelFormat::Rgba, std::vector<std::uint8_t>(16 * 16 * 4, 0)});
    vertices = {{{0, 0}, {0, 1}}, {{0, SIZE}, {0, 0}}, {{SIZE, SIZE}, {0.5f, 0}}, {{SIZE, 0}, {0.5f, 1}}};
    EXPECT_THAT(pixel(), Looks(BLUE));
}

TEST_F(Drawing, WhatALaterOpaquePictureHidesIsLeftOut) {
    // Red triangles, faded, in the middle and reaching over the right edge of a white picture that leaves a column of
    // the scene beside it; its halves are large enough to be drawn without blending.
    const Rgba faded{255, 0, 0, 200};
    std::vector<OverlayVertex> vertices{{{20, 40}, {}, faded}, {{40, 40}, {}, faded},  {{40, 60}, {}, faded},
                                        {{80, 40}, {}, faded}, {{98, 40}, {}, faded},  {{98, 60}, {}, faded},
                                        {{0, 0}, {}, WHITE},   {{0, SIZE}, {}, WHITE}, {{90, SIZE}, {}, WHITE},
                                        {{90, 0}, {}, WHITE}};
    const std::vector<std::uint32_t> middle{0, 1, 2};
    const std::vector<std::uint32_t> beside{3, 4, 5};
    const std::vector<std::uint32_t> white{6, 7, 8, 6, 8, 9};
    const std::vector<std::uint32_t> both{0, 1, 2, 6, 7, 8, 6, 8, 9};
    struct Case {
        const char* what;
        std::vector<std::span<const std::uint32_t>> batches;
        std::uint8_t whiteAlpha;
        bool isMiddleRed;
        int drawCalls;
    };
    const Case cases[] = {{"under it", {middle, white}, 255, false, 1},
                          {"under it in its batch", {both}, 255, false, 1},
                          {"under it, half clear", {middle, white}, 128, true, 2},
                          {"over it", {white, middle}, 255, true, 2},
                          {"beside it", {beside, white}, 255, false, 2}};
    const Case* drawn = nullptr;
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              if (drawn)
                                  for (std::span<const std::uint32_t> batch : drawn->batches)
                                      painter.Draw({vertices, batch});
                          }});
    pixel();
    const int sceneDrawCalls = graphics.Stats().drawCalls;
    for (const Case& test : cases) {
        drawn = &test;
        for (size_t corner = 6; corner < vertices.size(); ++corner)
            vertices[corner].color.a = test.whiteAlpha;
        EXPECT_EQ(pixel(35, 50).g < 200, test.isMiddleRed) << test.what;
        EXPECT_EQ(graphics.Stats().drawCalls - sceneDrawCalls, test.drawCalls) << test.what;
        const bool isBeside = test.batches[0].data() == beside.data();
        EXPECT_THAT(pixel(94, 50), Looks(isBeside ? Rgba{200, 0, 55} : BLUE)) << test.what;
    }
}

TEST_F(Drawing, AnOpaquePictureThatStaysTheSameIsCopiedAsItWasDrawn) {
    // Opaque pixels that differ from their neighbours, so that a copy a pixel off or upside down shows; over a faded
    // colour that changes in every frame, so that a copy that reaches past what the picture drew shows too.
    Image varied{16, 16, PixelFormat::Rgba, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            varied.pixels.insert(varied.pixels.end(),
                                 {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                                  static_cast<std::uint8_t>((x * y) % 256), 255});
    Texture picture(varied);
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 to;
        bool isMirrored;
    };
    // Each triangle large enough to be drawn without blending.
    const Case cases[] = {{"between pixels", {3.3f, 4.6f}, {97.7f, 98.2f}, false},
                          {"on whole pixels, mirrored", {2, 3}, {97, 98}, true},
                          {"past the screen's edges", {-10.4f, 20.2f}, {70.1f, 130.8f}, false}};
    std::vector<OverlayVertex> under;
    std::vector<OverlayVertex> corners;
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    const Texture* drawn = &picture;
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              painter.Draw({under, quad});
                              painter.Draw({corners, quad, const_cast<Texture*>(drawn)});
                          }});
    for (const Case& test : cases) {
        const float left = test.isMirrored ? 1.0f : 0.0f;
        corners = {{test.from, {left, 1}},
                   {{test.from.x, test.to.y}, {left, 0}},
                   {test.to, {1 - left, 0}},
                   {{test.to.x, test.from.y}, {1 - left, 1}}};
        const auto drawOver = [&](int frame, const Texture& with) {
            const Rgba faded{static_cast<std::uint8_t>(60 * frame), 200, 90, 180};
            under = {{{0, 0}, {}, faded}, {{0, SIZE}, {}, faded}, {{SIZE, SIZE}, {}, faded}, {{SIZE, 0}, {}, faded}};
            drawn = &with;
            graphics.Draw();
            return graphics.ReadPicture();
        };
        constexpr int FRAMES = 4;
        std::vector<Image> kept;
        std::vector<int> keptDrawCalls;
        for (int frame = 0; frame < FRAMES; ++frame) {
            kept.push_back(drawOver(frame, picture));
            keptDrawCalls.push_back(graphics.Stats().drawCalls);
        }
        for (int frame = 0; frame < FRAMES; ++frame) {
            // A picture of the same pixels that has never been drawn is drawn.
            const Texture twin(varied);
            EXPECT_EQ(kept[frame].pixels, drawOver(frame, twin).pixels) << test.what << ", frame " << frame;
            // Copied, by the time it has been drawn the same in a few frames.
            if (frame == FRAMES - 1)
                EXPECT_LT(keptDrawCalls[frame], graphics.Stats().drawCalls) << test.what << ", frame " << frame;
        }
    }

    // Kept frames copy it again only in the rectangles that they redraw: a faded square that moves over it, beside
    // one that stands still, which a copy of the whole picture would wipe out.
    const Rgba faded{255, 40, 40, 150};
    const auto squareAt = [&](Vec2 at) {
        return std::vector<OverlayVertex>{
            {at, {}, faded}, {at + Vec2(0, 10), {}, faded}, {at + Vec2(10), {}, faded}, {at + Vec2(10, 0), {}, faded}};
    };
    const std::vector<OverlayVertex> still = squareAt({20, 20});
    std::vector<OverlayVertex> moving = squareAt({60, 60});
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              painter.Draw({still, quad});
                              painter.Draw({moving, quad});
                          }});
    drawn = &picture;
    corners = {{cases[0].from, {0, 1}},
               {{cases[0].from.x, cases[0].to.y}, {0, 0}},
               {cases[0].to, {1, 0}},
               {{cases[0].to.x, cases[0].from.y}, {1, 1}}};
    game.RunFrames(40, true);
    for (const float x : {62.0f, 64.5f, 67.0f}) {
        moving = squareAt({x, 60});
        graphics.Draw();
        EXPECT_LT(graphics.Stats().redrawnOverlayPixels, SIZE * SIZE / 2) << x;
        const Image kept = graphics.ReadPicture();
        graphics.WarmUp();
        graphics.Draw();
        EXPECT_EQ(kept.pixels, graphics.ReadPicture().pixels) << x;
    }
}

TEST_F(Drawing, WhatLaterOpaquePicturesCoverOfAPictureIsLeftOutAndTheRestLooksTheSame) {
    // Clear, faded and opaque pixels, filtered between them, on a square turned a little that reaches past the screen
    // or one that does not, over a flat colour over the screen or over the scene; then an opaque sheet over part of it.
    Texture picture(Image{2, 2, PixelFormat::Rgba, {255, 255, 255, 0, 255, 0, 0, 128, 0, 0, 255, 64, 0, 255, 0, 255}});
    Texture sheet(Image{16, 16, PixelFormat::Rgba, std::vector<std::uint8_t>(16 * 16 * 4, 255)});
    const Rgba ground{40, 90, 200, 255};
    const Rgba tint{255, 200, 255, 180};
    const std::vector<OverlayVertex> screen{
        {{0, 0}, {}, ground}, {{0, SIZE}, {}, ground}, {{SIZE, SIZE}, {}, ground}, {{SIZE, 0}, {}, ground}};
    const auto square = [&](Vec2 from, Vec2 to, Vec2 turn) {
        return std::vector<OverlayVertex>{{{from.x, from.y + turn.y}, {0, 1}, tint},
                                          {{from.x + turn.x, to.y}, {0, 0}, tint},
                                          {{to.x, to.y - turn.y}, {1, 0}, tint},
                                          {{to.x - turn.x, from.y}, {1, 1}, tint}};
    };
    const auto paper = [&](Vec2 from, Vec2 to, float turn) {
        return std::vector<OverlayVertex>{{{from.x, from.y + turn}, {0, 1}, WHITE},
                                          {{from.x + turn, to.y}, {0, 0}, WHITE},
                                          {{to.x, to.y - turn}, {1, 0}, WHITE},
                                          {{to.x - turn, from.y}, {1, 1}, WHITE}};
    };
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    // The same quad and a triangle with no pixels, which is drawn whole as any other picture.
    const std::vector<std::uint32_t> whole{0, 1, 2, 0, 2, 3, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<OverlayVertex> picture;
        bool isOverGround;
        std::vector<OverlayVertex> sheet;
    };
    const Case cases[] = {
        {"past the screen, over a flat colour", square({-20, -30}, {130, 120}, {30, 20}), true,
         paper({4, 6}, {96, 98}, 0)},
        {"under a sheet turned a little", square({-20, -30}, {130, 120}, {30, 20}), true, paper({3, 4}, {96, 98}, 2)},
        {"over the scene", square({-20, -30}, {130, 120}, {30, 20}), false, paper({3, 4}, {96, 98}, 2)},
        {"within the screen, over a flat colour", square({5, 10}, {95, 80}, {8, 4}), true,
         paper({10, -20}, {120, 80}, 1)},
    };
    const Case* drawn = nullptr;
    std::span<const std::uint32_t> indices = quad;
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              if (drawn->isOverGround)
                                  painter.Draw({screen, quad});
                              painter.Draw({drawn->picture, indices, &picture});
                              painter.Draw({drawn->sheet, quad, &sheet});
                          }});
    for (const Case& test : cases) {
        drawn = &test;
        indices = whole;
        graphics.Draw();
        const Image wanted = graphics.ReadPicture();
        const int wholeTriangles = graphics.Stats().triangles;
        indices = quad;
        graphics.Draw();
        const Image cut = graphics.ReadPicture();
        // In pieces around the sheet, and without the flat colour that it hides.
        EXPECT_GT(graphics.Stats().triangles, wholeTriangles - (test.isOverGround ? 2 : 0)) << test.what;
        // The pieces interpolate the picture's place with another rounding than the whole quad.
        int differing = 0;
        for (size_t at = 0; at < cut.pixels.size(); ++at) {
            const int difference = std::abs(cut.pixels[at] - wanted.pixels[at]);
            EXPECT_LE(difference, 1) << test.what << ", at byte " << at;
            differing += difference > 0 ? 1 : 0;
        }
        EXPECT_LT(differing, SIZE) << test.what;
        EXPECT_THAT(cut.At(50, 50), Looks(WHITE)) << test.what;
    }
}

TEST_F(Drawing, APictureOverTheWholeScreenSparesTheSceneOnlyWhenItIsOpaqueAndNoBarsShowIt) {
    const Rgba tint{255, 255, 255, 255};
    // White, whole, and drawn after a picture that it hides.
    std::vector<OverlayVertex> vertices{{{10, 10}, {}, RED},  {{10, 20}, {}, RED},   {{20, 20}, {}, RED},
                                        {{0, 0}, {}, tint},   {{0, SIZE}, {}, tint}, {{SIZE, SIZE}, {}, tint},
                                        {{SIZE, 0}, {}, tint}};
    std::vector<std::uint32_t> indices{0, 1, 2, 3, 4, 5, 3, 5, 6};
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) { painter.Draw({vertices, indices}); }});
    EXPECT_THAT(pixel(15, 85), Looks(WHITE));
    EXPECT_TRUE(graphics.Stats().isSceneHidden);
    EXPECT_EQ(graphics.Stats().drawCalls, 1);
    // Corners that the canvas placed a rounding off the screen's edge still cover every pixel's middle; half a pixel
    // off, they do not.
    for (const auto [bottom, isHidden] : {std::pair(3e-5f, true), std::pair(0.6f, false)}) {
        vertices[3].position.y = vertices[6].position.y = bottom;
        EXPECT_THAT(pixel(15, 85), Looks(WHITE));
        EXPECT_EQ(graphics.Stats().isSceneHidden, isHidden) << bottom;
    }
    vertices[3].position.y = vertices[6].position.y = 0;

    // Half of it, all of it a little faded, or the screen in a wider window, leaves the scene to be drawn.
    indices.resize(6);
    EXPECT_THAT(pixel(95, 5), Looks(BLUE));
    EXPECT_FALSE(graphics.Stats().isSceneHidden);
    indices = {3, 4, 5, 3, 5, 6};
    for (size_t corner = 3; corner < vertices.size(); ++corner)
        vertices[corner].color.a = 250;
    pixel();
    EXPECT_FALSE(graphics.Stats().isSceneHidden);
    for (size_t corner = 3; corner < vertices.size(); ++corner)
        vertices[corner].color.a = 255;
    game.engine.screen = {SIZE, SIZE};
    graphics.SetViewport({0, 10, SIZE, SIZE - 20});
    pixel();
    EXPECT_FALSE(graphics.Stats().isSceneHidden);
}

TEST_F(Drawing, APictureOverAFlatColourThatFillsTheScreenLooksAsIfBlendedOverIt) {
    // Clear, faded and opaque pixels of three colours, filtered between them.
    Texture picture(Image{2, 2, PixelFormat::Rgba, {255, 255, 255, 0, 255, 0, 0, 128, 0, 0, 255, 64, 0, 255, 0, 255}});
    const Rgba ground{40, 90, 200, 255};
    const Rgba tint{255, 200, 255, 180};
    std::vector<OverlayVertex> screen{
        {{0, 0}, {}, ground}, {{0, SIZE}, {}, ground}, {{SIZE, SIZE}, {}, ground}, {{SIZE, 0}, {}, ground}};
    // A square turned a little, which reaches past the screen; a red dot that lies between them or not.
    const std::vector<OverlayVertex> turned{
        {{-20, 10}, {0, 1}, tint}, {{10, 120}, {0, 0}, tint}, {{120, 90}, {1, 0}, tint}, {{90, -20}, {1, 1}, tint}};
    const std::vector<OverlayVertex> dot{{{40, 40}, {}, RED}, {{40, 60}, {}, RED}, {{60, 60}, {}, RED}};
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    const std::vector<std::uint32_t> twice{0, 1, 2, 0, 2, 3, 0, 1, 2, 0, 2, 3};
    const std::vector<std::uint32_t> triangle{0, 1, 2};
    struct Case {
        const char* what;
        std::span<const std::uint32_t> indices;
        bool hasDotBetween;
    };
    const Case* drawn = nullptr;
    bool isGroundKnown = true;
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              painter.Draw({screen, quad});
                              // Nothing that shows, but the overlay no longer knows what lies under the picture.
                              if (!isGroundKnown)
                                  painter.Draw({dot, triangle, nullptr, nullptr, PixelRect{0, 0, 1, 1}});
                              if (drawn->hasDotBetween)
                                  painter.Draw({dot, triangle});
                              painter.Draw({turned, drawn->indices, &picture});
                          }});
    const Case cases[] = {{"once", quad, false}, {"twice over itself", twice, false}, {"over a dot", quad, true}};
    for (const Case& test : cases) {
        drawn = &test;
        for (const float bottom : {0.0f, 3e-5f}) {
            screen[0].position.y = screen[3].position.y = bottom;
            isGroundKnown = true;
            graphics.Draw();
            const Image known = graphics.ReadPicture();
            isGroundKnown = false;
            graphics.Draw();
            EXPECT_EQ(known.pixels, graphics.ReadPicture().pixels) << test.what << ", from " << bottom;
            EXPECT_NE(known.At(50, 50), known.At(1, 1)) << test.what;
        }
    }
}

TEST_F(Drawing, PlainTrianglesOverAFlatColourLookAsIfBlendedOverIt) {
    const Rgba ground{40, 90, 200, 255};
    const std::vector<OverlayVertex> screen{
        {{0, 0}, {}, ground}, {{0, SIZE}, {}, ground}, {{SIZE, SIZE}, {}, ground}, {{SIZE, 0}, {}, ground}};
    // A fan that reaches past the screen, its corners of other colours and opacities, clear ones among them; and an
    // opaque sheet turned a little over part of it, or none.
    const std::vector<OverlayVertex> fan{{{50, 50}, {}, {255, 255, 255, 200}}, {{-30, 20}, {}, {255, 0, 0, 0}},
                                         {{20, 130}, {}, {255, 255, 0, 120}},  {{110, 90}, {}, {0, 255, 0, 255}},
                                         {{90, -20}, {}, {0, 0, 0, 60}},       {{0, -10}, {}, {255, 0, 255, 30}}};
    const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    Texture sheetPicture(Image{16, 16, PixelFormat::Rgba, std::vector<std::uint8_t>(16 * 16 * 4, 255)});
    const std::vector<OverlayVertex> sheet{
        {{20, 22}, {0, 1}}, {{22, 70}, {0, 0}}, {{75, 68}, {1, 0}}, {{73, 20}, {1, 1}}};
    const std::vector<OverlayVertex> dot{{{40, 40}, {}, RED}, {{40, 60}, {}, RED}, {{60, 60}, {}, RED}};
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    const std::vector<std::uint32_t> triangle{0, 1, 2};
    bool isGroundKnown = true;
    bool hasSheet = false;
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              painter.Draw({screen, quad});
                              // Nothing that shows, but the overlay no longer knows what lies under the fan.
                              if (!isGroundKnown)
                                  painter.Draw({dot, triangle, nullptr, nullptr, PixelRect{0, 0, 1, 1}});
                              painter.Draw({.vertices = fan, .indices = triangles, .isPlain = true});
                              if (hasSheet)
                                  painter.Draw({sheet, quad, &sheetPicture});
                          }});
    for (const bool sheeted : {false, true}) {
        hasSheet = sheeted;
        isGroundKnown = false;
        graphics.Draw();
        const Image blended = graphics.ReadPicture();
        isGroundKnown = true;
        graphics.Draw();
        const Image laid = graphics.ReadPicture();
        // Each corner is blended over the ground in whole levels, and the rasteriser rounds between them.
        for (size_t at = 0; at < laid.pixels.size(); ++at)
            EXPECT_LE(std::abs(laid.pixels[at] - blended.pixels[at]), 1)
                << "with a sheet " << sheeted << ", at byte " << at;
        EXPECT_NE(laid.At(80, 50), laid.At(2, 2)) << sheeted;
        if (sheeted)
            EXPECT_THAT(laid.At(47, 45), Looks(WHITE));
    }
}

TEST_F(Drawing, WhatMovesUnderAnOpaquePictureOfTheOverlayIsNeitherDrawnNorSmoothedAgain) {
    // An opaque picture over all but the top of the screen, and a disc that moves under it and then above it: a solid
    // one, and then one that blends, which is drawn after the smoothing.
    Texture picture(Image{16, 16, PixelFormat::Rgba, std::vector<std::uint8_t>(16 * 16 * 4, 255)});
    const std::vector<OverlayVertex> sheet{
        {{0, 0}, {0, 1}}, {{0, 85}, {0, 0}}, {{SIZE, 85}, {1, 0}}, {{SIZE, 0}, {1, 1}}};
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) { painter.Draw({sheet, quad, &picture}); }});
    addShape(R"("mesh": "quad", "properties": {"_Color": "#FFFF00"})", {0.6f, 0.6f, 1})
        ->Owner()
        .SetLocalScale(Vec3(0.5f));
    for (const bool blends : {false, true}) {
        const auto mover = addShape(
            blends ? R"("mesh": "disc", "material": "materials/transparent", "properties": {"_Color": "#00FF0080"})"
                   : R"("mesh": "disc", "properties": {"_Color": "#00FF00"})",
            {-0.5f, -0.4f, -1});
        mover->Owner().SetLocalScale(Vec3(0.3f));
        game.RunFrames(40, true);
        // A view that differs from the layer's draws everything: here it sees one more layer, where there is nothing.
        const auto drawnWhole = [&] {
            camera->layerMask ^= 1u << 31;
            graphics.Draw();
            camera->layerMask ^= 1u << 31;
            return graphics.ReadPicture();
        };
        struct Case {
            const char* what;
            Vec3 disc;
            bool isSeen;
        };
        const Case cases[] = {{"above it", {-0.3f, 0.95f, -1}, true},
                              {"under the picture", {0.3f, -0.3f, -1}, false},
                              {"further under it", {0.4f, -0.5f, -1}, false},
                              {"half under it", {0.2f, 0.7f, -1}, true}};
        for (const Case& test : cases) {
            mover->Owner().SetPosition(test.disc);
            graphics.Draw();
            // Nothing else changes, so a frame that leaves the disc out draws nothing at all.
            EXPECT_EQ(graphics.Stats().drawCalls > 0, test.isSeen) << test.what << ", blends " << blends;
            EXPECT_EQ(graphics.Stats().resmoothedPixels > 0, test.isSeen && !blends)
                << test.what << ", blends " << blends;
            const Image picture = graphics.ReadPicture();
            EXPECT_EQ(picture.pixels, drawnWhole().pixels) << test.what << ", blends " << blends;
        }
        mover->Owner().Destroy();
    }
}

TEST_F(Drawing, AFrameThatRedrawsTheOverlayOnlyWhereItOrTheSceneChangedLooksAsIfDrawnWhole) {
    // Over the scene, a band of an opaque picture over more than half of the screen, a faded square over the band and
    // the scene, which moves, and a faded glyph of its own; under the band and beside it, a disc that moves.
    Image opaque{16, 16, PixelFormat::Rgba, std::vector<std::uint8_t>(16 * 16 * 4, 255)};
    for (size_t at = 0; at < opaque.pixels.size(); at += 8)
        opaque.pixels[at] = 0;
    Texture picture(opaque);
    Texture glyphs(Image{1, 1, PixelFormat::Coverage, {160}});
    const auto mover = addShape(R"("mesh": "disc", "properties": {"_Color": "#00FF00"})", {0, 0, -1});
    mover->Owner().SetLocalScale(Vec3(0.3f));
    addShape(R"("mesh": "quad", "properties": {"_Color": "#FFFF00"})", {0.6f, 0.6f, 1})
        ->Owner()
        .SetLocalScale(Vec3(0.5f));
    const Rgba faded{255, 0, 0, 120};
    const Rgba text{255, 255, 255, 200};
    std::vector<OverlayVertex> band{{{0, 0}, {0, 1}}, {{0, 60}, {0, 0}}, {{SIZE, 60}, {1, 0}}, {{SIZE, 0}, {1, 1}}};
    std::vector<OverlayVertex> square(4);
    const std::vector<OverlayVertex> glyph{{{70, 70}, {}, text, 1}, {{70, 90}, {}, text, 1}, {{90, 90}, {}, text, 1}};
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    const std::vector<std::uint32_t> triangle{0, 1, 2};
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              painter.Draw({band, quad, &picture});
                              painter.Draw({square, quad});
                              painter.Draw({glyph, triangle, nullptr, &glyphs});
                          }});
    const auto placeSquare = [&](Vec2 at) {
        square = {
            {at, {}, faded}, {at + Vec2(0, 20), {}, faded}, {at + Vec2(20), {}, faded}, {at + Vec2(20, 0), {}, faded}};
    };
    placeSquare({10, 50});
    game.RunFrames(40, true);
    // Once warmed up, the next frame is drawn whole.
    const auto drawnWhole = [&] {
        graphics.WarmUp();
        graphics.Draw();
        EXPECT_EQ(graphics.Stats().redrawnOverlayPixels, SIZE * SIZE);
        return graphics.ReadPicture();
    };
    // The disc under the band, beside it, and under the square; the square over the band and over the scene; and
    // nothing at all.
    struct Case {
        const char* what;
        Vec3 disc;
        Vec2 square;
    };
    const Case cases[] = {{"the disc moves under the band", {-0.5f, -0.6f, -1}, {10, 50}},
                          {"and beside it", {-0.5f, 0.5f, -1}, {10, 50}},
                          {"and under the square", {-0.6f, -0.2f, -1}, {10, 50}},
                          {"the square moves over the band", {-0.6f, -0.2f, -1}, {40, 20}},
                          {"and over the scene", {-0.6f, -0.2f, -1}, {45, 70}},
                          {"nothing moves", {-0.6f, -0.2f, -1}, {45, 70}}};
    // Each frame starts from the one before it, and is then drawn again whole to compare.
    graphics.Draw();
    std::vector<Image> kept;
    for (const Case& test : cases) {
        mover->Owner().SetPosition(test.disc);
        placeSquare(test.square);
        graphics.Draw();
        kept.push_back(graphics.ReadPicture());
        EXPECT_LT(graphics.Stats().redrawnOverlayPixels, SIZE * SIZE / 2) << test.what;
    }
    EXPECT_EQ(graphics.Stats().redrawnOverlayPixels, 0) << "what holds still was drawn again";
    for (size_t index = 0; index < std::size(cases); ++index) {
        mover->Owner().SetPosition(cases[index].disc);
        placeSquare(cases[index].square);
        EXPECT_EQ(kept[index].pixels, drawnWhole().pixels) << cases[index].what;
    }

    // The band moves over most of the screen, so frames are drawn whole for a while, and the disc goes to and fro below
    // it from a third place: the frames kept after that start from the last one drawn whole.
    const std::array<Vec3, 3> places{Vec3(-0.6f, -0.6f, -1), Vec3(0.6f, -0.6f, -1), Vec3(0, -0.6f, -1)};
    const auto moveBand = [&](float by) {
        for (OverlayVertex& corner : band)
            corner.position.y += by;
    };
    moveBand(40);
    std::array<Image, 2> wanted;
    for (size_t place = 0; place < wanted.size(); ++place) {
        mover->Owner().SetPosition(places[place]);
        wanted[place] = drawnWhole();
    }
    moveBand(-40);
    mover->Owner().SetPosition(places[2]);
    graphics.Draw();
    graphics.Draw();
    moveBand(40);
    bool wasKept = false;
    for (int frame = 0; frame < 60; ++frame) {
        mover->Owner().SetPosition(places[frame % 2]);
        const AllocationCounter allocations;
        graphics.Draw();
#if !__has_feature(address_sanitizer) // There the driver's own malloc is counted too.
        // Once frames are kept again, and have found room for what they note.
        if (wasKept)
            EXPECT_EQ(allocations.Count(), 0u) << "frame " << frame;
#endif
        wasKept = wasKept || graphics.Stats().redrawnOverlayPixels < SIZE * SIZE;
        EXPECT_EQ(graphics.ReadPicture().pixels, wanted[frame % 2].pixels) << "frame " << frame;
    }
    EXPECT_TRUE(wasKept);
}

TEST_F(Drawing, AnOverlayLaidOverAStretchedSceneOnlyWhereItChangedLooksAsIfDrawnWholeOverIt) {
    // A scene drawn at half the screen's size, with a disc that moves; over it a band of a picture with clear and
    // opaque texels, a faded square that moves over the band and the scene, and a faded glyph over the square that
    // changes its colour, as a number that counts up does.
    camera->resolutionScale = 0.5f;
    Image clearAndOpaque{16, 16, PixelFormat::Rgba, std::vector<std::uint8_t>(16 * 16 * 4, 255)};
    for (size_t at = 0; at < clearAndOpaque.pixels.size(); at += 32)
        std::fill_n(clearAndOpaque.pixels.begin() + static_cast<ptrdiff_t>(at), 16, 0);
    Texture picture(clearAndOpaque);
    Texture glyphs(Image{1, 1, PixelFormat::Coverage, {160}});
    const auto mover = addShape(R"("mesh": "disc", "properties": {"_Color": "#00FF00"})", {0, 0, -1});
    mover->Owner().SetLocalScale(Vec3(0.3f));
    const Rgba faded{255, 0, 0, 120};
    std::vector<OverlayVertex> band{{{0, 0}, {0, 1}}, {{0, 40}, {0, 0}}, {{SIZE, 40}, {1, 0}}, {{SIZE, 0}, {1, 1}}};
    std::vector<OverlayVertex> square(4);
    std::vector<OverlayVertex> glyph(3);
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    const std::vector<std::uint32_t> triangle{0, 1, 2};
    graphics.overlay.Add({&graphics, [&](OverlayPainter& painter) {
                              painter.Draw({band, quad, &picture});
                              painter.Draw({square, quad});
                              painter.Draw({glyph, triangle, nullptr, &glyphs});
                          }});
    struct Case {
        const char* what;
        Vec3 disc;
        Vec2 square;
        Rgba text;
    };
    const Case cases[] = {{"the disc moves under the band", {-0.5f, -0.6f, -1}, {10, 30}, {255, 255, 255, 200}},
                          {"and under the square", {-0.6f, -0.2f, -1}, {10, 30}, {255, 255, 255, 200}},
                          {"the square moves over the band", {-0.6f, -0.2f, -1}, {40, 20}, {255, 255, 255, 200}},
                          {"and over the scene", {-0.6f, -0.2f, -1}, {45, 70}, {255, 255, 255, 200}},
                          {"the glyph changes", {-0.6f, -0.2f, -1}, {45, 70}, {40, 200, 255, 230}},
                          {"nothing moves", {-0.6f, -0.2f, -1}, {45, 70}, {40, 200, 255, 230}}};
    const auto place = [&](const Case& test) {
        mover->Owner().SetPosition(test.disc);
        const Vec2 at = test.square;
        square = {
            {at, {}, faded}, {at + Vec2(0, 20), {}, faded}, {at + Vec2(20), {}, faded}, {at + Vec2(20, 0), {}, faded}};
        glyph = {
            {at + Vec2(5), {}, test.text, 1}, {at + Vec2(5, 25), {}, test.text, 1}, {at + Vec2(25), {}, test.text, 1}};
    };
    const auto largestDifference = [](const Image& a, const Image& b) {
        int largest = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const Rgba p = a.At(x, y);
                const Rgba q = b.At(x, y);
                largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        return largest;
    };
    // On the whole screen, and on a canvas with bars above and below it, over which the scene shows too.
    for (const PixelRect canvas : {PixelRect{0, 0, SIZE, SIZE}, PixelRect{0, 10, SIZE, SIZE - 20}}) {
        SCOPED_TRACE(canvas.height);
        graphics.SetViewport(canvas);
        place(cases[0]);
        // Long enough for the layer to be tried again after the frames of the last canvas drawn over the screen.
        game.RunFrames(40, true);
        // Each frame starts from the layer of the one before it.
        std::vector<Image> laid;
        for (const Case& test : cases) {
            place(test);
            graphics.Draw();
            laid.push_back(graphics.ReadPicture());
            EXPECT_LT(graphics.Stats().redrawnOverlayPixels, canvas.width * canvas.height / 2) << test.what;
        }
        EXPECT_EQ(graphics.Stats().redrawnOverlayPixels, 0) << "what holds still was drawn again";
        EXPECT_EQ(graphics.Stats().drawCalls, 1) << "the driver drew more than the scene";
        // The same frames with the layer drawn whole, after a frame that the driver stretched: to the byte.
        for (size_t index = 0; index < std::size(cases); ++index) {
            place(cases[index]);
            graphics.SetStretchesOnProcessor(false);
            graphics.Draw();
            graphics.SetStretchesOnProcessor(true);
            graphics.Draw();
            EXPECT_EQ(graphics.Stats().redrawnOverlayPixels, SIZE * SIZE);
            EXPECT_EQ(laid[index].pixels, graphics.ReadPicture().pixels) << cases[index].what;
        }
        // The band moves over much of the screen, and for a while after that the overlay is drawn over the screen,
        // blended by the driver: within a level where the square and the glyph lie over each other or the band.
        for (const float by : {40.0f, -40.0f}) {
            for (OverlayVertex& corner : band)
                corner.position.y += by;
            graphics.Draw();
        }
        for (size_t index = 0; index < std::size(cases); ++index) {
            place(cases[index]);
            graphics.Draw();
            EXPECT_EQ(graphics.Stats().redrawnOverlayPixels, canvas.width * canvas.height);
            EXPECT_LE(largestDifference(laid[index], graphics.ReadPicture()), 1) << cases[index].what;
        }
    }
}

TEST_F(Drawing, LikeThingsShareADrawCallAndUnseenOnesCostNone) {
    for (int i = 0; i < 20; ++i)
        addShape(R"("mesh": "disc")", {0, 0, i});
    addShape(R"("mesh": "sphere")", {5, 0, 0});
    game.Instantiate(R"({"components": {"ParticleSystem": {"bursts": [{"count": 100}]}}})");
    game.RunFrames(2, true);
    EXPECT_EQ(graphics.Stats().drawCalls, 2 + SCREEN_PASSES);
    EXPECT_EQ(graphics.Stats().triangles, 20 * 18 + 100 * 2 + SCREEN_PASSES * 2);
}

TEST_F(Drawing, ABusyFrameAllocatesNothing) {
    game.Instantiate(R"({"template": "templates/FarmFight"})");
    graphics.WarmUp();
    game.RunFrames(10, true);
    // Drawn whole, then from the still layer once the farm has held still.
    for (const int frames : {0, 40}) {
        game.RunFrames(frames, true);
        const AllocationCounter allocations;
        graphics.Draw();
#if !__has_feature(address_sanitizer) // There the driver's own malloc is counted too.
        EXPECT_EQ(allocations.Count(), 0u) << "after " << frames << " more frames";
#endif
        if (frames == 0)
            EXPECT_GT(graphics.Stats().triangles, 10'000);
    }
}

TEST_F(Drawing, EveryShaderCompilesWithAndWithoutATexture) {
    Texture texture(2, 2);
    const auto shape = addShape(R"("mesh": "quad")");
    const auto shaders = The<Assets>().LoadFolder<Shader>("shaders");
    ASSERT_FALSE(shaders.empty());
    for (const Handle<Shader>& shader : shaders) {
        shape->OwnMaterial()->SetShader(shader);
        for (Texture* main : {&texture, static_cast<Texture*>(nullptr)}) {
            shape->texture = main;
            graphics.Draw();
            EXPECT_EQ(graphics.Stats().drawCalls, 1 + SCREEN_PASSES) << shader->Path();
        }
    }
}

TEST_F(Drawing, ADamagedFileGivesOneErrorThatNamesItAndTheRestIsDrawn) {
    const auto half = [](std::string_view file) {
        const std::string bytes = The<Assets>().ReadFile(file);
        return bytes.substr(0, bytes.size() / 2);
    };
    std::string overlong = The<Assets>().ReadFile("models/cow.glb");
    overlong.replace(overlong.find("\"count\":"), 10, "\"count\":-1");
    const std::array<std::string, 3> cases[] = {
        {"bad.png", half("pictures/particle/star.png"), R"({"components": {"Glow": {"texture": "bad", "range": 0}}})"},
        {"cut.glb", half("models/cow.glb"), R"({"template": "cut.glb"})"},
        {"overlong.glb", overlong, R"({"components": {"MeshRenderer": {"mesh": "overlong.glb"}}})"},
        {"bad.glsl", "void main() { oops }", R"({"components": {"Glow": {"material": {"shader": "bad"}}}})"},
        {"odd.glsl", "#pragma odd", R"({"components": {"Glow": {"material": {"shader": "odd"}}}})"},
    };
    addShape(R"("mesh": "quad")");
    for (const auto& [file, bytes, user] : cases) {
        game.WriteAsset(file, bytes);
        game.Instantiate(user);
        game.RunFrames(3, true);
        EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr(file)));
        EXPECT_THAT(pixel(), Looks(WHITE)) << file;
    }
}

TEST(Images, ScaledDownTheyKeepTheirSidesAndNoClearColourBleeds) {
    // Opaque red on the left, clear blue on the right.
    Image image = Image::Blank(100, 10);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 10; ++y) {
            const Rgba colour = x < 50 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 0};
            std::memcpy(&image.pixels[static_cast<size_t>(y * 100 + x) * 4], &colour, sizeof colour);
        }
    for (const auto& [fraction, width, height] :
         {std::tuple(1.0f, 100, 10), std::tuple(0.6f, 60, 6), std::tuple(0.3f, 30, 3), std::tuple(0.001f, 1, 1)}) {
        const Image scaled = image.Scaled(fraction);
        ASSERT_EQ(std::pair(scaled.width, scaled.height), std::pair(width, height)) << fraction;
        for (int x = 0; x < width; ++x) {
            const Rgba pixel = scaled.At(x, height / 2);
            EXPECT_TRUE(pixel.a == 0 || (pixel.r == 255 && pixel.b == 0)) << fraction << " at " << x;
        }
        if (width > 1) {
            EXPECT_EQ(scaled.At(0, 0).a, 255) << fraction;
            EXPECT_EQ(scaled.At(width - 1, 0).a, 0) << fraction;
        }
    }
}

TEST(Images, EachPixelOfASmallerCopyIsTheMeanOfWhatItCoversInEachChannel) {
    for (const auto& [format, width, height] :
         {std::tuple(PixelFormat::Rgba, 8, 6), std::tuple(PixelFormat::Rgba, 5, 3), std::tuple(PixelFormat::Rgba, 7, 1),
          std::tuple(PixelFormat::Coverage, 1, 5), std::tuple(PixelFormat::Coverage, 3, 3),
          std::tuple(PixelFormat::Coverage, 1, 1)}) {
        Image image = Image::Blank(width, height, format);
        for (size_t at = 0; at < image.pixels.size(); ++at)
            image.pixels[at] = static_cast<std::uint8_t>(at * 97 % 251);
        const Image reduced = image.Reduced();
        ASSERT_EQ(std::tuple(reduced.width, reduced.height, reduced.format),
                  std::tuple(std::max(width / 2, 1), std::max(height / 2, 1), format))
            << width << "x" << height;
        // How much of a pixel of the image, along one side, a pixel of the copy covers.
        const auto share = [](int pixel, int whole, int reduced, int source) {
            const double step = static_cast<double>(whole) / reduced;
            return std::max(0.0, std::min((pixel + 1) * step, source + 1.0) - std::max(pixel * step, 1.0 * source));
        };
        const int channels = image.BytesPerPixel();
        for (int y = 0; y < reduced.height; ++y)
            for (int x = 0; x < reduced.width; ++x)
                for (int channel = 0; channel < channels; ++channel) {
                    double sum = 0;
                    double covered = 0;
                    for (int sy = 0; sy < height; ++sy)
                        for (int sx = 0; sx < width; ++sx) {
                            const double weight =
                                share(x, width, reduced.width, sx) * share(y, height, reduced.height, sy);
                            sum += weight * image.pixels[static_cast<size_t>((sy * width + sx) * channels + channel)];
                            covered += weight;
                        }
                    EXPECT_NEAR(reduced.pixels[static_cast<size_t>((y * reduced.width + x) * channels + channel)],
                                sum / covered, 0.5)
                        << width << "x" << height << " at " << x << "," << y << " channel " << channel;
                }
    }
}

TEST(Images, ALargePictureScaledOnSeveralThreadsHasEveryRowAsTheOneAbove) {
    // Rows all alike, a ramp along them, and more pixels than one thread scales.
    Image image = Image::Blank(1000, 1000);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x) {
            const Rgba colour{static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(255 - x / 4), 90,
                              static_cast<std::uint8_t>(128 + x / 8)};
            std::memcpy(&image.pixels[static_cast<size_t>(y * 1000 + x) * 4], &colour, sizeof colour);
        }
    const Image scaled = image.Scaled(0.6f);
    ASSERT_EQ(std::pair(scaled.width, scaled.height), std::pair(600, 600));
    const size_t rowBytes = size_t{4} * 600;
    const auto row = [&](int y) { return std::span(scaled.pixels).subspan(y * rowBytes, rowBytes); };
    EXPECT_GT(row(0)[3], 0);
    for (int y = 1; y < 600; ++y)
        ASSERT_TRUE(std::ranges::equal(row(y), row(0))) << "row " << y;
}

TEST(Driver, TheGameSaysHowManyRasteriserThreadsAndThePlayersOwnCountIsKept) {
    struct Case {
        std::string_view file;
        int threads;
        bool isError;
    };
    const Case cases[] = {
        {R"({"type": "DriverSettings", "rasteriserThreads": 3})", 3, false},
        {R"({"type": "DriverSettings", "rasteriserThreads": 99})", DriverSettings::DEFAULT_RASTERISER_THREADS, true},
        {R"({"type": "DriverSettings", "rasteriserThreads": )", DriverSettings::DEFAULT_RASTERISER_THREADS, true},
        {"", DriverSettings::DEFAULT_RASTERISER_THREADS, false},
    };
    for (const Case& test : cases) {
        TestEngine game;
        if (!test.file.empty())
            game.WriteAsset("settings/Driver.json", test.file);
        EXPECT_EQ(DriverSettings::Read().rasteriserThreads, test.threads) << test.file;
        EXPECT_EQ(game.log.TakeErrors().size(), test.isError ? 1u : 0u) << test.file;
    }

    const char* before = std::getenv("LP_NUM_THREADS");
    const std::optional<std::string> players = before ? std::optional<std::string>(before) : std::nullopt;
    unsetenv("LP_NUM_THREADS");
    Graphics::PrepareDriver(0);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "0");
    Graphics::PrepareDriver(3);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "0");
    if (players)
        setenv("LP_NUM_THREADS", players->c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

} // namespace
} // namespace Tarvo
