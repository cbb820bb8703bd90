#include "CanvasFixture.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Sunburst.h"
#include "engine/canvas/private/SpriteAtlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/text/Translations.h"
#include "support/AllocationCounter.h"

#include <numbers>

namespace Tarvo {
namespace {

struct Context {
    HeadlessContext context{1200, 1920};
};

struct DrawingTest : testing::Test, Context, CanvasGame {
    DrawingTest() { The<Graphics>().Attach(); }

    /// By default, after large sprites have had time to arrive from the decoder.
    Image Shoot(int frames = SpriteAtlas::DECODING_FRAMES + 1) {
        RunFrames(frames, true);
        return The<Graphics>().ReadPicture();
    }

    /// The colours at points that count from the middle of the canvas, a letter each; '.' is black.
    std::string ColorsAt(std::initializer_list<Vec2> points, int frames = SpriteAtlas::DECODING_FRAMES + 1) {
        const Image picture = Shoot(frames);
        std::string letters;
        for (const Vec2& point : points) {
            const Rgba pixel = picture.At(450 + RoundToInt(point.x * 2), 800 - RoundToInt(point.y * 2));
            letters += pixel.r > 250                ? 'R'
                       : pixel.b > 250              ? 'B'
                       : std::abs(pixel.r - 64) < 3 ? 'r'
                       : pixel.r + pixel.b < 5      ? '.'
                                                    : '?';
        }
        return letters;
    }

    /// Red on the left, blue on the right.
    void WriteSprite(const std::string& name, int side) {
        Image image = Image::Blank(side, side);
        for (int i = 0; i < side * side; ++i)
            image.pixels[4 * i + (i % side < side / 2 ? 0 : 2)] = image.pixels[4 * i + 3] = 255;
        image.SavePng(files.Path() / (name + ".png"));
    }
};

TEST_F(DrawingTest, PicturesFillRepeatFadeAndAreMasked) {
    // One packed into the atlas, and one large enough for a texture of its own, from the decoder's thread.
    WriteSprite("halves", 64);
    WriteSprite("large_halves", 600);
    const std::pair<std::string, std::string> cases[] = {
        {R"("color": "#FFFFFF")", "BBRR"},
        {R"("fill": "CLOCKWISE", "amount": 0.25)", "B..."},
        {R"("fill": "CLOCKWISE", "amount": 0.75)", "BBR."},
        {R"("fill": "COUNTERCLOCKWISE", "amount": 0.25)", "...R"},
        {R"("fill": "UP", "amount": 0.5)", ".BR."},
        {R"("fill": "LEFT", "amount": 0.5)", "BB.."},
        {R"("uv": [-0.5, 0, 1, 1])", "RRBB"},
        {R"("fade": 0.5}, "AlphaGroup": {"alpha": 0.5)", "??rr"},
    };
    for (const std::string sprite : {"halves", "large_halves"}) {
        for (const auto& [fields, expected] : cases) {
            Show(R"({"name": "A", "components": {"UiRect": {"size": 100}, "Picture": {"sprite": ")" + sprite +
                 R"(", )" + fields + "}}}");
            EXPECT_EQ(ColorsAt({{25, 25}, {25, -25}, {-25, -25}, {-25, 25}}), expected) << sprite << ": " << fields;
            root->Destroy();
        }
    }
    Show(R"({"name": "Mask", "rotation": [0, 0, 45], "components": {"UiRect": {"size": 100}, "Mask": {}}, "children": [
            {"name": "A", "components": {"UiRect": {"size": 400}, "Picture": {"color": "#FF0000"}}}]})");
    EXPECT_EQ(ColorsAt({{0, 65}, {45, 45}, {-65, 0}, {0, -75}}), "R.R.");
}

TEST_F(DrawingTest, APictureLeavesOutWhatIsClearAndSetsApartWhatIsOpaque) {
    // A tenth of the side clear all round, then a tenth half clear, then the halves opaque.
    const auto write = [&](const std::string& name, int side) {
        Image image = Image::Blank(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int inside = std::min({x, y, side - 1 - x, side - 1 - y}) * 10 / side;
                std::uint8_t* pixel = &image.pixels[4 * (static_cast<size_t>(y) * side + x)];
                pixel[x < side / 2 ? 0 : 2] = 255;
                pixel[3] = inside == 0 ? 0 : inside == 1 ? 128 : 255;
            }
        }
        image.SavePng(files.Path() / (name + ".png"));
    };
    write("framed", 200);
    write("large_framed", 600);
    for (const std::string name : {"framed", "large_framed"}) {
        Show(R"({"name": "A", "components": {"UiRect": {"size": 100}, "Picture": {"sprite": ")" + name + R"("}}})");
        EXPECT_EQ(ColorsAt({{-49, 0}, {0, 49}, {-20, 0}, {20, 0}, {-20, 20}, {20, -20}}), "..RBRB") << name;
        const SpriteRegion region = The<SpriteAtlas>().Use(*Find("A").Owner().Get<Picture>()->GetSprite(), 1);
        // What is left out is clear, what is set apart is opaque to the filter, and it is most of the middle.
        EXPECT_LT(region.content.min.x, 0.1f);
        EXPECT_GT(region.content.Max().y, 0.9f);
        EXPECT_GT(region.content.min.x, 0.05f);
        EXPECT_GE(region.solid.min.x, 0.2f);
        EXPECT_LE(region.solid.Max().y, 0.8f);
        EXPECT_GT(region.solid.size.x, 0.5f);
        const Vec2 corner = region.uv.PointAt(region.solid.min);
        const Vec2 other = region.uv.PointAt(region.solid.Max());
        EXPECT_TRUE(region.texture->IsOpaque(glm::min(corner, other), glm::max(corner, other))) << name;
        EXPECT_EQ(region.hollow.size.x, 0) << name;
        root->Destroy();
    }

    // A frame, in bands of a twelfth: clear, half clear, opaque, half clear again, and a clear middle of a third.
    constexpr int SIDE = 240;
    Image frame = Image::Blank(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const int band = std::min({x, y, SIDE - 1 - x, SIDE - 1 - y}) / (SIDE / 12);
            std::uint8_t* pixel = &frame.pixels[4 * (static_cast<size_t>(y) * SIDE + x)];
            pixel[x < SIDE / 2 ? 0 : 2] = 255;
            pixel[3] = band == 1 || band == 3 ? 128 : band == 2 ? 255 : 0;
        }
    }
    frame.SavePng(files.Path() / "frame.png");
    Show(R"({"name": "A", "components": {"UiRect": {"size": 100}, "Picture": {"sprite": "frame"}}})");
    // Across the rings to the middle, and up where the ring is cut across the clear middle's columns.
    EXPECT_EQ(ColorsAt({{-30, 0}, {-21, 0}, {-5, 0}, {0, 0}, {5, 30}}), "R?..B");
    const SpriteRegion region = The<SpriteAtlas>().Use(*Find("A").Owner().Get<Picture>()->GetSprite(), 1);
    EXPECT_GE(region.hollow.min.x, 1 / 3.0f);
    EXPECT_LE(region.hollow.Max().y, 2 / 3.0f);
    EXPECT_GT(region.hollow.size.x, 0.3f);
}

TEST_F(DrawingTest, APictureWithClearPartsAwayFromItsEdgesIsDrawnInPiecesThatMeetWithoutASeam) {
    // Half clear red, but for a clear top left quarter: no opaque middle, and no clear one either.
    const auto write = [&](const std::string& name, int side) {
        Image image = Image::Blank(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                std::uint8_t* pixel = &image.pixels[4 * (static_cast<size_t>(y) * side + x)];
                pixel[0] = 255;
                pixel[3] = x < side / 2 && y < side / 2 ? 0 : 128;
            }
        }
        image.SavePng(files.Path() / (name + ".png"));
    };
    write("corner", 240);
    write("large_corner", 600);
    for (const std::string name : {"corner", "large_corner"}) {
        Show(R"({"name": "A", "components": {"UiRect": {"size": 100}, "Picture": {"sprite": ")" + name + R"("}}})");
        const Image picture = Shoot();
        const SpriteRegion region = The<SpriteAtlas>().Use(*Find("A").Owner().Get<Picture>()->GetSprite(), 1);
        ASSERT_TRUE(region.pieces) << name;
        float area = 0;
        for (const SpritePiece& piece : *region.pieces)
            area += (piece.to.x - piece.from.x) * (piece.to.y - piece.from.y);
        // The quarter is left out but for the filter's reach, a square wide.
        EXPECT_GT(area, 0.75f) << name;
        EXPECT_LT(area, 0.8f) << name;
        // The picture covers (350, 700) to (550, 900) of the screen. Along rows and a column across the pieces and
        // where they meet, every pixel is as the middle of one, but for the quarter and the picture's edges.
        const Rgba inside = picture.At(500, 850);
        EXPECT_GT(inside.r, 100) << name;
        for (int at = 5; at < 195; ++at) {
            EXPECT_EQ(picture.At(350 + at, 850), inside) << name << " at " << at;
            if (at > 110)
                EXPECT_EQ(picture.At(350 + at, 750), inside) << name << " at " << at;
            EXPECT_EQ(picture.At(500, 700 + at), inside) << name << " at " << at;
        }
        EXPECT_EQ(picture.At(400, 750), (Rgba{0, 0, 0, 255})) << name;
        root->Destroy();
    }
}

TEST_F(DrawingTest, ASunburstsTrianglesShareNoPixelAndFadeAlongItsRaysOverWhatIsUnder) {
    Show(R"({"name": "Ground", "components": {"UiRect": {"size": 400}, "Picture": {"color": "#0000FF"}}},
            {"name": "S", "components": {"UiRect": {"size": 200}, "Sunburst": {"rays": 6, "color": "#FF0000"}}},
            {"name": "C", "components": {"UiRect": {"size": 10, "at": [20, 0]}, "Picture": {"color": "#000000"}}})");
    const UiMesh& mesh = Find<Sunburst>("S").GetDrawing().mesh;
    ASSERT_EQ(mesh.size() % 3, 0u);
    // The opacity of the triangle that holds a point, or -1 where none does; two that hold it fail.
    const auto opacityAt = [&](Vec2 point) {
        float opacity = -1;
        for (size_t corner = 0; corner < mesh.size(); corner += 3) {
            const Vec2 a = mesh[corner].position;
            const Vec2 b = mesh[corner + 1].position;
            const Vec2 c = mesh[corner + 2].position;
            const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
            const float area = cross(b - a, c - a);
            const float u = cross(point - a, c - a) / area;
            const float v = cross(b - a, point - a) / area;
            if (area == 0 || u < 0 || v < 0 || u + v > 1)
                continue;
            EXPECT_LT(opacity, 0) << "at " << point.x << ", " << point.y;
            opacity =
                (mesh[corner].color.a * (1 - u - v) + mesh[corner + 1].color.a * u + mesh[corner + 2].color.a * v);
        }
        return opacity;
    };
    for (float x = -101.3f; x < 101; x += 1.7f)
        for (float y = -101.1f; y < 101; y += 1.3f)
            opacityAt({x, y});
    // Rays of a sixth of the turn, the first from the right edge upwards: opaque near the middle and clear at the
    // rim, with nothing between them.
    const auto onRay = [](float turn, float radius) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        return Vec2(std::cos(angle), std::sin(angle)) * radius * 100.0f;
    };
    float nearer = 1.1f;
    for (const float radius : {0.05f, 0.2f, 0.4f, 0.6f, 0.8f, 0.98f}) {
        const float opacity = opacityAt(onRay(1.0f / 24, radius));
        EXPECT_LT(opacity, nearer) << radius;
        nearer = opacity;
        EXPECT_LT(opacityAt(onRay(1.0f / 24 + 1.0f / 12, radius)), 0) << radius;
    }
    EXPECT_GT(opacityAt(onRay(1.0f / 24, 0.2f)), 0.9f);
    EXPECT_LT(nearer, 0.05f);
    EXPECT_LT(opacityAt(onRay(1.0f / 24, 1.05f)), 0);

    // On the screen, red over the blue in the rays, and under what is drawn after it.
    const Image picture = Shoot();
    const auto at = [&](Vec2 point) {
        return picture.At(450 + RoundToInt(point.x * 2), 800 - RoundToInt(point.y * 2));
    };
    EXPECT_GT(at(onRay(1.0f / 24 + 1.0f / 6, 0.2f)).r, 200);
    const Rgba gap = at(onRay(1.0f / 24 + 1.0f / 12, 0.5f));
    EXPECT_EQ(std::tuple(gap.r, gap.g, gap.b), std::tuple(0, 0, 255));
    const Rgba after = at({20, 0});
    EXPECT_EQ(std::tuple(after.r, after.g, after.b), std::tuple(0, 0, 0));
}

TEST_F(DrawingTest, AMirroredCanvasFlipsOnlyDirectionalPicturesAndFillsFromTheOtherSide) {
    WriteSprite("halves", 64);
    // Top right, bottom right, bottom left, top left; left to right and then right to left.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "BBRR", "BBRR"},
        {R"(, "directional": true)", "BBRR", "RRBB"},
        {R"(, "fill": "RIGHT", "amount": 0.5)", "..RR", "BB.."},
        {R"(, "fill": "RIGHT", "amount": 0.5, "directional": true)", "..RR", "RR.."},
    };
    for (const auto& [fields, english, arabic] : cases) {
        Show(R"({"name": "A", "components": {"UiRect": {"size": 100}, "Picture": {"sprite": "halves")" + fields +
             "}}}");
        const std::initializer_list<Vec2> corners{{25, 25}, {25, -25}, {-25, -25}, {-25, 25}};
        EXPECT_EQ(ColorsAt(corners), english) << fields;
        The<Translations>().SetLanguage("Arabic");
        EXPECT_EQ(ColorsAt(corners), arabic) << fields;
        The<Translations>().SetLanguage("English");
        EXPECT_EQ(ColorsAt(corners), english) << fields;
        root->Destroy();
    }
}

TEST_F(DrawingTest, AClipMovesAndFadesAPanel) {
    RegisterAnimationComponents(The<Registry>());
    Show(R"({"name": "A", "components": {"UiRect": {"anchor": "TOP", "size": 20, "at": [0, -390]},
            "Picture": {"color": "#FF0000"}, "AlphaGroup": {},
            "Animator": {"controller": {"states": {"Go": {"position": [[0, 0], [0.1, [50, 0]]], "alpha": 0.25}}}}}})");
    RunSeconds(0.2f);
    EXPECT_EQ(ColorsAt({{0, 0}, {50, 0}}), ".r");
}

TEST_F(DrawingTest, MergingBatchesKeepsTheDrawingOrder) {
    WriteSprite("large", 600);
    Show(R"({"name": "A", "components": {"UiRect": {"size": 200}, "Picture": {"color": "#0000FF"}}},
            {"name": "B", "components": {"UiRect": {"size": 100}, "Picture": {"sprite": "large"}}},
            {"name": "C", "components": {"UiRect": {"size": 10, "at": [-25, 0]}, "Picture": {"color": "#000000"}}})");
    // Drawn after frames that were not, as a screenshot is, the large sprite waits for its decoding.
    EXPECT_EQ(ColorsAt({{-75, 0}, {-40, 0}, {-25, 0}}, 1), "BR.");

    // Drawn every frame, its texture is released while it is hidden, and comes back from the decoder's thread when
    // it is due.
    Find("B").Owner().SetActive(false);
    RunFrames(300, true);
    EXPECT_EQ(ColorsAt({{-40, 0}}), "B");
    Find("B").Owner().SetActive(true);
    EXPECT_EQ(ColorsAt({{-40, 0}}, 1), "B");
    EXPECT_EQ(ColorsAt({{-40, 0}}), "R");

    // Leaving a screen frees what is no longer drawn at once, and keeps what is.
    The<CanvasSystem>().ReleaseHiddenPictures();
    EXPECT_EQ(ColorsAt({{-40, 0}}, 1), "R");
    Find("B").Owner().SetActive(false);
    RunFrames(30, true);
    The<CanvasSystem>().ReleaseHiddenPictures();
    Find("B").Owner().SetActive(true);
    EXPECT_EQ(ColorsAt({{-40, 0}}, 1), "B");
    EXPECT_EQ(ColorsAt({{-40, 0}}), "R");

    // A larger copy stands in while a smaller one is decoded.
    Find("B").SetSize(Vec2(30));
    EXPECT_EQ(ColorsAt({{-10, 0}}, 1), "R");
}

TEST_F(DrawingTest, SmallSpritesOfAScreenThatWasLeftArePackedAgainWhenShownAgain) {
    WriteSprite("small_left", 40);
    WriteSprite("small_right", 40);
    Show(R"({"name": "A", "components": {"UiRect": {"size": 100, "at": [-60, 0]}, "Picture": {"sprite": "small_left"}}},
            {"name": "B", "components": {"UiRect": {"size": 100, "at": [60, 0]}, "Picture": {"sprite": "small_right"}}})");
    EXPECT_EQ(ColorsAt({{-80, 0}, {-40, 0}, {40, 0}, {80, 0}}, 1), "RBRB");

    // Their page goes once neither is drawn; the first frame that shows them again has them packed anew, whole, and
    // a page that is still drawn from keeps what it holds.
    for (const char* left : {"A", "B"}) {
        Find("A").Owner().SetActive(false);
        Find("B").Owner().SetActive(false);
        RunFrames(30, true);
        The<CanvasSystem>().ReleaseHiddenPictures();
        Find(left).Owner().SetActive(true);
        EXPECT_EQ(ColorsAt({{-80, 0}, {-40, 0}, {40, 0}, {80, 0}}, 1), std::string(left) == "A" ? "RB.." : "..RB");
        Find("A").Owner().SetActive(true);
        Find("B").Owner().SetActive(true);
        The<CanvasSystem>().ReleaseHiddenPictures();
        EXPECT_EQ(ColorsAt({{-80, 0}, {-40, 0}, {40, 0}, {80, 0}}, 1), "RBRB");
    }
}

TEST_F(DrawingTest, FiveHundredGraphicsTakeFewDrawCallsAndAFrameAtRestAllocatesNothing) {
    std::vector<Handle<Sprite>> sprites;
    for (const char* folder : {"widget", "icon", "paper", "hud", "badge", "stamp", "bonus", "medal"})
        for (const Handle<Sprite>& sprite : The<Assets>().LoadFolder<Sprite>(std::string("pictures/") + folder))
            if (SpriteAtlas::IsSmall(sprite->Size() * Sprite::PIXELS_PER_UNIT))
                sprites.push_back(sprite);
    ShowWidgets();
    const Handle<Template> row = The<Assets>().Load<Template>("templates/WidgetRow");
    for (int i = 0; i < 125; ++i) {
        const Handle<SceneObject> copy = row->Instantiate(root);
        copy->SetLocalScale(Vec3(0.2f));
        copy->SetLocalPosition(Vec3(i % 5 * 90 - 180, i / 5 * 30 - 370, 0));
        copy->FindChild("Medal")->Get<Picture>()->SetSprite(sprites[i * 7 % sprites.size()]);
    }
    RunFrames(3, true);
    const int drawCalls = The<Graphics>().Stats().drawCalls;

    // The driver allocates for itself, so it is left out.
    struct : OverlayPainter {
        void Draw(const OverlayBatch& batch) override {
            vertices += batch.vertices.size();
            ++batches;
        }
        size_t vertices = 0;
        int batches = 0;
    } painter;
    // Sprites that are loaded but not shown are packed a few at a time.
    for (size_t i = 0; i < sprites.size(); ++i)
        The<Graphics>().overlay(painter);
    painter.vertices = 0;
    painter.batches = 0;
    const AllocationCounter allocations;
    RunFrames(3);
    The<Graphics>().overlay(painter);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(painter.vertices, 500u * 6);
    EXPECT_LE(painter.batches, 10);
    // Each batch in a few calls: its pictures, in runs of the opaque middles of large ones and of the rest, then its
    // glyphs.
    EXPECT_LE(drawCalls, 4 * painter.batches);
}

TEST_F(DrawingTest, OnlyWhatBleedsIsDrawnBesideTheCanvas) {
    // Two pixels to the unit: the window goes on 100 units to the left and right.
    engine.screen = {900, 1600, 200, 0};
    Show(R"({"name": "Bleeds", "components": {"UiRect": {"anchor": "LEFT", "pivot": [1, 0.5], "size": 40},
                                              "Picture": {"bleeds": true}}},
            {"name": "Cut", "components": {"UiRect": {"anchor": "RIGHT", "pivot": [0, 0.5], "size": 40}, "Picture": {}}})");
    struct : OverlayPainter {
        void Draw(const OverlayBatch& batch) override {
            for (const OverlayVertex& vertex : batch.vertices)
                (vertex.position.x < 0 ? left : right) += vertex.position.x < 0 || vertex.position.x > 900;
        }
        int left = 0;
        int right = 0;
    } painter;
    The<Graphics>().overlay(painter);
    EXPECT_GT(painter.left, 0);
    EXPECT_EQ(painter.right, 0);
}

TEST_F(DrawingTest, ASpriteMadeAgainLargerForOneCanvasStaysDrawnInAnotherThatShowedItBefore) {
    WriteSprite("large_halves", 600);
    // In a picture after frames that were not drawn, the second canvas has the sprite made again at its full size,
    // after the first one's batch named the copy at half size.
    Show(
        R"({"name": "Small", "components": {"UiRect": {"at": [-100, 0], "size": 150}, "Picture": {"sprite": "large_halves"}}})");
    const Handle<SceneObject> other =
        Instantiate(R"({"name": "Other", "components": {"Canvas": {"order": 1}}, "children": [
        {"name": "Large", "components": {"UiRect": {"at": [110, 0], "size": 300}, "Picture": {"sprite": "large_halves"}}}]})");
    RunFrames(3);
    EXPECT_EQ(ColorsAt({{-130, 0}, {-70, 0}, {60, 0}, {160, 0}}, 1), "RBRB");
    other->Destroy();
}

TEST_F(DrawingTest, ADamagedPictureGivesOneErrorThatNamesIt) {
    WriteSprite("whole", 64);
    WriteAsset("cut.png", The<Assets>().ReadFile("whole.png").substr(0, 40));
    WriteAsset("junk.png", "junk");
    // A large one fails on the decoder's thread, and says so when it is due.
    WriteSprite("large", 600);
    WriteAsset("large_cut.png", The<Assets>().ReadFile("large.png").substr(0, 400));
    for (const std::string name : {"cut", "junk", "large_cut"}) {
        Show(R"({"name": "A", "components": {"Picture": {"sprite": ")" + name + R"("}}})");
        RunFrames(3, true);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".png")));
    }
}

/// Set TARVO_SHOTS to a folder to keep the pictures.
TEST_F(DrawingTest, TheWidgetsLookAlikeAtBothDensities) {
    ShowWidgets();
    Tap("Name");
    The<Input>().Type("Daisy");
    for (const auto& [width, language] : {std::pair(444, "English"), std::pair(600, "Arabic")}) {
        The<Translations>().SetLanguage(language);
        std::vector<Image> shots;
        for (const int density : {1, 2}) {
            engine.screen = {width * density, 960 * density};
            shots.push_back(Shoot());
            if (const char* folder = std::getenv("TARVO_SHOTS"))
                shots.back().SavePng(fmt::format("{}/widgets-{}.png", folder, engine.screen.width));
        }
        int differing = 0;
        for (int y = 0; y < 960; y += 3)
            for (int x = 0; x < width; x += 3)
                differing += std::abs(shots[0].At(x, y).g -
                                      (shots[1].At(2 * x, 2 * y).g + shots[1].At(2 * x + 1, 2 * y + 1).g) / 2) > 64;
        EXPECT_LT(differing, 100);
    }
}

} // namespace
} // namespace Tarvo
