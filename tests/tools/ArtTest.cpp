/*
 * Turns recipe text into an Art and compares the pictures, skeletons, PNG files and atlases that
 * come of it with values worked out by hand or made by another route. Many cases go through the
 * fixture's read and then sample single pixels, so a recipe, its expected colours and its sample
 * points have to change together. A mistake in a recipe must surface while the Art is built, not
 * when a picture is drawn.
 */
#include "assets/Art.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include "assets/Builder.h"
#include "assets/Mistake.h"
#include "assets/drawing/Atlas.h"
#include "assets/drawing/Raster.h"
#include "assets/steps/Steps.h"
#include "engine/graphics/Image.h"
#include "support/TempFolder.h"

namespace assets {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kClear = 0;

// Draws the whole picture anew on each call. Indexing by width works because rows of 4-byte pixels
// need no padding; x and y are not checked. The raster must outlive the read, as the pointer leads
// into its surface.
uint32_t pixel(const Picture& picture, int x, int y) {
    const Raster raster(picture);
    const auto* pixels = cairo_image_surface_get_data(cairo_get_target(raster.pen().get()));
    return reinterpret_cast<const uint32_t*>(pixels)[y * raster.width() + x];
}

class ArtTest : public testing::Test {
protected:
    Art read(const std::string& recipes) {
        const Path art = folder_.path() + "assets/art";
        create_directories(art);
        writeFile(art / "a.art", recipes);
        // The icon is a flag on the left half of its square.
        writeFile(art / "icons.json",
                  R"({"icons": {"flag": {"body": "<path fill=\"#ff0000\" d=\"M0 0h16v32H0z\"/>"}}})");
        // Here x and y give the icon's centre, so its flag spans 100 to 150 across and 0 to 100
        // down. Drawn at 40 pixels that is 20 to 30 and 0 to 20, which the sample at 25, 10 hits.
        writeFile(art / "scene.svg",
                  R"(<svg viewBox="0 0 200 200"><icon name="flag" x="150" y="50" size="100"/></svg>)");
        return Art(art, art / "icons.json");
    }

    TempFolder folder_;
};

TEST_F(ArtTest, LayersLandWhereTheRecipeSays) {
    // Places count from the picture's centre with y upwards: on 40 pixels, x=w/4 y=h/4 moves the
    // 20-pixel square 10 right and 10 up, into the top right quarter. A cut counts in per cent
    // from the bottom left, so 0,0,100,50 keeps the lower half.
    const struct {
        const char* layers;
        std::array<uint32_t, 4> quarters;  // in reading order
    } cases[] = {
        {"rect size=s/2 x=w/4 y=h/4 fill=#FF0000", {kClear, kRed, kClear, kClear}},
        {"icon flag flip=x recolor=#FF0000:#0000FF", {kClear, kBlue, kClear, kBlue}},
        {"icon flag rotate=90", {kRed, kRed, kClear, kClear}},
        {"icon flag cut=0,0,100,50 tint=#0000FF", {kClear, kClear, kBlue, kClear}},
        {"group size=20 x=-10 y=-10 | rect fill=#0000FF | ungroup", {kClear, kClear, kBlue, kClear}},
        {"path \"M0 0H{w/2}V{h/2}H0Z\" fill=#FF0000", {kClear, kRed, kClear, kClear}},
        {"svg scene.svg", {kClear, kRed, kClear, kClear}},
        {"use other", {kRed, kClear, kRed, kClear}},
    };
    for (const auto& [layers, quarters] : cases) {
        const Picture picture =
            read(std::string("sketch other 8 | icon flag\npicture a.png 40 | ") + layers).pictures().at(0).picture;
        EXPECT_THAT(quarters, testing::ElementsAre(pixel(picture, 5, 10), pixel(picture, 25, 10), pixel(picture, 5, 30),
                                                   pixel(picture, 25, 30)))
            << layers;
    }
}

TEST_F(ArtTest, TemplatesAndLoopsMakeThePicturesOfASheet) {
    // For i=9 the name is padded to n09, and size 9*2 = 18 at density 0.5 makes 9 pixels. As third
    // defaults to 0, no picture ending in -c is made.
    const Art art = read(R"(
sheets ui
sheet ui
for i=9..10 twins n${i:2} size=$($i*2) density=0.5 | rect fill=#0000FF  # the template comes later
picture folder/loose.png 4x6

define twins name size=10 third=0
picture $name-a.png $size | ... | icon flag
picture $name-b.png $size
if $third picture $name-c.png $size
end
)");
    std::vector<std::string> made;
    for (const auto& [sheet, picture] : art.pictures())
        made.push_back(sheet + ":" + picture.name + ":" + std::to_string(picture.pixelWidth()));
    EXPECT_THAT(made, testing::ElementsAre("ui:n09-a.png:9", "ui:n09-b.png:9", "ui:n10-a.png:10", "ui:n10-b.png:10",
                                           ":folder/loose.png:4"));
    // The caller's blue rect goes in where the template has "...", beneath the flag, so it shows
    // only on the right. The second twin has no "..." and stays empty.
    EXPECT_EQ(pixel(art.pictures()[0].picture, 1, 4), kRed);
    EXPECT_EQ(pixel(art.pictures()[0].picture, 7, 4), kBlue);
    EXPECT_EQ(pixel(art.pictures()[1].picture, 7, 4), kClear);
}

TEST_F(ArtTest, AMistakeNamesItsLineAndItsCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"picture a.png 9 | icon flg", "no icon \"flg\""},
        {"picture a.png 9 | rect fil=white", "\"fil\" means nothing"},
        {"picture a.png 9 | rect fill=whit", "not a colour"},
        {"picture a.png 9 | rect x=1+", "not a number"},
        {"picture a.png 9 | rect x=$(w/2)", "not a number"},
        {"picture a.png 9 | blob", "no such layer"},
        {"picture a.png 9 | use a.png", "uses itself"},
        {"picture a.png", "size is missing"},
        {"picture first.png 9", "taken by assets/art/a.art:1"},
        {"sheet nowhere", "lists it"},
        {"again\ndefine again\nagain\nend", "calls itself"},
        {"define open\npicture a.png 9", "\"end\" is missing"},
        {"skeleton s | part a 9 parent=b | part b 9 parent=a", "do not lead to the root"},
        {"skeleton s | limb a 0,0", "draws nothing"},
        {"skeleton s | guise a | rect size=9", "must follow a limb"},
        {"skeleton s | part a 9 | animation move 1 | key b x 0 1", "no part b"},
        {"skeleton s | part a 9 | animation move 1 | key a x 1:0 0.5:1", "out of order"},
    };
    for (const auto& [recipe, cause] : cases) {
        EXPECT_THAT([&] { read(std::string("picture first.png 9\n") + recipe); },
                    testing::ThrowsMessage<Mistake>(
                        testing::AllOf(testing::StartsWith("assets/art/a.art:2:"), testing::HasSubstr(cause))))
            << recipe;
    }
}

TEST_F(ArtTest, ALimbIsCutToWhatItDrawsAndItsGuisesKeepItsCentre) {
    // The joint lies at 100+5*2 = 110 and 40*2 = 80. With caps that add 5 at each end, the stroke
    // covers 15 to 45 by 45 to 55. Its centre, 30, 50, is 25 and 10 from the joint, doubled to 50
    // and 20, and its picture is 30*2+2 = 62 wide.
    const Art art = read(R"(
skeleton worm scale=2 x=100
  limb head 5,40 | path "M20 50H40" stroke=#FF0000 line=10
  guise tall | rect x=30 y=60 size=10x30 fill=#0000FF
)");
    const Skeleton& worm = art.skeletons().at(0);
    EXPECT_THAT(worm.json(), testing::HasSubstr(R"("parent": "root", "x": 110, "y": 80})"));
    EXPECT_THAT(worm.json(), testing::HasSubstr(R"("picture": "head", "x": 50, "y": 20,)"));

    const Picture& head = worm.regions().at(0);
    EXPECT_EQ(std::pair(head.pixelWidth(), head.pixelHeight()), std::pair(62, 22));
    EXPECT_EQ(pixel(head, 31, 1), kRed);
    // The rect reaches from 45 to 75 in height. To keep the limb's centre at 50 the picture
    // extends 25 both ways, hence 50*2+2 = 102 rows; the rect ends near row 61, so row 70 is
    // clear.
    const Picture& tall = worm.regions().at(1);
    EXPECT_EQ(std::pair(tall.pixelWidth(), tall.pixelHeight()), std::pair(22, 102));
    EXPECT_EQ(pixel(tall, 11, 1), kBlue);
    EXPECT_EQ(pixel(tall, 11, 70), kClear);
}

TEST_F(ArtTest, ASkeletonsBonesCountFromTheirParentsAndComeAfterThem) {
    // The wing's pivot is at -30+20 = -10, 70, which is -10, 20 from the body's 0, 50, and the
    // picture's centre lies 20 left of it. Though written first, the wing comes after its parent
    // among the bones. In an animation of length 2, three values without times fall at 0, 1 and 2,
    // and 25% is 0.5.
    const Art art = read(R"(
skeleton bird
  part wing 40x20 x=-30 y=70 pivot=w/2,0 parent=body | rect
  part body 100 y=50 | rect
  animation move 2 | key wing rotation 0 30 0 | key wing picture 25%:none | event 50% flap
)");
    rapidjson::Document json, expected;
    ASSERT_FALSE(json.Parse(art.skeletons().at(0).json().c_str()).HasParseError());
    const std::pair<const char*, const char*> cases[] = {
        {"/bones/2", R"({"name": "wing", "parent": "body", "x": -10, "y": 20})"},
        {"/slots/0", R"({"name": "wing", "bone": "wing", "picture": "wing", "x": -20, "y": 0, "opacity": 1})"},
        {"/animations/move/bones/wing/rotation/1", R"([1, 30, "smooth"])"},
        {"/animations/move/slots/wing/picture", R"([[0.5, ""]])"},
        {"/animations/move/events", R"([[1, "flap"]])"},
    };
    for (const auto& [place, text] : cases) {
        const rapidjson::Value* found = rapidjson::GetValueByPointer(json, rapidjson::Pointer(place, strlen(place)));
        EXPECT_TRUE(found && *found == expected.Parse(text)) << place;
    }
}

TEST_F(ArtTest, APngHoldsThePixelsThatCairoWouldWrite) {
    for (const double alpha : {1.0, 0.3}) {
        Raster raster(40, 30);
        const Pen pen = raster.pen();
        cairo_set_source_rgba(pen.get(), 0.9, 0.5, 0.1, alpha);
        cairo_paint(pen.get());
        cairo_set_source_rgba(pen.get(), 0.2, 0.4, 1.0, 0.6);
        cairo_arc(pen.get(), 20, 15, 12, 0, 6.3);
        cairo_fill(pen.get());

        const Path ours = folder_.path() + "ours.png";
        const Path cairos = folder_.path() + "cairos.png";
        raster.writePng(ours);
        ASSERT_EQ(cairo_surface_write_to_png(cairo_get_target(pen.get()), cairos.c_str()), CAIRO_STATUS_SUCCESS);
        const std::string bytes = readFile(ours);
        const Image written = Image::decode(bytes);
        const Image expected = Image::load(cairos.string());
        ASSERT_EQ(written.getSize(), expected.getSize()) << alpha;
        for (int y = 0; y < written.getHeight(); ++y)
            for (int x = 0; x < written.getWidth(); ++x)
                ASSERT_EQ(written.getPixel(x, y), expected.getPixel(x, y)) << alpha << " at " << x << ", " << y;
        // The colour type: with alpha only where it is needed.
        EXPECT_EQ(bytes.at(25), alpha == 1 ? 2 : 6);
    }
}

// The app draws the copy instead of resizing the whole, and so it must hold the very pixels that resizing makes.
TEST_F(ArtTest, AReducedCopyHoldsThePixelsThatTheAppWouldMakeOfTheWhole) {
    const Art art = read("picture folder/big.png 92x61 reduced=3 | ellipse fill=#4080C0@70 | icon flag x=10\n");
    const Path package = folder_.path() + "package";
    Builder builder(package);
    addPictures({folder_.path() + "assets", art}, builder);
    // One job writes both the whole and its copy; run counts jobs, not files.
    ASSERT_EQ(builder.run(), 1);
    const Image whole = Image::load((package / "folder/big.png").string());
    const Image copy = Image::load((package / "folder/big.1of3.png").string());
    const Image expected = whole.resized(30, 20);
    ASSERT_EQ(copy.getSize(), expected.getSize());
    for (int y = 0; y < copy.getHeight(); ++y)
        for (int x = 0; x < copy.getWidth(); ++x)
            ASSERT_EQ(copy.getPixel(x, y), expected.getPixel(x, y)) << x << ", " << y;
    EXPECT_THROW(read("picture a.png 9 reduced=1\n"), Mistake);
}

TEST_F(ArtTest, AnAtlasIsTightAndKeepsItsFramesApart) {
    // Equal arguments give equal noise, so twin.png, last at index 80, has the size of p1.png at
    // index 0. Both are empty, so their pixels match too and they must share one place.
    const Art art = read("for i=1..80 picture p$i.png 10+$i*2x10+noise($i)*150\npicture twin.png 12x10+noise(1)*150");
    std::vector<Picture> frames;
    for (const auto& placed : art.pictures()) frames.push_back(placed.picture);
    const Atlas atlas(frames, "test");
    EXPECT_EQ(atlas.place(80).x, atlas.place(0).x);
    EXPECT_EQ(atlas.place(80).y, atlas.place(0).y);

    // These edges include the 2 pixels that have to stay free between frames.
    const auto right = [&](size_t index) { return atlas.place(index).x + frames[index].pixelWidth() + 2; };
    const auto bottom = [&](size_t index) { return atlas.place(index).y + frames[index].pixelHeight() + 2; };
    int used = 0;
    for (size_t one = 0; one < 80; ++one) {
        used += frames[one].pixelWidth() * frames[one].pixelHeight();
        EXPECT_TRUE(right(one) <= atlas.width() && bottom(one) <= atlas.height());
        for (size_t other = 0; other < one; ++other)
            EXPECT_TRUE(right(one) <= atlas.place(other).x || right(other) <= atlas.place(one).x ||
                        bottom(one) <= atlas.place(other).y || bottom(other) <= atlas.place(one).y);
    }
    // The sum leaves out the gaps and the twin, which takes no room of its own.
    EXPECT_GT(used, atlas.width() * atlas.height() * 0.8);
    EXPECT_THROW(Atlas({Picture{.size = {5000, 10}}}, "test"), Mistake);
}

}  // namespace
}  // namespace assets
