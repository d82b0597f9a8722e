// Every kind of drawing node and widget on one screen. The picture is left beside the test program, as gallery.png.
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
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemToggle.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"

namespace {

constexpr Color kCream{255, 246, 224};
constexpr Color kHoney{233, 169, 75};
constexpr Color kBrown{90, 59, 30};
constexpr Color kSky{78, 186, 224};
constexpr Size kCell{384, 270};
constexpr int kColumns = 5;

// The arm hangs from the root and starts turned by -30. The wave swings it by -50 at half a second
// and is back at 0 after one, so a repeat begins where the last one ended. The picture names are
// those of the regions in puppet.atlas.
constexpr char kPuppet[] = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 40, "y": 80, "rotation": -30}],
  "slots": [{"name": "body", "bone": "root", "picture": "body", "y": 50},
            {"name": "head", "bone": "root", "picture": "head", "y": 128},
            {"name": "arm", "bone": "arm", "picture": "arm", "x": 35}],
  "animations": {"wave": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0], [0.5, -50, "smooth"], [1, 0]]}}}}
})";

// Builds the screen cell by cell: addCell gives the next free place, and the add methods hang
// their nodes there. The fixture is also the data source of its own table, so the table calls back
// into it for row heights and rows. The pictures have to be written before the first node that
// names them is made.
class GalleryTest : public DrawingTest, private TableViewDataSource {
protected:
    // The result lies in the middle of the next cell.
    Node* addCell(const std::string& caption) {
        // Cells run left to right and from the top down. Index 7 gives column 7 % 5 = 2, so x =
        // 768, and row 7 / 5 = 1, whose lower edge lies 2 * 270 below the top. The twenty cells
        // fill four rows of five, 1920 by 1080 in all.
        const int index = static_cast<int>(cells.size());
        const Vec2 corner{index % kColumns * kCell.width, kWinSize.height - (index / kColumns + 1) * kCell.height};
        // The caption is a child of the scene, not of the cell. Inside the cell it would count as
        // drawn content, and the last check could no longer tell that a node drew nothing.
        scene->add(text(caption, 28), corner + Vec2{kCell.width / 2, 20});
        return cells.emplace_back(scene->add(Node::create(), corner + kCell.center() + Vec2{0, 18}));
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
                                // Squares of 25 pixels: an odd sum of column and row is honey, an
                                // even one brown, or red within the first 50 pixels both ways. The
                                // pixel (60, 60) gives 2 + 2, so it's brown, and (30, 30) gives 1
                                // + 1, so it's red. The red marks one corner, which makes a flip
                                // or a turn visible.
                                return (x / 25 + y / 25) % 2 ? kHoney : x < 50 && y < 50 ? kRed : kBrown;
                            }).encodePng());
        ASSERT_TRUE(addSheet("sheet", disc(120, kHoney), frame("disc", {{}, {120, 120}})));
        // The digits are drawn by labels and captured into one strip, 500 by 80. Digit 3 has its
        // middle at 25 + 3 * 50 = 175, halfway through the stretch from 150 to 200, so the strip
        // can be cut into the {50, 80} pieces that LabelAtlas is given.
        auto* digits = Node::create();
        for (int digit = 0; digit < 10; ++digit)
            digits->add(text(std::to_string(digit), 70, kHoney), {25 + digit * 50, 40});
        write("digits.png", Capture::node(*digits, 1, {{}, {500, 80}}).encodePng());
        writeList("fountain.plist", "<key>picture</key><string>dot.png</string>" + number("count", 120) +
                                        number("life", 1.5f) + number("speed", 480) + number("angle", 90) +
                                        number("angleVariance", 14) + number("gravityY", -600) +
                                        number("startSize", 12) + number("endSize", 30) + number("endOpacity", 0));
        write("puppet.png", paint(100, 160, [](int x, int y) {
                                // The upper 100 rows hold the body, 80 wide, with the arm in the
                                // 20 columns beside it. Below them lies a disc of radius 30 round
                                // (50, 130), which just fits the head region of 60 by 60 that
                                // starts at (20, 100). A change here needs the same change in the
                                // atlas.
                                if (y < 100) return x < 80 ? kHoney : kBrown;
                                return (x - 50) * (x - 50) + (y - 130) * (y - 130) < 900 ? kSky : kTransparent;
                            }).encodePng());
        write("puppet.atlas", "puppet.png\nbody 0 0 80 100\nhead 20 100 60 60\narm 80 0 20 70\n");
        write("puppet.json", kPuppet);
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
        // Both cells use the same stencil and the same content, so they should show complementary
        // parts of the checks.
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
        // The shape is given by a corner and a size: from (-150, -110), 300 by 220 puts its middle
        // on the middle of the cell. The border takes the same rectangle and radius, so it follows
        // the filled edge.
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
        // A box of 240 by 240 from (-160, -120) has its middle at (-40, 0), which is where the
        // label of the same size goes. Text centred in the label is then centred in the white box
        // too.
        cell->add(LayerColor::create(kWhite, {240, 240}), {-160, -120});
        auto* boxed = cell->add(text("In the middle of the box", 36), {-40, 0});
        boxed->setDimensions({240, 240});
        boxed->setAlignment(TextAlign::Center, VerticalAlign::Center);
        // No letter fits a width of 1, so each one gets a line of its own.
        cell->add(text("Mine", 46), {130, 0})->setMaxLineWidth(1);
        // Five digits of 50 by 80 make 250 by 80, and the offset of half that size centres them in
        // the cell.
        addCell("LabelAtlas")->add(LabelAtlas::create("20971", "digits.png", {50, 80}), {-125, -40});
        const Image blurred = Capture::blurred(Image::load("checks.png"), {8, 7});
        addCell("blurred")->add(Sprite::createWithTexture(Texture::create(blurred)));
    }

    void addWidgets() {
        auto* toggle = MenuItemToggle::create({text("off", 40), text("on", 40, kSky)});
        toggle->setSelectedIndex(1);
        auto* menu = addCell("Menu, toggle")
                         ->add(Menu::create({MenuItem::create(Sprite::createWithFrame("disc")),
                                             MenuItem::create(text("Play", 48)), toggle}));
        menu->alignItemsHorizontally(24);

        auto* cell = addCell("Slider, EditBox");
        // The bars are made in memory, so the slider needs a picture file only for its thumb.
        const auto bar = [](Color color) { return Sprite::createWithTexture(Texture::create(Image(300, 16, color))); };
        auto* slider = cell->add(Slider::create(bar(kBrown), bar(kHoney), Sprite::create("dot.png")), {0, 60});
        slider->setValue(0.6f);
        // The two boxes differ only in the mask and the height, so the plain "secret" stands above
        // its hidden form.
        for (const bool isMasked : {false, true}) {
            auto* box = cell->add(EditBox::create({300, 60}, LayerColor::create(kWhite), std::string(kFont)),
                                  {0, isMasked ? -80.f : -10.f});
            box->setFontColor(kBrown);
            box->setText("secret");
            box->setPassword(isMasked);
        }

        auto* table = addCell("TableView")->add(TableView::create(this, {300, 210}), {-150, -105});
        table->reloadData();

        auto* rich = addCell("RichText")->add(RichText::create({320, 200}));
        rich->pushText("A fox ", std::string(kFont), 40, kBrown);
        rich->pushNode(Sprite::createWithFrame("disc"));
        rich->pushText(" sat in the sun.", std::string(kFont), 40, kSky);

        auto* puppet = addCell("SkeletonAnimation")->add(SkeletonAnimation::createWithFiles("puppet"), {0, -80});
        puppet->setAnimation(0, "wave", true);
    }

    int numberOfCellsInTableView(TableView*) override { return 9; }
    // Even rows are 70 high and odd ones 50. The nine rows come to 5 * 70 + 4 * 50 = 550, more
    // than the 210 that the table shows, so some of them lie out of view.
    Size tableCellSizeForIndex(TableView*, int index) override { return {300, index % 2 ? 50.f : 70.f}; }
    // A row may be a used one, which still carries the colour and words of another index. Both are
    // therefore set on each call, outside the branch that builds a new row.
    TableViewCell* tableCellAtIndex(TableView* table, int index) override {
        TableViewCell* row = table->dequeueCell();
        if (!row) {
            row = TableViewCell::create();
            // The order of these two adds matters: the lines below take child 0 for the background
            // and child 1 for the label, and the static_cast doesn't check what it gets.
            row->add(LayerColor::create(kCream, {296, 44}), {2, 3});
            row->add(text("", 32), {150, 25});
        }
        row->getChildren()[0]->setColor(index % 2 ? kWhite : Color{250, 226, 170});
        static_cast<Label*>(row->getChildren()[1].get())->setString("Row " + std::to_string(index + 1));
        return row;
    }

    // In the order of their captions. These are plain pointers to nodes that were added to the
    // scene, so they serve only while those nodes live.
    std::vector<Node*> cells;
};

TEST_F(GalleryTest, EveryNodeDrawsSomething) {
    makePictures();
    // Added before the cells, so that it lies behind them.
    scene->add(LayerColor::create(kCream));
    addPictures();
    addShapesAndTexts();
    addWidgets();
    // Gives the moving nodes time to show something. The fountain's particles have a life of 1.5
    // seconds, and the repeating one-second wave stands at 0.5, where the arm is turned furthest.
    director->advance(1.5f);
    // The picture is saved before the checks on the log and the cells, so it's there to look at
    // when one of those fails.
    ASSERT_TRUE(Capture::screen().savePng(Files::programFolder() + "gallery.png"));
    EXPECT_EQ(log.lines, std::vector<std::string>{});

    // An empty node, captured at the same scale, gives the bytes that a cell without any drawing
    // would give. Each cell is captured on its own, without the cream background, which would
    // otherwise make them all differ from it.
    const std::string nothing = Capture::node(*Node::create(), 0.1f).encodePng();
    for (std::size_t index = 0; index < cells.size(); ++index)
        EXPECT_NE(Capture::node(*cells[index], 0.1f).encodePng(), nothing) << "cell " << index;
}

}  // namespace
