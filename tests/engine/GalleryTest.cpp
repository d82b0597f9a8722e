// Every kind of drawing node on one screen. The picture is left beside the test program, as gallery.png.
#include "engine/DrawingTest.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color kCream{255, 246, 224};
constexpr Color kHoney{233, 169, 75};
constexpr Color kBrown{90, 59, 30};
constexpr Color kSky{78, 186, 224};
constexpr Size kCell{384, 360};
constexpr int kColumns = 5;

class GalleryTest : public DrawingTest {
protected:
    // The result lies in the middle of the next cell.
    Node* addCell(const std::string& caption) {
        const int index = static_cast<int>(cells.size());
        const Vec2 corner{index % kColumns * kCell.width, kWinSize.height - (index / kColumns + 1) * kCell.height};
        scene->add(text(caption, 28), corner + Vec2{kCell.width / 2, 24});
        return cells.emplace_back(scene->add(Node::create(), corner + kCell.center() + Vec2{0, 15}));
    }
    static Label* text(const std::string& words, float size, Color color = kBrown) {
        auto* label = Label::create(words, kFont, size);
        label->setTextColor(color);
        return label;
    }
    static Sprite* checks() { return Sprite::create("checks.png"); }

    void makePictures() {
        write("dot.png", disc(32, kSky).encodePng());
        write("checks.png", paint(200, 200, [](int x, int y) {
                                return (x / 25 + y / 25) % 2 ? kHoney : x < 50 && y < 50 ? kRed : kBrown;
                            }).encodePng());
        ASSERT_TRUE(addSheet("sheet", disc(120, kHoney), frame("disc", {{}, {120, 120}})));
        auto* digits = Node::create();
        for (int digit = 0; digit < 10; ++digit)
            digits->add(text(std::to_string(digit), 70, kHoney), {25 + digit * 50, 40});
        write("digits.png", Capture::node(*digits, 1, {{}, {500, 80}}).encodePng());
        writeList("fountain.plist", "<key>picture</key><string>dot.png</string>" + number("count", 120) +
                                        number("life", 1.5f) + number("speed", 480) + number("angle", 90) +
                                        number("angleVariance", 14) + number("gravityY", -600) +
                                        number("startSize", 12) + number("endSize", 30) + number("endOpacity", 0));
    }

    void addPictures() {
        addCell("Sprite")->add(checks());
        auto* turned = addCell("flipped, turned, faded")->add(checks());
        turned->setFlippedX(true);
        turned->setRotation(20);
        turned->setOpacity(128);
        addCell("NineSlice")->add(NineSlice::createWithFrame("disc", Size{320, 200}))->setInsets({58, 58, 58, 58});
        addCell("LayerColor")->add(LayerColor::create({0, 90, 200, 120}, {240, 200}), {-120, -100});
        addCell("ProgressBar")->add(ProgressBar::createWithFrame("disc"))->setPercentage(70);
        for (const bool isInverted : {false, true}) {
            auto* cell = addCell(isInverted ? "inverted" : "ClippingNode");
            auto* clip = cell->add(ClippingNode::create(Sprite::createWithFrame("disc"), 0.1f));
            clip->setInverted(isInverted);
            clip->add(checks());
        }
        auto* grid = addCell("NodeGrid")->add(NodeGrid::create());
        grid->add(checks());
        grid->runAction(Act::shakeGrid(1, 16, 8));
        addCell("ParticleSystem")->add(ParticleSystem::create("fountain.plist"), {0, -90});
    }

    void addShapesAndTexts() {
        auto* shapes = addCell("DrawNode")->add(DrawNode::create());
        shapes->drawRoundedRect({{-150, -110}, {300, 220}}, 40, kWhite);
        shapes->drawRoundedBorder({{-150, -110}, {300, 220}}, 40, 8, kHoney);
        shapes->drawSegment({-110, -70}, {20, 60}, 8, kBrown);
        shapes->drawSegment({-110, 0}, {110, 30}, 1, kBrown);
        shapes->drawDot({80, -40}, 36, kSky);
        shapes->drawSolidRect({{-40, -80}, {50, 30}}, kRed);

        auto* cell = addCell("Label, outlined");
        cell->add(text("Jumpy 故事", 64, {247, 218, 67}), {0, 70})->setOutline(kBrown, 3);
        cell->add(text("3", 150, kSky), {-80, -50})->setOutline(kWhite, 15);
        cell->add(text("turned", 20), {70, -50})->setRotation(-20);
        addCell("wrapped")
            ->add(text("Once upon a time there was a fox. 从前有座山，山里有座庙。", 40))
            ->setMaxLineWidth(330);
        cell = addCell("in a box; one a line");
        cell->add(LayerColor::create(kWhite, {240, 240}), {-160, -120});
        auto* boxed = cell->add(text("In the middle of the box", 36), {-40, 0});
        boxed->setDimensions({240, 240});
        boxed->setAlignment(TextAlign::Center, VerticalAlign::Center);
        cell->add(text("Mine", 46), {130, 0})->setMaxLineWidth(1);
        addCell("LabelAtlas")->add(LabelAtlas::create("20971", "digits.png", {50, 80}), {-125, -40});
        const Image blurred = Capture::blurred(Image::load("checks.png"), {8, 7});
        addCell("blurred")->add(Sprite::createWithTexture(Texture::create(blurred)));
    }

    std::vector<Node*> cells;
};

TEST_F(GalleryTest, EveryNodeDrawsSomething) {
    makePictures();
    scene->add(LayerColor::create(kCream));
    addPictures();
    addShapesAndTexts();
    director->advance(1.5f);
    ASSERT_TRUE(Capture::screen().savePng(Files::programFolder() + "gallery.png"));
    EXPECT_EQ(log.lines, std::vector<std::string>{});

    const std::string nothing = Capture::node(*Node::create(), 0.1f).encodePng();
    for (std::size_t index = 0; index < cells.size(); ++index)
        EXPECT_NE(Capture::node(*cells[index], 0.1f).encodePng(), nothing) << "cell " << index;
}

}  // namespace
