#include "screens/publishing/ChooseMembersDialog.h"

#include "model/UserInfo.h"
#include "screens/publishing/PublishingParts.h"
#include "screens/publishing/StoryChecklist.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Rect kFrame{{460, 50}, {1000, 940}};
constexpr Rect kListBox{{515, 230}, {890, 670}};

}  // namespace

// Over the uploads, as the form of a set shows it, with no members chosen yet.
REGISTER_SCREEN(ChooseMembersDialog, {.open = [] {
                    openUploads();
                    if (auto* uploads = findLayer<UploadStoryLayer>())
                        uploads->add(ChooseMembersDialog::create({}, [](auto) {}));
                }});

// It opens inside the form of a set, and is nearly as large as the uploads around it, which would show sliced at its
// sides: the blurred hub hides them.
ChooseMembersDialog::ChooseMembersDialog(const Stories& members, OnChosen onChosen)
    : PanelLayer(Backdrop::BlurredHubOrShade) {
    addTitledFrame(panel_, kFrame, Text::chooseMembersTitle, [this] { close(); });

    Stories stories = MySqlite::user()->getAllStoryInfoWithoutReadStoryPass(UserInfo::getInstance()->uid);
    std::erase_if(stories, [](const auto& story) { return story.type == StoryType::StorySet; });
    auto* list = panel_->add(StoryChecklist::create(kListBox, StoryChecklist::Choice::Several));
    list->setStories(std::move(stories), members);

    addButton(panel_, Text::ok, "surebtn01.png", {kWinCenter.x, 152}, [this, list, onChosen = std::move(onChosen)] {
        close();
        onChosen(list->getChosen());
    });
}
