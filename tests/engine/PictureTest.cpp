/*
 * Checks pictures from their bytes to the screen: decoding, measuring, resizing and blurring, then
 * textures, their cache, sprite sheets and frame animations. Tests of the first kind compare
 * pixels of an Image directly. The later ones put sprites into a scene, draw it with shoot() and
 * read single pixels back with at(). Files are written during the test, and several carry a name
 * that doesn't fit their content, because the bytes have to decide.
 */
#include <fstream>
#include <thread>

#include "engine/DrawingTest.h"
#include "engine/nodes/Sprite.h"

using PictureTest = DrawingTest;

TEST_F(PictureTest, PngKeepsItsPixelsWhateverTheFileIsCalledOrTheEffortOfWritingIt) {
    const Color glass{10, 20, 30, 40};
    for (const auto effort : {Image::Effort::Small, Image::Effort::Quick}) {
        SCOPED_TRACE(static_cast<int>(effort));
        write("photo.jpg", paint(3, 2, [&](int x, int y) {
                               return x == 2 && y == 0 ? glass : kRed;
                           }).encodePng(Image::Channels::Rgba, effort));
        const Image image = Image::load("photo.jpg");
        ASSERT_EQ(image.getSize(), Size(3, 2));
        EXPECT_EQ(image.getPixel(2, 0), glass);
        EXPECT_EQ(image.getPixel(1, 1), kRed);
        // Without alpha, each row is widened from three bytes a pixel.
        const Image opaque = Image::decode(image.encodePng(Image::Channels::Rgb, effort));
        // Leaving out the alpha keeps the colour as it was: 10, 20, 30 isn't darkened by the
        // former alpha of 40.
        EXPECT_EQ(opaque.getPixel(2, 0), (Color{10, 20, 30}));
        EXPECT_EQ(opaque.getPixel(1, 1), kRed);
        EXPECT_FALSE(Image().savePng(folder.path() + "empty.png", Image::Channels::Rgba, effort));
    }
}

TEST_F(PictureTest, JpegIsMeasuredFromItsHeader) {
    using namespace std::string_literals;
    // The bytes stop before any pixel data, so the size can come only from the header. The suffix
    // s is needed because a plain literal would end at its first zero byte.
    write("head.png", "\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC2\x00\x11\x08\x01\x00\x02\x01"s);
    EXPECT_EQ(Sprite::create("head.png")->getContentSize(), Size(513, 256));
}

// A picture takes four bytes a pixel, and more while it is decoded: a few bytes of header can ask for gigabytes.
TEST_F(PictureTest, APictureTooLargeToDecodeIsNotEvenMeasured) {
    using namespace std::string_literals;
    write("wide.png", "\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC2\x00\x11\x08\x10\x00\x10\x00"s);
    write("huge.png", "\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC2\x00\x11\x08\x0F\xA0\x13\x88"s);
    // A picture of 4096 * 4096 = 16,777,216 pixels is still accepted. The other header claims
    // more, and both measuring and decoding have to refuse it.
    EXPECT_EQ(Image::measure(Files::fullPath("wide.png")), Size(4096, 4096));
    EXPECT_EQ(Image::measure(Files::fullPath("huge.png")), std::nullopt);
    EXPECT_TRUE(Image::decode(Files::read("huge.png")).isEmpty());
}

// The library makes room for all the pixels that a header claims before it reads one: 54 bytes of BMP took 600 MB.
TEST_F(PictureTest, OnlyFormatsWhoseHeaderTellsTheirSizeAreDecoded) {
    using namespace std::string_literals;
    // Puts the lowest byte first: 640 is 0x0280 and becomes 80 02. The shift binds more tightly
    // than the mask, so each round moves one byte down and then cuts it out.
    const auto littleEndian = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int index = 0; index < bytes; ++index) text += static_cast<char>(value >> 8 * index & 0xFF);
        return text;
    };
    // Linux reports the highest resident memory of the process in this line, in kilobytes. stol
    // skips the blanks before the number and stops at the unit. The result is -1 where there is no
    // such line.
    const auto peakKilobytes = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
        }
        return -1L;
    };
    // A complete header of 14 + 40 = 54 bytes with no pixels behind it. It claims 12,000 by 12,000
    // at 32 bits, which is 576,000,000 bytes of pixels.
    const std::string bmp = "BM"s + littleEndian(54, 4) + littleEndian(0, 4) + littleEndian(54, 4) +
                            littleEndian(40, 4) + littleEndian(12'000, 4) + littleEndian(12'000, 4) +
                            littleEndian(1, 2) + littleEndian(32, 2) + std::string(24, '\0');
    // Writing 5 resets the recorded peak to the present use; otherwise an earlier, higher peak
    // would hide the growth. The stream is a temporary, so it's closed, and the write done, before
    // the next line reads the peak.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = peakKilobytes();
    EXPECT_TRUE(Image::decode(bmp).isEmpty());
    // The limit is 65,536 kilobytes, or 64 MB, far below what the claimed pixels would take.
    EXPECT_LT(peakKilobytes() - before, 64 << 10);
    write("photo.png", bmp);
    EXPECT_EQ(Image::measure(Files::fullPath("photo.png")), std::nullopt);

    // WebP in its three kinds of first chunk: lossy, lossless and extended.
    const auto webp = [&](const std::string& chunk) {
        // The RIFF length counts what follows it: the four letters of "WEBP" and the chunk.
        return "RIFF"s + littleEndian(static_cast<std::uint32_t>(chunk.size() + 4), 4) + "WEBP" + chunk;
    };
    // The lossless and extended kinds store each side less one, the lossless one in 14 bits a
    // side: 99 | 199 << 14 stands for 100 by 200. Sides of 4,095 + 1 are still measured, while
    // 10,000 by 10,000 and 16,384 by 16,384 are too large.
    const std::pair<std::string, std::optional<Size>> cases[] = {
        {webp("VP8 \x30\0\0\0\x10\x02\x00\x9d\x01\x2a"s + littleEndian(640, 2) + littleEndian(480, 2)), Size(640, 480)},
        {webp("VP8L\x0d\0\0\0\x2f"s + littleEndian(99 | 199 << 14, 4)), Size(100, 200)},
        {webp("VP8L\x0d\0\0\0\x2f"s + littleEndian(16'383 | 16'383 << 14, 4)), std::nullopt},
        {webp("VP8X\x0a\0\0\0\0\0\0\0"s + littleEndian(4'095, 3) + littleEndian(4'095, 3)), Size(4096, 4096)},
        {webp("VP8X\x0a\0\0\0\0\0\0\0"s + littleEndian(9'999, 3) + littleEndian(9'999, 3)), std::nullopt},
        {webp("JUNK\x0a\0\0\0"), std::nullopt},
    };
    for (const auto& [bytes, size] : cases) {
        write("photo.png", bytes);
        EXPECT_EQ(Image::measure(Files::fullPath("photo.png")), size) << bytes;
        // Decoding is tried only where measuring refused, since the others are bare headers with
        // no picture to decode.
        if (!size) {
            EXPECT_TRUE(Image::decode(bytes).isEmpty()) << bytes;
        }
    }
    // A whole lossless picture of one pixel.
    const auto pixel = webp("VP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0"s);
    // Shows that the refusals above aren't a refusal of the format as a whole.
    EXPECT_EQ(Image::decode(pixel).getSize(), Size(1, 1));
}

// The codecs keep a thread's last error until the thread ends, and free it only for threads of their own: the leak
// check at the end of the run finds what a worker that met a broken picture left behind.
TEST_F(PictureTest, ABrokenPictureDecodedOnAWorkerLeavesNothingBehind) {
    using namespace std::string_literals;
    const std::string cut = "\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC2\x00\x11\x08\x01\x00\x02\x01"s;
    // The join ends the thread within this statement, so what it left behind is already lost when
    // the test ends.
    std::thread([&] { EXPECT_TRUE(Image::decode(cut).isEmpty()); }).join();
}

TEST_F(PictureTest, ResizingAveragesAndKeepsHiddenColourOut) {
    // Each new column covers eight old ones, four red and four transparent green. Weighted by
    // alpha, the green counts for nothing: the colour stays pure red and the alpha is 4 * 255 / 8,
    // about 128. A plain average would give a muddy mix.
    const Image stripes = paint(64, 8, [](int x, int) { return x % 2 ? kRed : Color{0, 255, 0, 0}; });
    const Color mixed = stripes.resized(8, 2).getPixel(4, 1);
    EXPECT_EQ(mixed.r, 255);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.a, 128, 2);
    EXPECT_EQ(Image(1, 1, kBlue).resized(5, 3).getPixel(4, 2), kBlue);
    // The rectangle is cut to the picture: columns 61 to 63 and rows 0 to 2 are what is left of 10
    // by 5.
    EXPECT_EQ(stripes.cropped(61, -2, 10, 5).getSize(), Size(3, 3));
}

TEST_F(PictureTest, ABlurSpreadsEvenlyAndRepeatsTheEdges) {
    const Image dot = paint(21, 21, [](int x, int y) { return x == 10 && y == 10 ? kWhite : kBlack; });
    const Image soft = dot.blurred(21, 21, 4, 5);
    const int middle = soft.getPixel(10, 10).r;
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
    // Each offset is compared with its mirror through the middle and with its axes swapped: for
    // {1, 2}, the pixel (11, 12) with (9, 8) and with (12, 11). The tolerance of 1 leaves room for
    // rounding.
    for (const auto& [dx, dy] : {std::pair{2, 0}, {0, 3}, {1, 2}}) {
        const int shade = soft.getPixel(10 + dx, 10 + dy).r;
        EXPECT_NEAR(shade, soft.getPixel(10 - dx, 10 - dy).r, 1) << dx << ", " << dy;
        EXPECT_NEAR(shade, soft.getPixel(10 + dy, 10 + dx).r, 1) << dx << ", " << dy;
    }
    EXPECT_GT(soft.getPixel(13, 10).r, 0);
    // The blur has an end: six pixels from the dot nothing of it is left, though at three there
    // still is.
    EXPECT_EQ(soft.getPixel(16, 10), kBlack);

    // The taps beyond an edge read the edge, and a hidden colour does not bleed in.
    const Image halves = paint(40, 8, [](int x, int) { return x < 20 ? kRed : Color{0, 255, 0, 0}; });
    const Image small = halves.blurred(10, 2, 6, 7);
    ASSERT_EQ(small.getSize(), Size(10, 2));
    // Full red with full alpha at the corner: taps that found nothing beyond the edge would have
    // thinned it.
    EXPECT_EQ(small.getPixel(0, 0), kRed);
    EXPECT_EQ(small.getPixel(9, 1).a, 0);
    // Four old columns make one new, so the border at 20 falls at 5, and this is the first hidden
    // column. The blur brings some red into it, hence the partial alpha, but none of the hidden
    // green.
    EXPECT_EQ(small.getPixel(5, 0).g, 0);
    EXPECT_GT(small.getPixel(5, 0).a, 0);
    EXPECT_LT(small.getPixel(5, 0).a, 255);
}

TEST_F(PictureTest, AReducedCopyDrawsWhereThePictureWould) {
    write("flag.png", paint(90, 60, [](int x, int) { return x < 45 ? kRed : kBlue; }).encodePng());
    Texture* reduced = TextureCache::loadReduced("flag.png", 3);
    ASSERT_TRUE(reduced);
    // The texture keeps the size of the whole picture though it holds fewer pixels, so a sprite
    // needs no scaling of its own.
    EXPECT_EQ(reduced->getSize(), Size(90, 60));
    // The reduced copy and the full picture are kept apart in the cache, while the same request
    // gives the same texture again.
    EXPECT_NE(reduced, TextureCache::load("flag.png"));
    EXPECT_EQ(reduced, TextureCache::loadReduced("flag.png", 3));
    scene->add(Sprite::createWithTexture(reduced), {100, 100});
    shoot();
    // A sprite of 90 by 60 round (100, 100) covers x from 55 to 145 and y from 70 to 130. The
    // first two points lie near opposite corners, and the third just outside.
    EXPECT_EQ(at(60, 125), kRed);
    EXPECT_EQ(at(140, 75), kBlue);
    EXPECT_EQ(at(100, 135), kBlack);
}

// The package holds such copies of the backgrounds, which would otherwise each take a whole decoding to show small.
TEST_F(PictureTest, AReducedCopyBesideThePictureIsDrawnInsteadWhenItHasTheSize) {
    const struct {
        Size copy;
        Color drawn;
    } cases[] = {{{30, 20}, kGreen}, {{31, 20}, kRed}};
    // A third of 90 by 60 is exactly 30 by 20, so that copy is drawn in green. One of 31 by 20
    // doesn't fit and is passed over for the red picture.
    for (const auto& [copy, drawn] : cases) {
        // Both rounds use the same names, so the second has to start without the textures of the
        // first.
        TextureCache::clear();
        write("flag.png", Image(90, 60, kRed).encodePng());
        write("flag.1of3.png", Image(static_cast<int>(copy.width), static_cast<int>(copy.height), kGreen).encodePng());
        Texture* reduced = TextureCache::loadReduced("flag.png", 3);
        ASSERT_TRUE(reduced);
        EXPECT_EQ(reduced->getSize(), Size(90, 60));
        auto* sprite = scene->add(Sprite::createWithTexture(reduced), {100, 100});
        shoot();
        EXPECT_EQ(at(100, 100), drawn) << copy.width;
        EXPECT_EQ(at(100, 135), kBlack) << copy.width;
        // Left in the scene, it would still be drawn in the next round.
        sprite->removeFromParent();
    }
}

TEST_F(PictureTest, DamagedPicturesAreLoggedOnceAndDrawNothing) {
    const std::string png = disc(60).encodePng();
    // The cases are an empty file, plain text, a PNG cut in its header, one cut halfway, and one
    // whose width and height, the eight bytes from offset 16, are overwritten with huge values.
    const std::string files[] = {"", "not a picture", png.substr(0, 18), png.substr(0, png.size() / 2),
                                 std::string(png).replace(16, 8, 8, '\x7F')};
    for (const std::string& bytes : files) {
        log.errors.clear();
        // The lengths differ, so each case gets a file name of its own and can't meet a cached
        // result of another.
        const std::string name = fmt::format("{}.png", bytes.size());
        write(name, bytes);
        scene->add(Sprite::create(name), {50, 50});
        // Two sprites and two drawings may give only one error. The sprites of earlier rounds stay
        // in the scene, so they must keep quiet as well.
        scene->add(Sprite::create(name), {50, 50});
        shoot();
        shoot();
        EXPECT_EQ(at(50, 50), kBlack) << name;
        EXPECT_EQ(log.errors.size(), 1u) << name;
    }
}

TEST_F(PictureTest, MissingPicturesKeepTheirNames) {
    EXPECT_EQ(scene->add(Sprite::create("none.png"))->describe(), "none.png");
    EXPECT_EQ(scene->add(Sprite::createWithFrame("nothing.png"))->describe(), "nothing.png");
    shoot();
    EXPECT_EQ(log.missingAssets.size(), 2u);
}

TEST_F(PictureTest, PixelsAreReadOnlyWhenFirstSeen) {
    int reads = 0;
    const auto source = [&] { return Image(10, 10, ++reads ? kRed : kBlack); };
    // The texture is given its size and a way to get its pixels. The sprite stands 50 to the left
    // of the screen and is 10 wide, so nothing asks for them yet.
    auto* sprite = scene->add(Sprite::createWithTexture(Texture::create({10, 10}, source)), {-50, 50});
    director->step();
    shoot();
    EXPECT_EQ(reads, 0);

    sprite->setPositionX(50);
    shoot();
    shoot();
    EXPECT_EQ(reads, 1);
    sprite->getTexture()->update(Image(10, 10, kBlue));
    shoot();
    EXPECT_EQ(at(50, 50), kBlue);
}

TEST_F(PictureTest, CacheSharesFollowsChangesAndEvicts) {
    write("a.png", Image(4, 4, kRed).encodePng());
    // A weak reference doesn't keep the texture alive, so its end can be observed further down.
    const Weak<Texture> first = TextureCache::load("a.png");
    Texture* later = nullptr;
    // The full path must lead to the same texture as the bare name. The callback waits for the
    // next step even though the texture is already loaded, so callers can rely on its never
    // running inside the call.
    TextureCache::loadAsync(folder.path() + "a.png", [&](Texture* texture) { later = texture; });
    EXPECT_EQ(later, nullptr);
    director->step();
    EXPECT_EQ(later, first.get());

    // The same name now has other content, and a new sprite must see it: a width of 80 and not 4.
    write("a.png", Image(80, 80, kGreen).encodePng());
    EXPECT_EQ(scene->add(Sprite::create("a.png"))->getWidth(), 80);
    // The new sprite still uses the picture, so this must leave it in the cache; remove() takes it
    // out regardless, and the sprite goes on drawing it.
    TextureCache::removeUnused();
    EXPECT_TRUE(TextureCache::contains("a.png"));
    TextureCache::remove("a.png");
    director->step();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_FALSE(TextureCache::contains("a.png"));
    shoot();
    EXPECT_EQ(at(5, 5), kGreen);
}

TEST_F(PictureTest, SheetKeepsItsSoundFrames) {
    // The sheet is 20 wide, so a frame from 15 to 25 reaches outside, and a scale of 0 gives no
    // usable size. The result is false, yet the sound frame is kept, and the two bad ones share
    // one error.
    EXPECT_FALSE(addSheet("sheet", Image(20, 20, kRed),
                          frame("half", {{2, 2}, {10, 6}}, 0.5f) + frame("outside", {{15, 0}, {10, 6}}) +
                              frame("flat", {{}, {4, 4}}, 0)));
    EXPECT_EQ(log.errors.size(), 1u);
    // Ten by six pixels at a scale of 0.5 stand for 20 by 12 units.
    EXPECT_EQ(Sprite::createWithFrame("half")->getContentSize(), Size(20, 12));
    EXPECT_FALSE(SpriteFrameCache::contains("outside"));
    EXPECT_FALSE(SpriteFrameCache::contains("flat"));
    SpriteFrameCache::removeSheet("sheet.plist");
    EXPECT_FALSE(SpriteFrameCache::contains("half"));
}

TEST_F(PictureTest, AnimationShowsEachFrameAndStaysOnTheLast) {
    ASSERT_TRUE(addSheet("sheet", Image(8, 8), frame("1", {{}, {2, 2}}) + frame("2", {{}, {4, 4}})));
    auto* sprite = scene->add(Sprite::create());
    // The unknown frame is left out and takes no time: two frames of 0.2 end at 0.4, so at 0.15 +
    // 0.3 = 0.45 the action is over. With three it would run until 0.6.
    sprite->runAction(Act::animate(Animation::fromFrames({"1", "lost", "2"}, 0.2f)));
    director->advance(0.15f);
    EXPECT_EQ(sprite->getPictureName(), "1");
    director->advance(0.3f);
    EXPECT_EQ(sprite->getPictureName(), "2");
    EXPECT_FALSE(sprite->hasActions());
}
