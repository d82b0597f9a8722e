#include "ui/NodeTools.h"

namespace Global {
namespace {

void forSubtree(Node* node, const std::function<void(Node*)>& apply) {
    apply(node);
    for (Node* child : std::vector(node->getChildren())) forSubtree(child, apply);
}

// A missing picture has no size to scale from.
bool hasSize(const Node* node) {
    return node->getWidth() > 0 && node->getHeight() > 0;
}

}  // namespace

void pause(Node* node) {
    forSubtree(node, &Node::pause);
}

void resume(Node* node) {
    forSubtree(node, &Node::resume);
}

void setColor(Node* node, Color color) {
    // A part under one that passes its colour on shows that colour already; tinting it again would darken it twice.
    forSubtree(node, [node, color](Node* part) {
        const bool inherits = part != node && part->getParent()->isCascadeColorEnabled();
        part->setColor(inherits ? kWhite : color);
    });
}

void setOpacity(Node* node, std::uint8_t opacity) {
    forSubtree(node, [opacity](Node* part) { part->setOpacity(opacity); });
}

void cascadeOpacity(Node* node) {
    forSubtree(node, [](Node* part) { part->setCascadeOpacityEnabled(true); });
}

void setScale(Node* node, Size size) {
    if (hasSize(node)) node->setScale(std::min(size.width / node->getWidth(), size.height / node->getHeight()));
}

void setHeadScale(Node* node, Size size) {
    if (hasSize(node)) node->setScale(size.width / node->getWidth(), size.height / node->getHeight());
}

}  // namespace Global
