// The featured stories: a bookshelf whose books stand for the first six, a magnifying glass that reads a book's
// title, author and brief when it is dragged over it, and a list of the rest. A book opens the story's detail.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Scene.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/Hub.h"

class Label;
class Menu;
class MyButton;
class Sprite;
struct TouchListener;

class BoutiqueScene : public Scene, public Hub {
public:
    using StoryInfo = UserInfo::StoryInfo;
    static constexpr int kShelfBooks = 6;

    static BoutiqueScene* create() { return new BoutiqueScene; }

    void getStoryListSuccess(const std::vector<StoryInfo>& stories);
    void getStoryListFail();

    // The panels above it quiet it as they would the hub; it shows no counters.
    void setMenuEnable(bool enable) override;
    void setStarLabel(int) override {}
    void setDiamondLabel(int) override {}
    void setWheatLabel(int) override {}

    const std::vector<StoryInfo>& getStories() const { return storyList_; }
    // Where the tutorial goes on after the shelf.
    Node* getUploadButton() const { return uploadButton_; }

private:
    BoutiqueScene();
    ~BoutiqueScene() override;

    void onEnter() override;

    void addBackGround();
    void addMenu();
    void addBigGlass();
    void addHalo(Node* button);
    void showGlassBook(int index);
    void openStory(int index);
    void booklistCallback();
    void moveGlass(const Touch& touch);

    std::vector<StoryInfo> storyList_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    HeadCache heads_;
    Menu* menu_;
    std::array<Node*, kShelfBooks> books_{};
    Node* uploadButton_;
    Sprite* magnifier_;
    MyButton* bigGlass_;
    Label* titleLabel_;
    Label* authorLabel_;
    Label* briefLabel_;
    TouchListener* glassListener_;
    bool isDragging_ = false;
    int shownBook_ = -1;
    bool isRequested_ = false;
};
