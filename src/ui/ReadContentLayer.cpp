#include "ui/ReadContentLayer.h"

#include "ui/Buttons.h"
#include "ui/Layers.h"
#include "ui/ListView.h"
#include "ui/Parts.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

constexpr Size kFrameSize{800, 750};
// The text keeps clear of the frame's thick border all round, and leaves the foot of its page to the arrow that says
// it goes on.
constexpr Size kPageSize{720, 700};
constexpr Size kViewSize{680, 605};
constexpr Vec2 kViewCorner{(kFrameSize.width - kViewSize.width) / 2,
                           (kFrameSize.height + kPageSize.height) / 2 - 20 - kViewSize.height};
constexpr TextStyle kTextStyle = TextStyle{46, {254, 248, 190}}.wrap(kViewSize.width).aligned(TextAlign::Left);

Node* makeContent(ReadContentLayer::ContentType type, const std::string& content) {
    switch (type) {
        case ReadContentLayer::ContentType::Picture: return makeSprite(content);
        case ReadContentLayer::ContentType::Text: return makeLabel(content, kTextStyle);
    }
    return Node::create();
}

}  // namespace

// A teacher's whole brief, from the invitation screen.
REGISTER_SCREEN(ReadContentLayer, {.open = [] {
                    showLayer(
                        ReadContentLayer::create(ReadContentLayer::ContentType::Text, ScreenRegistry::kSampleText));
                }});

ReadContentLayer::ReadContentLayer(ContentType type, const std::string& content) : PanelLayer(Backdrop::Shade) {
    auto* contentPanel = panel_->add(makeNineSlice("setstorybg.png", kFrameSize), kWinCenter);
    const Strong<Node> body = makeContent(type, content);
    auto* view = ListView::create(
        kViewSize, body->getHeight(), [] { return 1; },
        [body](Node* row, int) { row->add(body.get(), row->getCenter()); });
    // The text is pale, so it stands on a dark page inside the panel.
    if (type == ContentType::Text) contentPanel->add(makeNineSlice("readwell.png", kPageSize), kFrameSize.center());
    contentPanel->add(view, kViewCorner)->setBounceable(false);
    addScrollHint(view);
    addCloseButton(contentPanel, [this] { close(); });
}
