// The profile's help: fifteen picture pages, turned one at a time by the buttons at their sides, with a dot for each,
// and a button that opens the video that shows how a story is made.
#pragma once

#include "engine/scene/Layer.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"

class HelpLayer : public Layer {
public:
    static constexpr int kPageCount = 15;

    static HelpLayer* create() { return new HelpLayer; }
    ~HelpLayer() override;

    int getCurrentPage() const { return currentPage; }

    // The tutorial's story, from the server.
    void getVideoSuccess(const UserInfo::StoryInfo& story);
    void getVideoFail();

private:
    HelpLayer();

    void addMenu();
    void addScrollView();
    void backPageCallback();
    void aheadPageCallback();
    void showPage(int page);
    void videoTutorialCallback();

    Node* holder = nullptr;
    Node* pages = nullptr;
    Node* marker = nullptr;
    Node* backButton = nullptr;
    Node* aheadButton = nullptr;
    int currentPage = 1;
    HeadCache headList;
};
