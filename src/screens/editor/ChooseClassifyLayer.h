// Picks up to five of the server's tags for a story.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/StoryRelations.h"
#include "ui/PanelLayer.h"

class Label;
class ListView;

class ChooseClassifyLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChooseClassify;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using TagList = std::vector<Record::StoryTagInfo>;
    // `tags` is all that the server offers, for naming the ids.
    using OnChosen = std::function<void(const std::vector<int>& tagIds, const TagList& tags)>;

    // showLayer(ChooseClassifyLayer::create(ids, onChosen)). Only a confirm calls back.
    static ChooseClassifyLayer* create(std::vector<int> chosenTagIds, OnChosen onChosen) {
        return new ChooseClassifyLayer(std::move(chosenTagIds), std::move(onChosen));
    }
    // The names of `tagIds` as one line, cut to `width` at font size 46.
    static std::string getClassifyStr(const std::vector<int>& tagIds, const TagList& tags, float width);

    void getClassifyListSuccess(TagList tags);
    void getClassifyListFail();

private:
    ChooseClassifyLayer(std::vector<int> chosenTagIds, OnChosen onChosen);

    void buildRow(Node* row, int index);
    void toggleTag(int tagId);
    void showCount();
    void confirm();

    std::vector<int> chosenTagIds_;
    OnChosen onChosen_;
    TagList tags_;
    ListView* list_ = nullptr;
    Label* countLabel_ = nullptr;
    Label* statusLabel_ = nullptr;
};
