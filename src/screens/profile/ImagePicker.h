// The chooser of a new picture, from the album or the camera. It shows the user's head, and hands the path of each
// picture that the device saves to the listener of its caller.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/RefCounted.h"
#include "engine/input/CustomEvent.h"

class Node;
class Sprite;

class ImagePicker {
public:
    using Listener = std::function<void(const std::string& path)>;

    static ImagePicker* getInstance();
    static void destoryInstance();

    // Opens the chooser, and from then on tells `listener` of every picture saved, until it is replaced or removed.
    void callImagePickerWithPhotoAndCamera(const Listener& listener);
    void setListener(const Listener& listener) { pickerListener = listener; }
    void removeListener() { pickerListener = nullptr; }

    // Null while the chooser is closed.
    Node* getRoot() const { return pickerRoot; }
    Sprite* getHead() const { return pickerHead; }
    void moveOut();

private:
    ImagePicker();

    void init();
    void addHeadBox();
    void imagePickerUpdate();
    void receive(const std::string& path);

    Weak<Node> pickerRoot;
    Weak<Node> pickerPanel;
    Weak<Sprite> pickerHead;
    Listener pickerListener;
    CustomEvent pictureSaved_;
};
