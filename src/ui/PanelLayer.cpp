/*
 * Puts a backdrop under a sliding panel when built, and does the rest as the screen enters and
 * leaves the scene. Entering quiets the hub and may hide the panels below; leaving wakes the hub
 * and shows them again.
 */
#include "ui/PanelLayer.h"

#include "model/AppConstants.h"
#include "ui/Hub.h"
#include "ui/Parts.h"
#include "ui/Screenshots.h"

PanelLayer::PanelLayer(Backdrop backdrop, MoveType moveType) : panel_(add(Layer::create())), moveType_(moveType) {
    const bool wantsBlur =
        backdrop == Backdrop::BlurredHub || (backdrop == Backdrop::BlurredHubOrShade && findHub() != nullptr);
    const bool isBlurred = wantsBlur && Global::addGaussBg(AppConstants::kStartGauss, this, -1) != nullptr;
    blursBeneath_ = backdrop != Backdrop::None && !isBlurred;
    if (blursBeneath_) addShade(this);
    swallowTouches();
}

void PanelLayer::onEnter() {
    if (Hub* hub = getAncestor<Hub>()) hub->quiet();
    if (std::exchange(blursBeneath_, false)) blurBehindShade(this);
    // Only the first entry slides; a later one finds the flag set.
    if (!std::exchange(hasEntered_, true)) Global::moveIn(panel_, moveType_);
    if (coversBelow_ && covered_.empty() && getParent()) {
        for (const auto& child : getParent()->getChildren()) {
            // Only siblings listed before this one are covered.
            if (child.get() == this) break;
            auto* below = dynamic_cast<PanelLayer*>(child.get());
            // A panel hidden already is not recorded, so leaving shows only what this screen hid.
            if (!below || !below->panel_->isVisible()) continue;
            below->panel_->setVisible(false);
            covered_.emplace_back(below->panel_);
        }
    }
}

void PanelLayer::onExit() {
    if (Hub* hub = getAncestor<Hub>()) hub->wake();
    // Emptied here, so that the next entry can cover again. A panel may be gone by now, hence the
    // weak pointers.
    for (const Weak<Node>& panel : std::exchange(covered_, {}))
        if (panel) panel->setVisible(true);
}
