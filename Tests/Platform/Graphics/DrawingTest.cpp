#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Strings.h"
#include "Platform/Graphics/FileFormats.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/PictureBands.h"
#include "Platform/Graphics/RenderTarget.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Graphics/SoftwareBackend.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Graphics/Texture.h"
#include "Platform/Localization/Localization.h"
#include "Tests/Support/DiscardingBackend.h"
#include "Tests/Support/Fixtures.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};

using Discarding = DiscardingBackend;

struct Painter : Drawable {
    std::function<void(DrawList&)> paint;
    void Draw(DrawList& list) override { paint(list); }
};

class DrawingTest : public EngineTest {
protected:
    Ref<Painter> Paint(std::function<void(DrawList&)> paint) {
        const auto painter = SceneObject::Create("Painter")->Add<Painter>();
        painter->paint = std::move(paint);
        return painter;
    }

    /// The colour at a world point, in a picture of ten units to the pixel.
    static Pixel At(int x, int y) {
        RenderTarget target(72, 128);
        target.Render();
        return target.ReadPixels().Row((640 - y) / 10)[(360 + x) / 10];
    }
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenHierarchy) {
    const auto first = Paint([](DrawList& list) { list.AddRect({-50, -50, 100, 100}, red.ToColor()); });
    const auto second = Paint([](DrawList& list) { list.AddRect({-50, -50, 100, 100}, Color::White()); });
    EXPECT_EQ(At(0, 0), white);
    first->SetSortingOrder(1);
    EXPECT_EQ(At(0, 0), red);
    second->SetSortingLayer("Focus");
    EXPECT_EQ(At(0, 0), white);
    second->SetEnabled(false);
    EXPECT_EQ(At(0, 0), red);
    EXPECT_THROW(first->SetSortingLayer("Nowhere"), ArgumentError);

    // Frame after frame in one picture, which keeps its order while it holds.
    RenderTarget target(72, 128);
    const auto centre = [&] {
        target.Render();
        return target.ReadPixels().Row(64)[36];
    };
    EXPECT_EQ(centre(), red);
    second->SetEnabled(true);
    EXPECT_EQ(centre(), white);
    first->SetSortingOrder(0);
    second->SetSortingLayer("Default");
    EXPECT_EQ(centre(), white);
    second->SetSortingOrder(-1);
    EXPECT_EQ(centre(), red);
}

TEST_F(DrawingTest, WhatAnOpaqueCoverHidesIsNeitherDrawnNorLookedUp) {
    int behindPainted = 0;
    Paint([&](DrawList& list) {
        ++behindPainted;
        list.AddSprite(Resources::Load<Sprite>("sprites/play_screen/dragons/5").get(), {-50, -50, 100, 100}, {});
    });
    Rect cover{-360, -640, 720, 1280};
    Color color = red.ToColor();
    const auto front = Paint([&](DrawList& list) { list.AddRect(cover, color); });
    EXPECT_EQ(At(0, 0), red);
    EXPECT_EQ(behindPainted, 0);

    // A cover that falls short, or lets anything through, hides nothing.
    for (const auto& [rect, alpha] : {std::pair{Rect{-360, -630, 720, 1270}, 1.0f}, {cover, 0.5f}}) {
        cover = rect;
        color.a = alpha;
        behindPainted = 0;
        At(0, 0);
        EXPECT_GT(behindPainted, 0);
    }

    // A picture counts once it is known to be opaque: here one large enough to stand alone.
    front->paint = [](DrawList& list) {
        list.AddSprite(Resources::Load<Sprite>("sprites/field/background_1").get(), {-360, -640, 720, 1280}, {});
    };
    RenderTarget target(540, 960);
    target.Render();
    behindPainted = 0;
    target.Render();
    EXPECT_EQ(behindPainted, 0);
}

TEST_F(DrawingTest, FillsAndClipsCoverTheRightQuarters) {
    const std::pair<Fill, std::string> cases[] = {
        {{FillMethod::Horizontal, FillOrigin::Right, 0.5f}, ".#.#"},
        {{FillMethod::Vertical, FillOrigin::Bottom, 0.5f}, "..##"},
        {{FillMethod::Radial, FillOrigin::Top, 0.25f}, ".#.."},
        {{FillMethod::Radial, FillOrigin::Bottom, 0.75f, false}, "##.#"},
    };
    const auto quarters = [] {
        std::string seen;
        for (const int y : {50, -50}) {
            for (const int x : {-50, 50}) seen += At(x, y) == white ? '#' : '.';
        }
        return seen;
    };
    const auto painter = Paint({});
    for (const auto& [fill, expected] : cases) {
        painter->paint = [&](DrawList& list) { list.AddFilled(nullptr, {-100, -100, 200, 200}, {}, fill); };
        EXPECT_EQ(quarters(), expected);
    }
    painter->paint = [](DrawList& list) {
        list.SetClip(Rect{-500, 0, 500, 500});
        list.AddRect({-100, -100, 200, 200}, {});
    };
    EXPECT_EQ(quarters(), "#...");
}

// A soft clip fades what it cuts in over its softness, inside each of its edges that lies within the picture; an edge
// beyond the picture's own stays sharp.
TEST_F(DrawingTest, ASoftClipFadesInInsideItsEdgesWithinThePicture) {
    Paint([](DrawList& list) {
        list.SetClip(Rect{-200, -1000, 400, 2000}, 100);
        list.AddRect({-1000, -1000, 2000, 2000}, {});
    });
    const auto shade = [](int x, int y) { return int(At(x, y).r); };
    EXPECT_EQ(shade(-250, 0), 0) << "outside the clip";
    EXPECT_GT(shade(-195, 0), 0);
    EXPECT_LT(shade(-195, 0), 90);
    EXPECT_NEAR(shade(-150, 0), 128, 40);
    EXPECT_NEAR(shade(150, 0), 128, 40) << "the other side alike";
    EXPECT_EQ(shade(-50, 0), 255);
    EXPECT_EQ(shade(0, 635), 255) << "the top, beyond the picture, stays sharp";
    EXPECT_LT(shade(-195, 0), shade(-170, 0));
    EXPECT_LT(shade(-170, 0), shade(-130, 0));
}

TEST_F(DrawingTest, AFieldOfSpritesAndTextTakesTwoDrawCalls) {
    const auto dragons = Sprite::LoadAll("sprites/play_screen/dragons");
    ASSERT_GE(dragons.size(), 16u);
    EXPECT_EQ(dragons[9]->ResourceName(), "10");
    TextLayout text;
    text.Build("Merge <color=#ffd23f>two</color> <b>dragons</b>, jÅg Привет ★", {.size = 48, .outlineWidth = 4},
               {-200, -100, 400, 200});
    Paint([&](DrawList& list) {
        list.AddSprite(Resources::Load<Sprite>("sprites/field/background_1").get(), {-360, -640, 720, 1280}, {});
        for (int i = 0; i < 16; ++i) {
            const Vec2 size = dragons[i]->Size() * 0.4f;
            list.AddSprite(dragons[i].get(), {float(i % 4 * 170 - 340), float(i / 4 * 280 - 560), size.x, size.y}, {});
        }
        list.AddSliced(Resources::Load<Sprite>("sprites/ui/panel").get(), {-260, -130, 520, 260}, {});
        list.AddText(text, {});
    });
    RenderTarget target(540, 960);
    target.Render();
    EXPECT_EQ(target.DrawCalls(), 2);
}

TEST_F(DrawingTest, RowsOfTwoTexturesTakeABatchEachAndWhatOverlapsKeepsItsOrder) {
    // The panels come from a page, the labels from a texture of their own, and the rows alternate between them.
    const auto panel = Resources::Load<Sprite>("sprites/ui/panel");
    const auto label = std::make_shared<Texture>(16, 16, TextureFormat::Rgb);
    label->SetPixels(Bitmap(16, 16, white));
    bool covered = false;
    Paint([&](DrawList& list) {
        for (int row = 0; row < 6; ++row) {
            list.SetTransform(glm::translate(glm::mat4(1), glm::vec3(0, 500 - row * 200, 0)));
            list.AddSliced(panel.get(), {-260, -50, 520, 100}, {});
            list.AddTexture(*label, {-200, -30, 400, 60}, {});
        }
        // A translucent panel over the first row's label: it must stay in front of it.
        list.SetTransform(glm::mat4(1));
        if (covered) list.AddSliced(panel.get(), {-260, 450, 520, 100}, Color{0, 0, 1, 0.5f});
    });
    RenderTarget target(540, 960);
    target.Render();
    EXPECT_EQ(target.DrawCalls(), 2);
    const Bitmap bare = target.ReadPixels();
    covered = true;
    target.Render();
    EXPECT_EQ(target.DrawCalls(), 3);
    const Bitmap over = target.ReadPixels();
    // The first row, from y = 550 down to 450, is rows 67 to 142 of the picture.
    int whiteBare = 0;
    int whiteOver = 0;
    for (int y = 67; y < 142; ++y) {
        for (int x = 0; x < 540; ++x) {
            whiteBare += bare.Row(y)[x] == white;
            whiteOver += over.Row(y)[x] == white;
        }
    }
    EXPECT_GT(whiteBare, 1000);
    EXPECT_EQ(whiteOver, 0) << "the label shows over the panel in front of it";
}

/// Clear, but for a red block.
Bitmap WithBlock(int width, int height, Rect block) {
    Bitmap pixels(width, height);
    for (int y = int(block.y); y < int(block.Max().y); ++y) {
        for (int x = int(block.x); x < int(block.Max().x); ++x) pixels.Row(y)[x] = red;
    }
    return pixels;
}

TEST_F(DrawingTest, AShrunkPictureKeepsItsColoursAndWhatItCovers) {
    // Each pixel of two covers one and a half of three: a whole red one and half of a clear one.
    Bitmap stripe(3, 1);
    stripe.Row(0)[0] = stripe.Row(0)[2] = red;
    const Bitmap shrunk = stripe.Shrunk(2, 1);
    ASSERT_EQ(shrunk.width, 2);
    for (const Pixel pixel : shrunk.pixels) EXPECT_EQ(pixel, (Pixel{255, 0, 0, 170})) << "no dark fringe";
    // Never larger than it was.
    EXPECT_EQ(Bitmap(4, 4, white).Shrunk(3, 9).pixels, Bitmap(3, 4, white).pixels);
}

TEST_F(DrawingTest, TheSolidPartOfAPictureLeavesOutWhatFilteringCanMakeTranslucent) {
    const auto withBlock = WithBlock;
    EXPECT_EQ(Bitmap(4, 3, red).SolidPart(), (Rect{0, 0, 4, 3}));
    EXPECT_EQ(Bitmap(4, 3).SolidPart(), Rect());
    // Within the picture it loses a pixel each side; along the picture's edge, which repeats, it does not.
    EXPECT_EQ(withBlock(10, 10, {2, 3, 5, 4}).SolidPart(), (Rect{3, 4, 3, 2}));
    EXPECT_EQ(withBlock(10, 10, {0, 0, 10, 6}).SolidPart(), (Rect{0, 0, 10, 5}));
    EXPECT_EQ(withBlock(10, 10, {4, 4, 2, 2}).SolidPart(), Rect());
    // Of a cross, the larger bar.
    Bitmap cross = withBlock(20, 20, {8, 0, 4, 20});
    cross.Paste(withBlock(20, 8, {0, 1, 20, 6}), 0, 6);
    EXPECT_EQ(cross.SolidPart(), (Rect{0, 8, 20, 4}));
}

TEST_F(DrawingTest, WhatOpaquePicturesHideIsLeftOutWithoutChangingThePicture) {
    const auto sprite = [](const char* name) { return Resources::Load<Sprite>(name); };
    const auto background = sprite("sprites/field/background_1");
    const auto dragon = sprite("sprites/play_screen/dragons/5");
    const auto panel = sprite("sprites/ui/panel");
    const auto well = sprite("sprites/ui/well");
    const auto card = sprite("sprites/ui/card");
    TextLayout text;
    text.Build("Dragon Shop 1,234", {.size = 40, .outlineWidth = 3}, {-200, 300, 400, 80});
    // Much enlarged, its edge blends over many pixels.
    const Texture block(WithBlock(8, 8, {2, 2, 4, 4}));
    const auto paint = [&](DrawList& list) {
        list.AddSprite(background.get(), {-360, -640, 720, 1280}, {});
        for (int i = 0; i < 12; ++i)
            list.AddSprite(dragon.get(), {float(i % 4 * 170 - 340), float(i / 4 * 300 - 500), 160, 160}, {});
        list.AddRect({-2000, -2000, 4000, 4000}, Color{0.2f, 0.1f, 0.3f, 0.6f});
        list.AddSliced(panel.get(), {-300, -450, 600, 900}, {});
        // A list that scrolls: clipped, with cards mirrored and scaled.
        list.SetClip(Rect{-260, -380, 520, 600});
        list.AddSliced(well.get(), {-260, -400, 520, 640}, {});
        for (int i = 0; i < 4; ++i) {
            const float width = i % 2 ? -480 : 480;
            list.AddSliced(card.get(), {i % 2 ? 240.0f : -240.0f, float(i * 170 - 420), width, 150}, {}, 0.8f);
        }
        list.SetClip({});
        list.AddTexture(block, {-330, 470, 160, 160}, {});
        list.AddText(text, {});
        // Neither a turned picture nor a translucent one hides what lies behind it.
        list.SetTransform(glm::rotate(glm::mat4(1), 0.4f, glm::vec3(0, 0, 1)));
        list.AddRect({-120, -120, 240, 240}, {});
        list.SetTransform(glm::mat4(1));
        list.AddRect({100, -600, 200, 200}, Color{1, 1, 1, 0.8f});
    };

    SoftwareBackend backend({});
    Atlas atlas(backend);
    DrawList list;
    const auto draw = [&](DrawList::Hidden hidden) {
        list.Begin(atlas, Camera::MainView(), {540, 960});
        paint(list);
        list.Finish(hidden);
        backend.Draw(list.Result(), 540, 960, black);
        double filled = 0;
        const Geometry geometry = list.Result();
        for (const Batch& batch : geometry.batches) {
            const auto indices = geometry.indices.subspan(batch.firstIndex, batch.indexCount);
            const auto vertices = geometry.vertices.subspan(batch.firstVertex, batch.vertexCount);
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const Vec2 a = vertices[indices[i]].position;
                const Vec2 b = vertices[indices[i + 1]].position;
                const Vec2 c = vertices[indices[i + 2]].position;
                filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            }
        }
        return std::pair{backend.Picture(), filled / (540 * 960)};
    };
    const auto [everything, screensOfEverything] = draw(DrawList::Hidden::Drawn);
    const auto [shown, screensShown] = draw(DrawList::Hidden::LeftOut);

    // Cut pieces sample their textures at points rounded apart, which may differ in the last bit of a channel.
    int differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        const Pixel a = shown.pixels[i];
        const Pixel b = everything.pixels[i];
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), a.a - b.a});
        differing += difference > 0;
        largest = std::max(largest, difference);
    }
    EXPECT_LE(largest, 1);
    EXPECT_LT(differing, 100);
    EXPECT_GT(screensOfEverything, 3.5);
    EXPECT_LT(screensShown, 0.6 * screensOfEverything);
}

TEST_F(DrawingTest, ABackgroundIsReleasedWhenLongUnusedAndPagesStayBounded) {
    struct CountingBackend : Backend {
        struct Counted : BackendTexture {
            std::shared_ptr<int> token;
            void Write(const Bitmap&, int, int) override {}
        };
        std::unique_ptr<BackendTexture> CreateTexture(int, int) override {
            auto texture = std::make_unique<Counted>();
            texture->token = token;
            return texture;
        }
        void Draw(const Geometry&, int, int, Pixel) override {}
        long Textures() const { return token.use_count() - 1; }
        std::shared_ptr<int> token = std::make_shared<int>();
    } backend;
    Atlas atlas(backend);
    atlas.BeginFrame(0.75f);
    atlas.RegionOf(*Resources::Load<Sprite>("sprites/field/background_1"), 0.75f);
    for (int frame = 0; frame < Atlas::FramesUntilRelease; ++frame) atlas.BeginFrame(0.75f);
    EXPECT_EQ(backend.Textures(), 1);
    atlas.BeginFrame(0.75f);
    EXPECT_EQ(backend.Textures(), 0);

    long most = 0;
    for (int size = 700; size < 740; ++size) {
        atlas.BeginFrame(0.75f);
        atlas.GlyphOf(*Font::Default(), U'W', size, 0);
        most = std::max(most, backend.Textures());
    }
    // Each shown within the minute, they may all be in use: the pages grow to twice the budget, a page of each size
    // and seven more, and past that the one shown longest ago is cleared for the next glyph.
    EXPECT_EQ(most, 9);
    EXPECT_GT(atlas.PagesCleared(), 0u);
}

TEST_F(DrawingTest, APageFillsFourFifthsWithoutOverlapBeforeTheNext) {
    Discarding backend;
    Atlas atlas(backend);
    atlas.BeginFrame(0.75f);
    const auto font = Font::Default();
    constexpr float side = 2048;
    // Glyphs of many sizes in a mixed order, with their one pixel of padding all round.
    std::vector<Rect> placed;
    BackendTexture* firstPage = nullptr;
    for (unsigned seed = 1;; ++seed) {
        const int size = 12 + static_cast<int>(seed * 2654435761u % 160);
        const AtlasRegion region = atlas.GlyphOf(*font, U'A' + seed % 26, size, 0).region;
        if (!region.texture) continue;
        if (!firstPage) firstPage = region.texture;
        if (region.texture != firstPage) break;
        const Vec2 min = region.topLeft * side - 1.0f;
        const Vec2 max = region.bottomRight * side + 1.0f;
        placed.push_back(Rect::FromCorners(min, max));
    }
    float area = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Rect& a = placed[i];
        area += a.width * a.height;
        ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.Max().x <= side && a.Max().y <= side) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const Rect& b = placed[j];
            const bool apart = a.Max().x <= b.x || b.Max().x <= a.x || a.Max().y <= b.y || b.Max().y <= a.y;
            ASSERT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    EXPECT_GT(area / (side * side), 0.8f);
}

TEST_F(DrawingTest, WithADecodeLimitASpriteShowsWhenReadyAndADamagedOneIsToldOnce) {
    Discarding backend;
    WriteResource("sprites/broken.sprite", R"({"size": [10, 10]})");
    WriteResource("sprites/broken.png", "not a picture");
    // One that stands alone and one that goes into a page.
    const auto background = Resources::Load<Sprite>("sprites/field/background_1");
    const auto dragon = Resources::Load<Sprite>("sprites/play_screen/dragons/5");
    const auto broken = Resources::Load<Sprite>("sprites/broken");

    Atlas waiting(backend);
    waiting.BeginFrame(0.75f);
    EXPECT_TRUE(waiting.RegionOf(*background, 0.75f).texture);
    EXPECT_TRUE(waiting.RegionOf(*dragon, 0.75f).texture);

    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    const auto shown = [&] {
        atlas.BeginFrame(0.75f);
        const bool both = atlas.RegionOf(*background, 0.75f).texture && atlas.RegionOf(*dragon, 0.75f).texture;
        EXPECT_FALSE(atlas.RegionOf(*broken, 0.75f).texture);
        return both;
    };
    EXPECT_FALSE(shown());
    EXPECT_TRUE(atlas.IsIncomplete());
    EXPECT_TRUE(RunUntilInRealTime(shown));
    EXPECT_FALSE(atlas.IsIncomplete());
    EXPECT_EQ(TakeErrors("sprites/broken.png: not a readable picture"), 1);
}

TEST_F(DrawingTest, ASpriteIsReadFromItsFileByTheDecodingNotBeforeIt) {
    const auto png = [](Pixel color) { return FromBytes(Texture(Bitmap(1, 1, color)).EncodePng()); };
    WriteResource("sprites/late.sprite", R"({"size": [1, 1]})");
    WriteResource("sprites/late.png", png(black));
    const auto read = Resources::Load<Sprite>("sprites/late")->PixelReader();
    WriteResource("sprites/late.png", png(red));
    EXPECT_EQ(read().Row(0)[0], red);
}

TEST_F(DrawingTest, ASpriteThatStopsShowingWhileDecodedIsPackedAllTheSame) {
    struct Counting : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int, int) override {
            struct Counted : BackendTexture {
                int* writes;
                explicit Counted(int* writes) : writes(writes) {}
                void Write(const Bitmap&, int, int) override { ++*writes; }
            };
            return std::make_unique<Counted>(&writes);
        }
        int writes = 0;
    } backend;
    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    atlas.BeginFrame(0.75f);
    atlas.RegionOf(*Resources::Load<Sprite>("sprites/play_screen/dragons/5"), 0.75f);
    EXPECT_TRUE(RunUntilInRealTime([&] {
        atlas.BeginFrame(0.75f);
        return backend.writes > 0;
    }));
}

TEST_F(DrawingTest, APrefetchedSpriteIsAtHandBeforeItShowsPackedOrStandingAlone) {
    struct Counting : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int, int height) override {
            struct Counted : BackendTexture {
                int* writes;
                explicit Counted(int* writes) : writes(writes) {}
                void Write(const Bitmap&, int, int) override { ++*writes; }
            };
            backgrounds += height == 960;
            return std::make_unique<Counted>(&writes);
        }
        int writes = 0;
        int backgrounds = 0;
    } backend;
    const auto dragon = Resources::Load<Sprite>("sprites/play_screen/dragons/5");
    // It stands alone, with a texture of its own, of 540 x 960 at this scale.
    const auto background = Resources::Load<Sprite>("sprites/field/background_1");
    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    atlas.BeginFrame(0.75f);
    atlas.Prefetch(*background);
    atlas.Prefetch(*dragon);
    atlas.Prefetch(*dragon);
    // The dragon's levels are packed in one frame, after the background, which was asked for first.
    EXPECT_TRUE(RunUntilInRealTime([&] {
        atlas.BeginFrame(0.75f);
        return atlas.IsAtHand(*background) && atlas.IsAtHand(*dragon);
    }));
    EXPECT_EQ(backend.backgrounds, 1);
    const int written = backend.writes;
    atlas.BeginFrame(0.75f);
    EXPECT_TRUE(atlas.RegionOf(*dragon, 0.75f).texture);
    EXPECT_TRUE(atlas.RegionOf(*background, 0.75f).texture);
    EXPECT_FALSE(atlas.IsIncomplete());
    EXPECT_EQ(backend.writes, written);

    // One read ahead that does not show goes like any unused picture, and is read again when asked for again.
    for (int i = 0; i <= Atlas::FramesUntilRelease; ++i) atlas.BeginFrame(0.75f);
    atlas.Prefetch(*background);
    atlas.Prefetch(*background);
    EXPECT_TRUE(RunUntilInRealTime([&] {
        atlas.BeginFrame(0.75f);
        return atlas.IsAtHand(*background);
    }));
    EXPECT_EQ(backend.backgrounds, 2);
}

TEST_F(DrawingTest, APictureStandingAloneThatIsReadAheadStaysWhileItIsAskedForAndGoesWhenLongUnused) {
    struct CountingBackend : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int, int) override {
            struct Counted : Kept {
                int* alive;
                explicit Counted(int* alive) : alive(alive) { ++*alive; }
                ~Counted() override { --*alive; }
            };
            ++made;
            return std::make_unique<Counted>(&alive);
        }
        int alive = 0;
        int made = 0;
    } backend;
    const auto background = Resources::Load<Sprite>("sprites/field/background_1");
    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    atlas.BeginFrame(0.75f);
    atlas.Prefetch(*background);
    ASSERT_TRUE(RunUntilInRealTime([&] {
        atlas.BeginFrame(0.75f);
        return atlas.IsAtHand(*background);
    }));
    ASSERT_EQ(backend.made, 1);
    // Asked for again now and then, as the screens one tap away are, it stays however long it does not show.
    for (int frame = 0; frame <= 2 * Atlas::FramesUntilRelease; ++frame) {
        atlas.BeginFrame(0.75f);
        if (frame % (Atlas::FramesUntilRelease / 2) == 0) atlas.Prefetch(*background);
    }
    EXPECT_TRUE(atlas.RegionOf(*background, 0.75f).texture);
    EXPECT_FALSE(atlas.IsIncomplete());
    EXPECT_EQ(backend.made, 1);
    // Read ahead once and then neither shown nor asked for again, it goes like any other.
    for (int frame = 0; frame <= Atlas::FramesUntilRelease; ++frame) atlas.BeginFrame(0.75f);
    EXPECT_EQ(backend.alive, 0);
    atlas.Prefetch(*background);
    ASSERT_TRUE(RunUntilInRealTime([&] {
        atlas.BeginFrame(0.75f);
        return atlas.IsAtHand(*background);
    }));
    EXPECT_EQ(backend.made, 2);
    for (int frame = 0; frame <= Atlas::FramesUntilRelease; ++frame) atlas.BeginFrame(0.75f);
    EXPECT_EQ(backend.alive, 0);
}

TEST_F(DrawingTest, APictureStandingAloneIsWrittenInBandsAsItIsReadAndShowsOnlyWhole) {
    /// Keeps what is written into each texture, and the height of each write.
    struct Keeping : Discarding {
        struct Kept : BackendTexture {
            Bitmap pixels;
            int rows = 0;
            std::vector<int>* writes = nullptr;
            void Write(const Bitmap& band, int x, int y) override {
                pixels.Paste(band, x, y);
                rows += band.height;
                writes->push_back(band.height);
            }
        };
        std::unique_ptr<BackendTexture> CreateTexture(int width, int height) override {
            auto texture = std::make_unique<Kept>();
            texture->pixels = Bitmap(width, height);
            texture->writes = &writes;
            made.push_back(texture.get());
            return texture;
        }
        std::vector<Kept*> made;
        std::vector<int> writes;
    };
    // Too wide to pack, with clear, translucent and opaque parts, each pixel unlike its neighbours.
    Bitmap picture(700, 300);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto alpha = std::uint8_t(x < 100 ? 0 : x < 250 ? (x * 7 + y * 13) % 256 : 255);
            picture.Row(y)[x] = {std::uint8_t(x * 3 + y), std::uint8_t(y * 5), std::uint8_t(x ^ y), alpha};
        }
    }
    const Bytes file = Texture(picture).EncodePng();
    WriteResource("sprites/wide.sprite", R"({"size": [700, 300], "pixelsPerUnit": 1})");
    WriteResource("sprites/wide.png", FromBytes(file));
    WriteResource("sprites/cut.sprite", R"({"size": [700, 300], "pixelsPerUnit": 1})");
    WriteResource("sprites/cut.png", FromBytes(std::span(file).first(file.size() * 3 / 5)));

    // As large as its file, and shrunk to a window of a smaller scale.
    for (const float scale : {1.0f, 0.9f}) {
        SCOPED_TRACE(scale);
        Keeping backend;
        Atlas atlas(backend);
        atlas.SetDecodeWait(std::chrono::microseconds(0));
        const auto wide = Resources::Load<Sprite>("sprites/wide");
        Bitmap expected = picture.Shrunk(int(std::lround(700 * scale)), int(std::lround(300 * scale)));
        expected.BleedColors();
        AtlasRegion shown;
        ASSERT_TRUE(RunUntilInRealTime([&] {
            atlas.BeginFrame(scale);
            shown = atlas.RegionOf(*wide, scale);
            if (shown.texture) EXPECT_EQ(static_cast<Keeping::Kept*>(shown.texture)->rows, expected.height);
            return shown.texture != nullptr;
        }));
        ASSERT_EQ(backend.made.size(), 1u);
        EXPECT_TRUE(backend.made[0]->pixels.pixels == expected.pixels) << "the same as read whole";
        EXPECT_GT(backend.writes.size(), 1u);
        EXPECT_LE(*std::ranges::max_element(backend.writes), PictureBands::bandRows);
        const Vec2 size(expected.width, expected.height);
        const Rect solid = expected.SolidPart();
        EXPECT_FALSE(shown.opaque);
        EXPECT_EQ(shown.solid, Rect::FromCorners(solid.Min() / size, solid.Max() / size));
    }

    // Cut short, it never shows, what was written of it goes, and it is told once.
    Keeping backend;
    {
        Atlas atlas(backend);
        atlas.SetDecodeWait(std::chrono::microseconds(0));
        const auto cut = Resources::Load<Sprite>("sprites/cut");
        atlas.BeginFrame(1);
        atlas.RegionOf(*cut, 1);
        EXPECT_TRUE(RunUntilInRealTime([&] {
            atlas.BeginFrame(1);
            return !atlas.IsDecoding();
        }));
        for (int frame = 0; frame < 3; ++frame) {
            atlas.BeginFrame(1);
            EXPECT_FALSE(atlas.RegionOf(*cut, 1).texture);
        }
        EXPECT_EQ(atlas.StandaloneBytes(), 0u);
    }
    EXPECT_EQ(TakeErrors("sprites/cut.png: not a readable picture"), 1);
}

TEST_F(DrawingTest, APictureShownNowIsDecodedBeforeThoseReadAhead) {
    struct CountingBackend : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int width, int height) override {
            backgrounds += height == 960;
            return Discarding::CreateTexture(width, height);
        }
        int backgrounds = 0;
    } backend;
    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    atlas.BeginFrame(0.75f);
    for (int area = 1; area <= 4; ++area)
        atlas.Prefetch(*Resources::Load<Sprite>("sprites/field/background_" + std::to_string(area)));
    const auto dragon = Resources::Load<Sprite>("sprites/play_screen/dragons/5");
    ASSERT_TRUE(RunUntilInRealTime([&] {
        atlas.BeginFrame(0.75f);
        return atlas.RegionOf(*dragon, 0.75f).texture != nullptr;
    }));
    // The one being decoded when the dragon was asked for may be done, and another in the time that a frame takes to
    // look, but the rest wait.
    EXPECT_LE(backend.backgrounds, 2);
}

TEST_F(DrawingTest, AScreenReadAheadTakesTheCharactersOfItsTextsInTheLanguageInUse) {
    WriteResource("texts/greetings.json", R"({"TEST_HELLO": {"en": "Hello", "de": "Grüße"}})");
    Localization::SetLanguage("de");
    const auto screen = Build(R"({"name": "Canvas", "base": "ui/Canvas", "children": [
        {"name": "Price", "rect": {"size": [400, 80]},
         "components": {"Text": {"text": "<b>Buy</b>", "size": 44, "outlineWidth": 3}}},
        {"name": "Small", "scale": [0.8, 0.8, 1], "rect": {"size": [400, 80], "position": [0, 200]},
         "children": [{"name": "Count", "active": false, "rect": {"size": [400, 80]},
                       "components": {"Text": {"text": "0", "size": 36}}}]},
        {"name": "Greeting", "rect": {"size": [400, 80], "position": [0, 100]},
         "components": {"Text": {"size": 30}, "LocalizedText": {"term": "TEST_HELLO"}}},
        {"name": "Turned", "rotation": [0, 0, 10], "rect": {"size": [400, 80], "position": [0, -200]},
         "components": {"Text": {"text": "Turned", "size": 50}}},
        {"name": "Badges", "components": {"SpriteSet": {"pattern": "sprites/play_screen/map_{}_icon", "last": 9,
                                                        "named": {"medal": "sprites/play_screen/medal"}}}}]})");
    RunFrames();
    const ScreenContents contents(*screen);
    EXPECT_TRUE(contents.Pictures().empty()) << "which members of a set show is for the code that picks them to say";
    // Each look with no more than what it shows; the turned text never shows at rest.
    ASSERT_EQ(contents.Glyphs().size(), 3u);
    EXPECT_EQ(contents.Glyphs()[0], (TextGlyphs{{nullptr, 44, 3, true, 1}, U"Buy"}));
    EXPECT_FLOAT_EQ(contents.Glyphs()[1].look.scale, 0.8f);
    EXPECT_EQ(contents.Glyphs()[1].characters, ToCodePoints(ScreenContents::numberCharacters)) << "a number label";
    EXPECT_EQ(contents.Glyphs()[2].characters, U"Grüße");
    screen->SetActive(false);

    SoftwareBackend backend(Bitmap(540, 960));
    Renderer renderer(backend);
    const auto glyphsDrawn = [&] {
        FrameCosts::SetEnabled(true);
        FrameCosts::Take();
        renderer.Render(Camera::MainView(), 540, 960);
        const double spent = FrameCosts::Take()[int(FrameCost::Glyphs)];
        FrameCosts::SetEnabled(false);
        return spent;
    };
    renderer.PrefetchGlyphs(contents.Glyphs());
    // Nothing of it while the program starts, however calm its pictures.
    for (int frame = 0; frame < 20; ++frame) renderer.Render(Camera::MainView(), 540, 960);
    ASSERT_TRUE(renderer.IsPrefetchingGlyphs());
    App().ReportInteractive();
    // A little in each picture; a slow build takes more of them.
    for (int frame = 0; frame < 10'000 && renderer.IsPrefetchingGlyphs(); ++frame) {
        renderer.Render(Camera::MainView(), 540, 960);
    }
    ASSERT_FALSE(renderer.IsPrefetchingGlyphs());

    const auto count = screen->FindChild("Small")->FindChild("Count");
    count->SetActive(true);
    count->Get<Text>()->SetText("1,234.5 +17% 3:05");
    screen->FindChild("Turned")->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(glyphsDrawn(), 0);
    // Pixel for pixel as without reading ahead.
    SoftwareBackend cold(Bitmap(540, 960));
    Renderer(cold).Render(Camera::MainView(), 540, 960);
    EXPECT_GT(std::ranges::count(cold.Picture().pixels, white), 100);
    EXPECT_TRUE(backend.Picture().pixels == cold.Picture().pixels);
    // Whatever was not read ahead is rasterised as it shows.
    count->Get<Text>()->SetText("1,234K");
    EXPECT_GT(glyphsDrawn(), 0);
}

TEST_F(DrawingTest, GlyphsReadAheadAreQueuedForTheirCharactersInEachStrokeOfTheLook) {
    Discarding backend;
    Atlas atlas(backend);
    DrawList list;
    list.Begin(atlas, Camera::MainView(), Vec2(540, 960));
    list.PrefetchGlyphs({nullptr, 40, 0, false, 1}, U"ab");
    EXPECT_EQ(atlas.PrefetchedGlyphsQueued(), 2u);
    // Plain, outlined, bold, and bold with the outline.
    list.PrefetchGlyphs({nullptr, 30, 3, true, 1}, U"ab");
    EXPECT_EQ(atlas.PrefetchedGlyphsQueued(), 10u);
}

TEST_F(DrawingTest, GlyphsReadAheadWaitForACalmFrameAndNeverClearAPage) {
    struct CountingBackend : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int width, int height) override {
            ++textures;
            return Discarding::CreateTexture(width, height);
        }
        int textures = 0;
    } backend;
    const std::shared_ptr<const Font> font = Font::Default();
    Atlas atlas(backend);
    atlas.BeginFrame(0.75f);
    const BackendTexture* page = atlas.GlyphOf(*font, U'W', 700, 0).region.texture;
    for (int size = 701; size < 760; ++size) atlas.PrefetchGlyph(font, U'W', size, 0);
    atlas.PrefetchGlyph(font, U'W', 700, 0);
    EXPECT_EQ(atlas.PrefetchedGlyphsQueued(), 59u) << "one at hand is not queued";
    atlas.RasterisePrefetchedGlyphs(std::chrono::seconds(1));
    EXPECT_EQ(atlas.PrefetchedGlyphsQueued(), 59u) << "this frame has rasterised a glyph of its own";

    // Each fills a good part of a page. Those that find no room left within the budget are passed over, one by one.
    for (int frame = 0; frame < 60 && atlas.PrefetchedGlyphsQueued() > 0; ++frame) {
        atlas.BeginFrame(0.75f);
        atlas.RasterisePrefetchedGlyphs(std::chrono::seconds(1));
    }
    EXPECT_EQ(atlas.PagesCleared(), 0u);
    EXPECT_EQ(atlas.Pages().Bytes(), atlas.Pages().Budget());
    const int made = backend.textures;
    atlas.BeginFrame(0.75f);
    EXPECT_EQ(atlas.GlyphOf(*font, U'W', 700, 0).region.texture, page);
    EXPECT_TRUE(atlas.GlyphOf(*font, U'W', 701, 0).region.texture);
    EXPECT_FALSE(atlas.Frame().rasterisedGlyphs) << "the first read ahead was at hand";
    EXPECT_EQ(backend.textures, made);
}

TEST_F(DrawingTest, TheNextPageIsMadeAheadInACalmFrameOnceTheLastIsNearlyFull) {
    struct CountingBackend : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int width, int height) override {
            auto texture = Discarding::CreateTexture(width, height);
            made.push_back(texture.get());
            return texture;
        }
        std::vector<const BackendTexture*> made;
    } backend;
    const std::shared_ptr<const Font> font = Font::Default();
    Atlas atlas(backend);
    for (int size = 300;; ++size) {
        ASSERT_LT(size, 400) << "the glyphs never left the first page";
        atlas.BeginFrame(0.75f);
        const std::size_t atStart = backend.made.size();
        const BackendTexture* page = atlas.GlyphOf(*font, U'W', size, 0).region.texture;
        const std::size_t before = backend.made.size();
        atlas.MakeNextPageAhead();
        EXPECT_EQ(backend.made.size(), before) << "a frame that rasterised a glyph of its own has no time to spare";
        if (page != backend.made.front()) {
            EXPECT_EQ(backend.made.size(), atStart) << "the frame that needed a page found it made";
            EXPECT_EQ(page, backend.made.at(1));
            break;
        }
        atlas.BeginFrame(0.75f);
        atlas.MakeNextPageAhead();
        if (size == 300) EXPECT_EQ(backend.made.size(), 1u) << "a page that has room left has no next one yet";
    }
    EXPECT_EQ(backend.made.size(), 2u);
}

TEST_F(DrawingTest, PastTwiceTheBudgetThePageShownLongestAgoIsClearedAndWhatWasInItIsReadAgain) {
    struct CountingBackend : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int, int) override {
            struct Counted : Kept {
                int* alive;
                int* writes;
                Counted(int* alive, int* writes) : alive(alive), writes(writes) { ++*alive; }
                ~Counted() override { --*alive; }
                void Write(const Bitmap&, int, int) override { ++*writes; }
            };
            return std::make_unique<Counted>(&alive, &writes);
        }
        int alive = 0;
        int writes = 0;
    } backend;
    const auto dragon = Resources::Load<Sprite>("sprites/play_screen/dragons/5");
    const auto egg = Resources::Load<Sprite>("sprites/play_screen/dragons/1");
    const std::shared_ptr<const Font> font = Font::Default();
    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    atlas.BeginFrame(0.75f);
    atlas.Prefetch(*egg);
    const auto dragonShown = [&] {
        atlas.BeginFrame(0.75f);
        return atlas.RegionOf(*dragon, 0.75f);
    };
    // The egg too, so that its packing, which counts as a use of its page, comes in no later frame.
    ASSERT_TRUE(
        RunUntilInRealTime([&] { return dragonShown().texture && backend.writes >= 2 && !atlas.IsDecoding(); }));
    atlas.BeginFrame(0.75f);
    const BackendTexture* dragonPage = dragonShown().texture;

    // Large glyphs, each shown once, fill twice the budget again and again while the dragon shows in every frame.
    int size = 700;
    for (; size < 760; ++size) {
        EXPECT_EQ(dragonShown().texture, dragonPage) << size;
        EXPECT_FALSE(atlas.IsIncomplete());
        atlas.GlyphOf(*font, U'W', size, 0);
        EXPECT_LE(backend.alive, 9);
    }
    EXPECT_GT(atlas.PagesCleared(), 9u);

    // Once the dragon no longer shows, its page is the one shown longest ago, and goes before each other is cleared
    // again.
    for (const std::size_t cleared = atlas.PagesCleared(); atlas.PagesCleared() < cleared + 9; ++size) {
        atlas.BeginFrame(0.75f);
        atlas.GlyphOf(*font, U'W', size, 0);
    }
    // What went with it is rasterised, read ahead or decoded again when asked for.
    atlas.BeginFrame(0.75f);
    EXPECT_TRUE(atlas.GlyphOf(*font, U'W', 700, 0).region.texture);
    EXPECT_TRUE(atlas.Frame().rasterisedGlyphs);
    const int written = backend.writes;
    atlas.Prefetch(*egg);
    EXPECT_TRUE(RunUntilInRealTime([&] {
        atlas.BeginFrame(0.75f);
        return backend.writes > written;
    }));
    EXPECT_FALSE(dragonShown().texture);
    EXPECT_TRUE(atlas.IsIncomplete());
    EXPECT_TRUE(RunUntilInRealTime([&] { return dragonShown().texture != nullptr; }));
}

TEST_F(DrawingTest, WhatShowsAgainSoonAfterItsPageWasClearedGrowsTheBudget) {
    Discarding backend;
    const std::shared_ptr<const Font> font = Font::Default();
    Atlas atlas(backend);
    const auto show = [&](int size) {
        atlas.BeginFrame(0.75f);
        atlas.GlyphOf(*font, U'W', size, 0);
    };
    int size = 700;
    while (atlas.Pages().Bytes() < AtlasPages::smallestBudget) show(size++);
    // Once they have gone unshown for a minute, the next glyph that needs a fresh page clears the first.
    for (int frame = 0; frame < AtlasPages::recentFrames; ++frame) atlas.BeginFrame(0.75f);
    while (atlas.PagesCleared() == 0) show(size++);
    const std::size_t budget = atlas.Pages().Budget();
    EXPECT_EQ(budget, AtlasPages::smallestBudget);
    // The first glyph went with it, and shows again soon after.
    show(700);
    EXPECT_EQ(atlas.Pages().Budget(), budget + AtlasPages::laterSide * AtlasPages::laterSide * sizeof(Pixel));
    // Shown over and over, they soon all fit.
    const auto showAll = [&] {
        for (int shown = 700; shown < size; ++shown) show(shown);
    };
    showAll();
    showAll();
    const std::size_t cleared = atlas.PagesCleared();
    showAll();
    EXPECT_EQ(atlas.PagesCleared(), cleared);
    EXPECT_LE(atlas.Pages().Budget(), 2 * AtlasPages::smallestBudget);
}

/// Notes the size of each picture written into a texture.
struct SizesBackend : DiscardingBackend {
    struct Noting : BackendTexture {
        std::vector<glm::ivec2>* written;
        explicit Noting(std::vector<glm::ivec2>* written) : written(written) {}
        void Write(const Bitmap& pixels, int, int) override { written->push_back({pixels.width, pixels.height}); }
    };
    std::unique_ptr<BackendTexture> CreateTexture(int, int) override { return std::make_unique<Noting>(&written); }
    std::vector<glm::ivec2> written;
};

TEST_F(DrawingTest, ASpriteIsHeldAtTheScaleThatTheWindowShowsItAndTheBudgetFollowsThat) {
    // Drawn at one and a half pixels to the unit.
    const auto dragon = Resources::Load<Sprite>("sprites/play_screen/dragons/5");
    ASSERT_EQ(dragon->PixelsPerUnit(), 1.5f);
    const auto screens = [](float scale) {
        const float times = scale / AtlasPages::smallestBudgetScale;
        const double bytes = AtlasPages::screensHeld * 540.0 * 960.0 * sizeof(Pixel) * times * times;
        return std::max(std::size_t(bytes), AtlasPages::smallestBudget);
    };
    const struct {
        float window;
        /// The pixels to the unit that the dragon is held at.
        float held;
        std::size_t budget;
    } cases[] = {
        {0.75f, 0.75f, screens(0.75f)}, // its file halved, as the window shows it
        {1.0f, 1.0f, screens(1.0f)},    // shrunk from its file to the window's scale, not kept finer
        {1.5f, 1.5f, screens(1.5f)},
        {2.0f, 1.5f, screens(1.5f)}, // enlarged: never finer than its file, nor the budget
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.window);
        SizesBackend backend;
        Atlas atlas(backend);
        atlas.BeginFrame(test.window);
        EXPECT_EQ(atlas.Pages().Budget(), screens(test.window)) << "before any sprite";
        ASSERT_TRUE(atlas.RegionOf(*dragon, test.window).texture);
        ASSERT_EQ(backend.written.size(), 1u) << "one level, the one that shows";
        EXPECT_EQ(backend.written[0].y, int(std::lround(dragon->Size().y * test.held)) + 2) << "padding and all";
        atlas.BeginFrame(test.window);
        EXPECT_EQ(atlas.Pages().Budget(), test.budget);
    }
}

TEST_F(DrawingTest, ALevelIsPackedOnlyOnceASpriteHasShownAtItForAWhile) {
    SizesBackend backend;
    const auto dragon = Resources::Load<Sprite>("sprites/play_screen/dragons/5");
    Atlas atlas(backend);
    const auto show = [&](float scale) {
        atlas.BeginFrame(0.75f);
        return atlas.RegionOf(*dragon, scale).texture != nullptr;
    };
    EXPECT_TRUE(show(0.75f));
    ASSERT_EQ(backend.written.size(), 1u);
    // Popping in from nothing, or shrinking away for a moment, it shows at rest, shrunk further.
    for (int frame = 0; frame < Atlas::FramesUntilRefined; ++frame) EXPECT_TRUE(show(0.3f - 0.004f * float(frame)));
    EXPECT_EQ(backend.written.size(), 1u);
    // Shown small for long, as an icon, it is read at a level of that size.
    for (int frame = 0; frame <= Atlas::FramesUntilRefined; ++frame) EXPECT_TRUE(show(0.2f));
    ASSERT_EQ(backend.written.size(), 2u);
    EXPECT_LT(backend.written[1].y, backend.written[0].y / 2);
    EXPECT_TRUE(show(0.75f));
    EXPECT_TRUE(show(0.2f));
    EXPECT_EQ(backend.written.size(), 2u) << "both are at hand";
}

TEST_F(DrawingTest, ASpriteThatStandsAloneInALargerWindowShowsWhatIsPackedOfItMeanwhile) {
    Discarding backend;
    // 768 pixels: packed at half size in a window of this scale, alone at full size in one twice as large.
    const auto rays = Resources::Load<Sprite>("sprites/ui/rays");
    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    const auto shown = [&](float scale) {
        atlas.BeginFrame(scale);
        return atlas.RegionOf(*rays, scale).texture;
    };
    ASSERT_TRUE(RunUntilInRealTime([&] { return shown(0.75f) != nullptr; }));
    const BackendTexture* packed = shown(0.75f);
    EXPECT_EQ(shown(1.5f), packed);
    EXPECT_TRUE(atlas.IsIncomplete());
    ASSERT_TRUE(RunUntilInRealTime([&] { return shown(1.5f) != packed; }));
    EXPECT_TRUE(shown(1.5f));
    EXPECT_FALSE(atlas.IsIncomplete());
}

TEST_F(DrawingTest, ASpriteZoomingInFromLargeIsReadAtRestAndFinerOnlyWhenItStaysLarge) {
    struct Measuring : Backend {
        struct Kept : BackendTexture {
            void Write(const Bitmap&, int, int) override {}
        };
        std::unique_ptr<BackendTexture> CreateTexture(int, int height) override {
            heights.push_back(height);
            return std::make_unique<Kept>();
        }
        void Draw(const Geometry&, int, int, Pixel) override {}
        std::vector<int> heights;
    } backend;
    const auto background = Resources::Load<Sprite>("sprites/field/background_1");
    Atlas atlas(backend);
    // At rest the screen has three quarters of a pixel to the unit; the sprite is drawn at twice that and less.
    for (int frame = 0; frame < 30; ++frame) {
        atlas.BeginFrame(0.75f);
        atlas.RegionOf(*background, 1.5f - 0.025f * float(frame));
    }
    EXPECT_THAT(backend.heights, testing::ElementsAre(960));
    for (int frame = 0; frame <= Atlas::FramesUntilRefined; ++frame) {
        atlas.BeginFrame(0.75f);
        atlas.RegionOf(*background, 1.5f);
    }
    EXPECT_THAT(backend.heights, testing::ElementsAre(960, 1920));
}

TEST_F(DrawingTest, ASpriteThatPacksAtRestShowsPackedWhileAZoomShowsItLargerAndStandsAloneOnlyWhenItStaysLarge) {
    struct Measuring : Discarding {
        std::unique_ptr<BackendTexture> CreateTexture(int, int height) override {
            heights.push_back(height);
            return Discarding::CreateTexture(0, height);
        }
        std::vector<int> heights;
    } backend;
    // Packed at rest, at 480 pixels of its 960; a copy of its own at twice that size.
    const auto light = Resources::Load<Sprite>("sprites/field/boss_light");
    Atlas atlas(backend);
    atlas.SetDecodeWait(std::chrono::microseconds(0));
    const auto show = [&](float scale) {
        atlas.BeginFrame(0.75f);
        return atlas.RegionOf(*light, scale).texture && !atlas.IsIncomplete();
    };
    atlas.BeginFrame(0.75f);
    atlas.Prefetch(*light);
    ASSERT_TRUE(RunUntilInRealTime([&] { return show(0.75f); }));
    const std::vector<int> pages = backend.heights;

    // An area opening outwards: from twice its size to its size in half a second.
    for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(show(1.5f - 0.025f * float(frame))) << frame;
    EXPECT_EQ(backend.heights, pages);

    // Held at twice its size, it shows packed until it is read finer, and then stands alone.
    for (int frame = 0; frame <= Atlas::FramesUntilRefined; ++frame) EXPECT_TRUE(show(1.5f)) << frame;
    EXPECT_TRUE(RunUntilInRealTime([&] { return show(1.5f) && backend.heights.size() > pages.size(); }));
    EXPECT_EQ(backend.heights.back(), 960);
    EXPECT_TRUE(show(1.5f));
}

TEST_F(DrawingTest, WithADecodeLimitAFrameDoesNotWaitForAFinerLevelWhileACoarserOneShows) {
    Discarding backend;
    const auto background = Resources::Load<Sprite>("sprites/field/background_1");
    const auto dragon = Resources::Load<Sprite>("sprites/play_screen/dragons/5");
    Atlas atlas(backend);
    // Long enough for any decoding: a frame that waits at all is complete.
    atlas.SetDecodeWait(std::chrono::seconds(10));
    const auto show = [&](float scale) {
        atlas.BeginFrame(0.75f);
        return atlas.RegionOf(*background, scale).texture && atlas.RegionOf(*dragon, scale).texture;
    };
    EXPECT_TRUE(show(0.75f));
    EXPECT_FALSE(atlas.IsIncomplete());
    for (int frame = 0; frame < Atlas::FramesUntilRefined; ++frame) EXPECT_TRUE(show(3));
    EXPECT_FALSE(atlas.IsIncomplete());
    // Both are read finer now, and show coarser meanwhile.
    EXPECT_TRUE(show(3));
    EXPECT_TRUE(atlas.IsIncomplete());
    EXPECT_TRUE(RunUntilInRealTime([&] { return show(3) && !atlas.IsIncomplete(); }));
}

TEST_F(DrawingTest, AChangedTextureShowsAndMirroredBoundsHoldWhileHidden) {
    const auto texture = std::make_shared<Texture>(100, 100, TextureFormat::Rgb);
    const auto renderer = SceneObject::Create("Picture")->Add<SpriteRenderer>();
    renderer->SetSprite(Sprite::FromTexture(texture, {0, 0}));
    renderer->SetFlipX(true);
    RenderTarget target(72, 128);
    target.Render();
    texture->SetPixels(Bitmap(100, 100, red));
    target.Render();
    EXPECT_EQ(target.ReadPixels().Row(60)[30], red);
    EXPECT_EQ(target.ReadPixels().Row(60)[40], black);
    renderer->Object().SetActive(false);
    renderer->Object().SetLocalScale(2);
    EXPECT_EQ(renderer->Bounds(), (Rect{-200, 0, 200, 200}));
}

TEST_F(DrawingTest, TexturesSurviveEncodingAndRefuseHostileFiles) {
    Texture texture(2, 1);
    const Bytes raw{1, 2, 3, 4, 250, 251, 252, 253};
    texture.LoadRawData(raw);
    Bytes png = texture.EncodePng();
    EXPECT_EQ(Deref(Texture::Decode(png)).RawData(), raw);
    EXPECT_THROW(texture.LoadRawData(Bytes(7)), ArgumentError);
    EXPECT_FALSE(Texture::Decode(std::span(png).first(40)));
    EXPECT_FALSE(Texture::Decode(Bytes{0xff, 0xd8, 0xff, 0xc0, 0, 17, 8, 0xff, 0xff, 0xff, 0xff}));
    png[16] = 0x7f;
    EXPECT_FALSE(texture.LoadImage(png));
    EXPECT_EQ(texture.RawData(), raw);
}

TEST_F(DrawingTest, PicturesOfEachKindDecodeToOurPixels) {
    // Two pixels each: colours alone, and a palette with a translucent entry.
    const struct {
        const char* file;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000f49444154789c63e012913b916204000471"
         "019b773151820000000049454e44ae426082",
         {{10, 20, 30, 255}, {200, 100, 50, 255}}},
        {"89504e470d0a1a0a0000000d4948445200000002000000010803000000c3fc8fb800000006504c544501020328323cf20fa94a0000"
         "000274524e53ff80080fb36a0000000b49444154789c636060040000040002bf7a3f4a0000000049454e44ae426082",
         {{1, 2, 3, 255}, {40, 50, 60, 128}}},
        // Interlaced, which comes whole before its first row.
        {"89504e470d0a1a0a0000000d49484452000000020000000108020000010c47d84b0000001049444154789c63e0129163389162040004"
         "ae019ba62222d40000000049454e44ae426082",
         {{10, 20, 30, 255}, {200, 100, 50, 255}}},
        // Sixteen bits of grey and opacity, which name no gamma and so are taken to be linear.
        {"89504e470d0a1a0a0000000d49484452000000020000000110040000000ebb6b420000001149444154789c636868f8ff9f81a18101"
         "00137e037f3b6573b60000000049454e44ae426082",
         {{186, 186, 186, 255}, {0, 0, 0, 128}}},
        // The first case's colours in a file that names a gamma of 1.
        {"89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000467414d41000186a031e8965f0000000f"
         "49444154789c63e012913b916204000471019b773151820000000049454e44ae426082",
         {{59, 80, 96, 255}, {228, 167, 122, 255}}},
    };
    for (const auto& [file, pixels] : cases) {
        const std::optional<Bitmap> decoded = DecodeImageFile(Deref(ParseHex(file)));
        ASSERT_TRUE(decoded) << file;
        EXPECT_EQ(decoded->width, 2);
        EXPECT_EQ(decoded->height, 1);
        EXPECT_EQ(decoded->pixels, pixels) << file;
    }
}

TEST_F(DrawingTest, CamerasFollowTheirObjectAndTheScreen) {
    Screen::SetDisplay({.size = {360, 640}});
    Build(R"({"name": "Eye", "position": [100, 0, -10], "components": {"Camera": {}}})");
    EXPECT_EQ(Camera::Main(), Camera::Named("Eye"));
    EXPECT_EQ(Camera::Main()->WorldToScreen({100, 640, 0}), Vec2(180, 640));
    EXPECT_EQ(Camera::Main()->ScreenPointToRay({0, 0}).PointAt(10), Vec3(-260, -640, 0));
}

TEST_F(DrawingTest, TextWrapsAtWordsShrinksAndFindsItsLinks) {
    TextStyle style{.size = 40, .alignment = TextAlignment::TopLeft};
    const Vec2 line = TextLayout::Measure("one two", style);
    TextLayout text;
    text.Build("one two <link=\"https://a.test\">one</link>", style, {0, -500, line.x, 500});
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.LinkAt({5, -1.5f * line.y}), 0);
    EXPECT_EQ(text.LinkAt({5, -0.5f * line.y}), -1);
    EXPECT_EQ(text.Links().at(0).id, "https://a.test");

    style.minSize = 10;
    text.Build("one two", style, {0, 0, line.x * 0.75f, line.y});
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(text.Style().size, 30, 0.5);
    EXPECT_EQ(TextLayout::WithoutTags("</b>a < <b>b</b><size=><color=no><size=50%>é<"), "a < b<size=><color=no>é<");
}

} // namespace
} // namespace platform
