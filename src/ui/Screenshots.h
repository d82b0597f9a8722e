// Pictures of the screen in the writable folder, and the blurred one that lies behind the hub's panels.
#pragma once

#include <string>
#include <string_view>

class Node;
class Sprite;

namespace Global {

// In the writable folder.
std::string getFullPath(std::string_view name);

// Stores a blurred picture of `source`, one for each name and user.
void screenShotAndGaussEffect(std::string_view pictureName, const Node* source);
// Fills the window with that picture. Null when there is none yet.
Sprite* addGaussBg(std::string_view pictureName, Node* parent, int zOrder);
// Fills the window behind `layer`'s children with a blurred picture of what its scene draws before it, as it is now:
// for a screen that has just opened over another, so that none of the words beneath show sliced around it. A `layer`
// not on a scene yet is to be shown over the running scene, all of which is drawn. Null when nothing can be drawn.
Sprite* addBlurredScreenBehind(Node* layer, int zOrder);

// Stores the screen as it is under `name`, unless that file exists.
void screenShot(std::string_view name);
// Fills the window with that file, blurred. Null when it is missing.
Sprite* gaussEffect(std::string_view name, Node* parent, int zOrder);

}  // namespace Global
