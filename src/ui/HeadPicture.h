// A user's picture in its frame, and the badges that go with it.
#pragma once

#include <map>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

// For a screen that builds its rows again and again: a missing picture is asked of the server only once.
class HeadCache {
public:
    Texture* get(const std::string& uid);

private:
    std::map<std::string, Strong<Texture>> pictures_;
};

// As large as the frame and anchored at its centre; MyButton::createWithNode makes it a button.
// `size` is the picture's. The frame has its own size at the usual 130 x 130, and grows with it.
Node* makeHeadPicture(Texture* picture, Size size = {130, 130}, int isVIP = 0, int isHallOfFame = 0);
// The stored picture of that user, or the default one while theirs is being fetched.
Node* makeHeadPicture(const std::string& uid, Size size = {130, 130}, int isVIP = 0, int isHallOfFame = 0);
// Only the picture, cut to the shape of a head box and centred on the node's position.
Node* makeClippedHead(Texture* picture, Size size);

namespace Global {

// At the lower right corner of `head`. Only a flag of 1 counts.
void addUserHonor(Node* head, int isVIP, int isHallOfFame);

}  // namespace Global
