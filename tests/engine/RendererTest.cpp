#include <GLES2/gl2.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/DrawingTest.h"
#include "engine/base/MainThread.h"
#include "engine/files/Files.h"
#include "engine/graphics/GlContext.h"
#include "engine/graphics/TextureStorage.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

namespace {

// The pixels of two pictures of one size whose channels differ by more than `tolerance`.
int differingPixels(const Image& one, const Image& other, int tolerance) {
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    int differing = 0;
    for (int y = 0; y < one.getHeight(); ++y)
        for (int x = 0; x < one.getWidth(); ++x) {
            const Color a = one.getPixel(x, y);
            const Color b = other.getPixel(x, y);
            differing += !near(a.r, b.r) || !near(a.g, b.g) || !near(a.b, b.b) || !near(a.a, b.a);
        }
    return differing;
}

class RendererTest : public DrawingTest {
protected:
    static Sprite* spriteOf(Image image) { return Sprite::createWithTexture(Texture::create(std::move(image))); }
    static ClippingNode* clipToDisc(Node* parent, Vec2 center, int side) {
        auto* stencil = spriteOf(disc(side));
        stencil->setPosition(center);
        return parent->add(ClippingNode::create(stencil, 0.1f));
    }
};

TEST_F(RendererTest, DrawsInOrderAndBlends) {
    auto* parent = scene->add(LayerColor::create(kRed, {100, 100}));
    parent->add(LayerColor::create(kBlue, {200, 100}), {}, -1);
    parent->add(LayerColor::create(kWhite, {20, 20}));
    parent->add(LayerColor::create(kGreen, {10, 10}));
    parent->add(spriteOf(Image(10, 10, {0, 255, 0, 102})), {50, 50})->setOpacity(128);
    shoot();
    EXPECT_EQ(at(5, 5), kGreen);
    EXPECT_EQ(at(15, 15), kWhite);
    EXPECT_EQ(at(99, 99), kRed);
    EXPECT_EQ(at(100, 99), kBlue);
    EXPECT_NEAR(at(50, 50).r, 204, 1);
    EXPECT_NEAR(at(50, 50).g, 51, 1);
}

TEST_F(RendererTest, OnlyWhatIsWhollyOpaqueHidesTheScreenBehindIt) {
    scene->add(LayerColor::create(kRed));
    const Image pierced = paint(kSide, kSide, [](int x, int y) { return x == 70 && y == 0 ? kTransparent : kBlue; });
    auto* cover = scene->add(spriteOf(pierced), {200, 200});
    // A picture whose pixels change is known anew from the frame after.
    const auto shootTwice = [&] { shoot(), shoot(); };
    shootTwice();
    EXPECT_EQ(at(70, kSide - 1), kRed);

    cover->getTexture()->update(Image(kSide, kSide, kBlue));
    cover->setPositionX(201);
    shootTwice();
    EXPECT_EQ(at(0, 10), kRed);

    clipToDisc(scene, {200, 200}, kSide)->add(LayerColor::create(kGreen));
    shoot();
    EXPECT_EQ(at(10, 10), kBlue);
}

TEST_F(RendererTest, APartlyClearPictureShowsWhatLiesBehindItWhereItIsClear) {
    scene->add(spriteOf(Image(kSide, kSide, kBlue)), {200, 200});
    // From the top: clear, half green, and red.
    const Image landscape = paint(256, 256, [](int, int y) {
        if (y < 64) return kTransparent;
        return y < 128 ? Color{0, 255, 0, 128} : kRed;
    });
    auto* picture = scene->add(spriteOf(landscape), {200, 200});
    // Green over blue, or red, or a mix of the two where filtering meets them: always as bright.
    const auto expectNoSeam = [&] {
        for (int y = 0; y < kSide; ++y) {
            const Color pixel = at(200, y);
            EXPECT_NEAR(pixel.r + pixel.g + pixel.b, 255, 3) << "at the height " << y;
        }
    };
    shoot(), shoot();
    EXPECT_EQ(at(200, 320), kBlue);
    EXPECT_NEAR(at(200, 230).g, 128, 1);
    EXPECT_NEAR(at(200, 230).b, 127, 1);
    EXPECT_EQ(at(200, 100), kRed);
    expectNoSeam();

    picture->setScale(1.5f);
    shoot();
    EXPECT_EQ(at(200, 380), kBlue);
    EXPECT_EQ(at(200, 30), kRed);
    expectNoSeam();
}

TEST_F(RendererTest, WhatTheOpaqueMiddleOfACardWithSoftEdgesCoversIsLeftOutUnseen) {
    // Soft at its left and right edges in every row, so that no row is opaque across.
    const Image card = paint(256, 200, [](int x, int) {
        const int edge = std::min(x, 255 - x);
        return edge < 3 ? Color{0, 0, 255, static_cast<std::uint8_t>(64 * (edge + 1))} : Color{0, 0, 255, 255};
    });
    const Image striped = paint(kSide, kSide, [](int x, int y) { return (x / 7 + y / 5) % 2 ? kRed : kGreen; });
    scene->add(spriteOf(striped), {200, 200});
    // A picture that shades from texel to texel, enlarged, reaching out past the card's left edge: what the middle
    // covers in part is filtered as it would be without it, to the step.
    const Image shaded = paint(160, 80, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 37 % 251), static_cast<std::uint8_t>(y * 53 % 241),
                     static_cast<std::uint8_t>((x * y) % 239), 255};
    });
    scene->add(spriteOf(shaded), {60.3f, 180.2f})->setScale(1.37f);
    // Turned pictures behind it: one well within its middle, and one reaching out past its top.
    for (const Vec2 position : {Vec2{200, 180}, Vec2{150, 270}}) {
        auto* turned = scene->add(spriteOf(Image(60, 40, kGreen)), position);
        turned->setRotation(20);
    }
    Node* picture = nullptr;
    for (const float scale : {1.0f, 1.37f}) {
        if (picture) picture->removeFromParent();
        picture = scene->add(spriteOf(card), {200.3f, 180.6f});
        picture->setScale(scale);
        // The first frame, which uploads the card, leaves out what the frames after it do.
        shoot();
        const Image whole = shot;
        shoot();
        EXPECT_EQ(differingPixels(whole, shot, 0), 0) << "at the scale " << scale;
        EXPECT_EQ(at(200, 180), kBlue);
        if (scale == 1) {
            EXPECT_EQ(at(150, 286), kGreen);
        }
    }
    // The soft edge still shows what lies behind it.
    const Color edge = at(static_cast<int>(200.3f - 128 * 1.37f) + 1, 180);
    EXPECT_GT(edge.r + edge.g, 0);
    EXPECT_GT(edge.b, 0);
}

TEST_F(RendererTest, AnOpaquePictureThatCannotComeBackHidesNothing) {
    scene->add(spriteOf(Image(kSide, kSide, kRed)), {200, 200});
    write("cover.png", Image(kSide, kSide / 2, kBlue).encodePng());
    scene->add(Sprite::create("cover.png"), {200, 100});
    shoot(), shoot();
    EXPECT_EQ(at(200, 100), kBlue);
    // Its pixels leave the GPU, and its file goes before they are needed again.
    GlContext::close();
    ASSERT_TRUE(Files::remove(folder.path() + "cover.png"));
    shoot(), shoot();
    EXPECT_EQ(at(200, 100), kRed);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(RendererTest, PicturesThatShareATextureKeepTheirTurnsWhereTheyOverlap) {
    auto* red = Texture::create(Image(50, 50, kRed));
    const auto addRed = [&](Vec2 at) { scene->add(Sprite::createWithTexture(red), at); };
    addRed({30, 30});
    scene->add(spriteOf(Image(50, 50, kBlue)), {60, 30});
    addRed({200, 200});
    addRed({90, 30});
    shoot();
    EXPECT_EQ(at(45, 30), kBlue);
    EXPECT_EQ(at(75, 30), kRed);
    EXPECT_EQ(at(200, 200), kRed);
}

TEST_F(RendererTest, FramesAreUprightFlipAndKeepTheirEdges) {
    const Image sheet = paint(100, 100, [](int x, int y) {
        if (x < 2 || y < 2 || x >= 82 || y >= 82) return kTransparent;
        return x < 42 && y < 42 ? kRed : kWhite;
    });
    ASSERT_TRUE(addSheet("sheet", sheet, frame("flag", {{2, 2}, {80, 80}}, 0.2f)));
    auto* sprite = scene->add(Sprite::createWithFrame("flag"), {200, 200});
    shoot();
    shoot();
    EXPECT_EQ(at(0, kSide - 1), kRed);
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    shoot();
    EXPECT_EQ(at(kSide - 1, 0), kRed);
    EXPECT_EQ(at(0, kSide - 1), kWhite);
}

TEST_F(RendererTest, ClippingNestsInvertsAndLeavesNothingBehind) {
    auto* outer = clipToDisc(scene, {100, 100}, 200);
    outer->add(LayerColor::create(kRed));
    auto* hole = clipToDisc(outer, {100, 100}, 40);
    hole->setInverted(true);
    hole->add(LayerColor::create(kGreen));
    clipToDisc(hole, {200, 100}, 220)->add(LayerColor::create(kBlue));
    // The corner of this one's box overlaps the first disc.
    clipToDisc(scene, {250, 250}, 200)->add(LayerColor::create(kWhite));
    shoot();
    const std::pair<Vec2, Color> expected[] = {{{5, 5}, kBlack},    {{30, 100}, kGreen},  {{105, 100}, kRed},
                                               {{160, 160}, kBlue}, {{220, 100}, kBlack}, {{250, 250}, kWhite}};
    for (const auto& [point, color] : expected) EXPECT_EQ(at(point.x, point.y), color) << point.x << ", " << point.y;
}

TEST_F(RendererTest, NineSliceKeepsItsBorderAndProgressUncoversFromTheLeft) {
    const Image framed = paint(30, 30, [](int x, int y) {
        return std::min({x, y, 29 - x, 29 - y}) < 6 ? kRed : kBlue;
    });
    ASSERT_TRUE(addSheet("sheet", framed, frame("box", {{}, {30, 30}})));
    scene->add(NineSlice::createWithFrame("box", Size{300, 100}), {150, 50});
    auto* bar = scene->add(ProgressBar::createWithFrame("box"), {15, 200});
    bar->runAction(Act::progressFromTo(1, 0, 100));
    director->advance(0.5f);
    shoot();
    EXPECT_EQ(at(295, 50), kRed);
    EXPECT_EQ(at(292, 50), kBlue);
    EXPECT_EQ(at(14, 200), kBlue);
    EXPECT_EQ(at(15, 200), kBlack);
}

TEST_F(RendererTest, ParticlesFollowOnlyAGroupedEmitterAndEnd) {
    write("dot.png", Image(4, 4, kRed).encodePng());
    writeList("puff.plist", "<key>picture</key><string>dot.png</string>" + number("count", 10) + number("life", 1) +
                                number("duration", 0.5f) + number("startSize", 10));
    const Weak<ParticleSystem> puff = scene->add(ParticleSystem::create("puff.plist"), {50, 50});
    puff->setAutoRemoveOnFinish(true);
    director->advance(0.55f);
    EXPECT_NEAR(puff->getParticleCount(), 5, 1);
    puff->setPositionX(150);
    shoot();
    EXPECT_EQ(at(50, 50), kRed);
    puff->setPositionType(ParticleSystem::PositionType::Grouped);
    shoot();
    EXPECT_EQ(at(150, 50), kRed);
    director->advance(1.1f);
    EXPECT_EQ(puff.get(), nullptr);
}

TEST_F(RendererTest, APictureDrawnSmallShowsTheAverageOfWhatItShrinks) {
    // Plain filtering reads the middle of a texel here, of which every one is black.
    const Image checks = paint(256, 256, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; });
    const Vec2 onTexels{1 / 32.0f, 1 / 32.0f};
    constexpr float kSixteenth = 1 / 16.0f;
    scene->add(spriteOf(checks), Vec2{100, 100} + onTexels)->setScale(kSixteenth);
    shoot();
    EXPECT_NEAR(at(100, 100).r, 128, 2);

    // Once on the GPU, a picture gets its mipmaps in the background, from the pixels there: it is not decoded again.
    int reads = 0;
    const auto source = [&] { return ++reads, checks; };
    auto* later = scene->add(Sprite::createWithTexture(Texture::create(checks.getSize(), source)), {250, 250});
    shoot();
    later->setScale(kSixteenth);
    later->setPosition(Vec2{300, 300} + onTexels);
    shoot();
    ASSERT_TRUE(MainThread::waitForPendingWork(30));
    shoot();
    EXPECT_NEAR(at(300, 300).r, 128, 2);
    EXPECT_EQ(reads, 1);
    // The mipmaps join the picture that is there, which still shows every texel at full size.
    later->setScale(1);
    later->setPosition({250, 250});
    shoot();
    EXPECT_TRUE(at(250, 250) == kWhite || at(250, 250) == kBlack);
    EXPECT_NE(at(250, 250), at(251, 250));
}

// However soon a picture's mipmaps come, the frame that asked for them draws it plainly throughout, so that what a
// frame shows does not hang on how busy the workers are.
TEST_F(RendererTest, MipmapsServeFromTheFrameAfterTheOneThatAskedForThem) {
    ASSERT_TRUE(GlContext::ensure());
    const Strong<Texture> texture(
        Texture::create(paint(256, 256, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; })));
    auto& storage = texture->getStorage();
    const auto minifiedBy = [&] {
        EXPECT_TRUE(storage.bind(TextureFilter::Mipmap));
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        return filter;
    };
    ASSERT_TRUE(storage.bind(TextureFilter::Linear));
    EXPECT_EQ(minifiedBy(), GL_LINEAR);
    ASSERT_TRUE(MainThread::waitForPendingWork(30));
    EXPECT_EQ(minifiedBy(), GL_LINEAR) << "in the frame that asked, although they are there";
    Texture::Storage::trim();
    EXPECT_EQ(minifiedBy(), GL_LINEAR_MIPMAP_NEAREST);
}

// A reduced copy counts in the picture's own pixels, but is filtered by the texels that it holds: two of them to a
// pixel are drawn plainly and sharp, as a whole picture would be, and only many more are averaged.
TEST_F(RendererTest, AReducedCopyIsMipmappedByTheTexelsThatItHolds) {
    const Image checks = paint(256, 256, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; });
    const auto copyOf = [&] {
        return Sprite::createWithTexture(Texture::create(
            {512, 512}, [checks] { return checks; }, {}, 0.5f));
    };
    // Plain filtering reads the middle of a texel here.
    scene->add(copyOf(), Vec2{100, 100} + Vec2{0.25f, 0.25f})->setScale(1 / 4.0f);
    scene->add(copyOf(), Vec2{300, 300} + Vec2{1 / 64.0f, 1 / 64.0f})->setScale(1 / 32.0f);
    shoot();
    ASSERT_TRUE(MainThread::waitForPendingWork(30));
    shoot();
    EXPECT_TRUE(at(100, 100) == kWhite || at(100, 100) == kBlack) << "sharp at two texels to a pixel";
    EXPECT_NEAR(at(300, 300).r, 128, 2) << "averaged at sixteen";
}

// Its mipmaps are made of what it showed, not of the file's new pixels.
TEST_F(RendererTest, APictureWhoseFileChangedIsOnePictureAtEverySize) {
    write("checks.png", paint(256, 256, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; }).encodePng());
    auto* picture = scene->add(Sprite::create("checks.png"), {250, 250});
    shoot();
    write("checks.png", Image(256, 256, kRed).encodePng());
    picture->setScale(1 / 16.0f);
    shoot();
    ASSERT_TRUE(MainThread::waitForPendingWork(30));
    shoot();
    EXPECT_NEAR(at(250, 250).r, 128, 2);
    EXPECT_EQ(at(250, 250).g, at(250, 250).r);
    picture->setScale(1);
    shoot();
    EXPECT_NE(at(250, 250), at(251, 250));
}

TEST_F(RendererTest, TheInkOfABoxReachesATexelBeyondWhatShows) {
    ASSERT_TRUE(GlContext::ensure());
    // Red from 10 to 20 across and from 4 to 8 down, and a faint dot at 40, 20.
    const Image picture = paint(64, 32, [](int x, int y) {
        if (x == 40 && y == 20) return Color{0, 0, 0, 1};
        return x >= 10 && x < 20 && y >= 4 && y < 8 ? kRed : kTransparent;
    });
    const Strong<Texture> texture(Texture::create(picture));
    auto& storage = texture->getStorage();
    const Rect whole = texture->getBox();
    EXPECT_EQ(storage.inkBoxOf(whole), whole) << "in doubt before the pixels are known";
    ASSERT_TRUE(storage.bind(TextureFilter::Linear));

    const std::pair<Rect, Rect> expected[] = {
        {whole, {{9, 3}, {33, 19}}},
        {{{0, 0}, {30, 16}}, {{9, 3}, {12, 6}}},
        // Beside the ink, a sample still reads the texel next to it; a texel further on, none does.
        {{{20, 0}, {10, 16}}, {{20, 3}, {1, 6}}},
        {{{21, 0}, {10, 16}}, {}},
        {{{12, 9}, {4, 4}}, {}},
        {{{12, 8}, {4, 4}}, {{12, 8}, {4, 1}}},
        {{{30, 10}, {20, 20}}, {{39, 19}, {3, 3}}},
    };
    const auto isEmpty = [](const Rect& box) { return !(box.size.width > 0 && box.size.height > 0); };
    for (const auto& [box, ink] : expected) {
        const Rect found = storage.inkBoxOf(box);
        if (isEmpty(ink))
            EXPECT_TRUE(isEmpty(found)) << box.minX() << ", " << box.minY();
        else
            EXPECT_EQ(found, ink) << box.minX() << ", " << box.minY();
    }
}

// What the renderer learns of a picture's rows as it uploads it, it needs in the frame that first draws it: a picture
// goes up as soon as that costs no wait, or when the frame waits for it.
TEST_F(RendererTest, APictureGoesUpForItsFirstFrameUnlessItWouldBeWaitedFor) {
    ASSERT_TRUE(GlContext::ensure());
    const auto inked = [](int side) {
        return paint(side, side, [side](int x, int y) { return x < side / 2 && y < side / 2 ? kRed : kTransparent; });
    };
    const Strong<Texture> small(Texture::create(inked(64)));
    small->getStorage().load(false, false);
    EXPECT_NE(small->getStorage().inkBoxOf(small->getBox()), small->getBox());

    const auto slowly = [inked] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return inked(300);
    };
    const Strong<Texture> large(Texture::create({300, 300}, slowly));
    auto& storage = large->getStorage();
    storage.prepare();
    storage.load(false, false);
    EXPECT_EQ(storage.inkBoxOf(large->getBox()), large->getBox()) << "in doubt while it is decoded";
    storage.load(false, true);
    EXPECT_EQ(storage.inkBoxOf(large->getBox()), (Rect{{0, 0}, {151, 151}}));
}

TEST_F(RendererTest, APieceCutDownToItsInkLooksAsItDidWhole) {
    // A soft leaf in the middle of its frame, and just beside the frame the ink of the next one, which filtering
    // reads at the frame's edge. The sheet is large enough to be decoded beside the frame, whose small pieces do not
    // wait for it: the first frame draws them whole.
    const Image sheet = paint(256, 256, [](int x, int y) {
        if (x >= 50) return x < 53 && y < 10 ? kRed : kTransparent;
        const float inside = 12 - Vec2{x + 0.5f, y + 0.5f}.distance({25, 14});
        return Color{0, 200, 0, static_cast<std::uint8_t>(255 * std::clamp(inside, 0.0f, 1.0f))};
    });
    ASSERT_TRUE(addSheet("sheet", sheet, frame("leaf", {{0, 0}, {50, 40}})));
    scene->add(LayerColor::create(kBlue));
    struct Pose {
        Vec2 position;
        float scale;
        float rotation;
        bool isFlipped;
    };
    const Pose poses[] = {{{80.3f, 80.6f}, 1, 0, false},
                          {{260, 100}, 2.3f, 17, false},
                          {{120, 290}, 1.6f, -40, true},
                          {{300, 300}, 0.7f, 90, true}};
    for (const auto& [position, scale, rotation, isFlipped] : poses) {
        auto* leaf = scene->add(Sprite::createWithFrame("leaf"), position);
        leaf->setScale(scale);
        leaf->setRotation(rotation);
        leaf->setFlippedX(isFlipped);
        leaf->setFlippedY(isFlipped);
    }
    shoot();
    const Image whole = shot;
    shoot();
    EXPECT_EQ(differingPixels(whole, shot, 1), 0);
    EXPECT_EQ(at(80, 80).g, 200);
    EXPECT_EQ(at(80, 100), kBlue);
}

// A frame of the window does not wait for a picture that another thread is still making, such as the blur beneath a
// dialog, but draws what lies behind it; a picture of the screen waits for it.
TEST_F(RendererTest, AFrameLeavesOutAPictureStillBeingMadeThatAPictureOfTheScreenWaitsFor) {
    scene->add(LayerColor::create(kRed));
    std::promise<Image> making;
    const Strong<Texture> coming(Texture::create({kSide, kSide}, making.get_future().share()));
    scene->add(Sprite::createWithTexture(coming), {200, 200});
    std::atomic<bool> isFrameDrawn = false;
    // Were the frame to wait, the picture would come in the end all the same, and too late.
    std::thread maker([&] {
        for (int wait = 0; wait < 100 && !isFrameDrawn; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        making.set_value(Image(kSide, kSide, kBlue));
    });
    ASSERT_TRUE(Capture::drawFrame([this](Renderer& renderer) { scene->visit(renderer, {}); }));
    EXPECT_FALSE(coming->hasCome());
    isFrameDrawn = true;
    shoot();
    maker.join();
    EXPECT_EQ(at(200, 200), kBlue);
}

TEST_F(RendererTest, BlursASceneThatIsNotRunning) {
    auto* other = Scene::create();
    other->add(LayerColor::create(kWhite, {1920, 540}));
    const Image blurred = Capture::blurredNode(*other, {13, 5});
    ASSERT_EQ(blurred.getSize(), Size(480, 270));
    EXPECT_EQ(blurred.getPixel(240, 125), kBlack);
    EXPECT_GT(blurred.getPixel(240, 133).r, 10);
    EXPECT_LT(blurred.getPixel(240, 136).r, 245);
    EXPECT_EQ(blurred.getPixel(240, 145), kWhite);
}

}  // namespace

// The mipmaps of a picture that has been on the GPU for a while come from its pixels read back, which must keep their
// rows in order.
TEST_F(RendererTest, APictureDrawnSmallAfterItWasUploadedKeepsItsTopAtTheTop) {
    const Image halves = paint(256, 256, [](int, int y) { return y < 128 ? kRed : kBlue; });
    auto* later = scene->add(spriteOf(halves), {200, 200});
    shoot();
    const Color bigHigh = at(200, 260), bigLow = at(200, 140);
    // Long enough for the pixels that it went up with to be let go.
    for (int frame = 0; frame < 100; ++frame) Texture::Storage::trim();
    later->setScale(1 / 16.0f);
    later->setPosition({300, 300});
    shoot();
    ASSERT_TRUE(MainThread::waitForPendingWork(30));
    shoot();
    EXPECT_EQ(at(300, 304), bigHigh);
    EXPECT_EQ(at(300, 296), bigLow);
}

// A picture decoded ahead goes up without mipmaps; first drawn small, it gets them from the pixels that it was
// decoded into, without a second decoding, and as it shows at full size.
TEST_F(RendererTest, APictureDecodedAheadAndFirstDrawnSmallIsAveragedAsItShowsWhole) {
    const Image halves = paint(256, 256, [](int, int y) { return y < 128 ? kRed : kBlue; });
    auto* whole = scene->add(spriteOf(halves), {200, 200});
    shoot();
    const Color bigHigh = at(200, 260), bigLow = at(200, 140);
    whole->removeFromParent();

    int reads = 0;
    const auto source = [&] { return ++reads, halves; };
    const Strong<Texture> texture(Texture::create(halves.getSize(), source));
    texture->decodeAhead();
    scene->add(Sprite::createWithTexture(texture), {300, 300})->setScale(1 / 16.0f);
    shoot();
    ASSERT_TRUE(MainThread::waitForPendingWork(30));
    shoot();
    EXPECT_EQ(at(300, 304), bigHigh);
    EXPECT_EQ(at(300, 296), bigLow);
    EXPECT_EQ(reads, 1);
}
