/*
 * Draws its subtree between the push and the pop of a clip rectangle, which is the content box
 * carried through both transforms.
 */
#include "engine/widgets/ClipBox.h"

#include "engine/graphics/Renderer.h"

ClipBox::ClipBox(Size size) {
    setContentSize(size);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void ClipBox::visit(Renderer& renderer, const Transform& parentToWorld) const {
    renderer.pushClipRect((parentToWorld * getNodeToParent()).apply(Rect{{}, getContentSize()}));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}
