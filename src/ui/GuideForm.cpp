/*
 * Keeps the look and behaviour of the tutorial's steps as one constant table, and looks a step up
 * by its id. GuideLayer reads a row to place the hand and bubble, choose the button and decide
 * what a touch does. A row that stops early takes the defaults of GuideForm: a tap finishes the
 * step, the hole lies over the target and the hand is not turned. With an empty stencil name,
 * GuideLayer cuts a hole as large as the target looks instead of one shaped like a picture.
 */
#include "ui/GuideForm.h"

#include <algorithm>
#include <cassert>

namespace {

using enum GuideForm::Bubble::Tail;
using enum GuideForm::Button;
using enum GuideForm::Hole;
using enum GuideForm::Tap;

// clang-format off
constexpr GuideForm kForms[] = {
    {GuideId::CreateStory, "start01.png", {120, -40},
     {Below, {250, 180}, {-1, 1}, {0, 20}}, Close, ActivatesTarget},
    {GuideId::ChooseBackground, "smallbg01.png", {120, -40},
     {Below, {250, 180}, {-1, 1}, {0, 20}}, None, ActivatesTarget},
    {GuideId::ConfirmBackground, "startbutton01.png", {120, -40},
     {Below, {-100, 230}, {1, 1}, {15, 10}}, Close, ActivatesTarget},
    {GuideId::ItemGroups, "selectbg.png", {120, -40},
     {Below, {330, 180}, {-1, 1}, {-20, 10}}, Next},
    {GuideId::ChooseItem, "", {120, -40},
     {Below, {330, 200}, {-1, 1}, {-10, 10}}, None, ActivatesTarget},
    {GuideId::ScrollItems, "", {120, -40},
     {Below, {300, 670}, {-1, 1}, {-15, 10}}, None, ScrollsTarget},
    {GuideId::ConfirmItems, "surebtn01.png", {120, -40},
     {Below, {-100, 230}, {1, 1}, {15, 10}}, Close, ActivatesTarget},
    {GuideId::ItemBag, "itembag.png", {120, -40},
     {Below, {300, 230}, {-1, 1}, {-3, 20}}, None, ActivatesTarget},
    {GuideId::PlaceItem, "", {120, 140},
     {Beside, {450, 100}, {-1, -1}, {40, -30}}, Next, DragsFromTarget, AtLeftEdge},
    {GuideId::ToolMenu, "buttonright.png", {-80, -80},
     {Below, {-250, 230}, {1, 1}, {35, 20}}, Next},
    {GuideId::Music, "musicbtn.png", {120, -40},
     {Below, {-100, 280}, {1, 1}, {35, 10}}, Next},
    {GuideId::RecordingTime, "progressbg.png", {100, -40},
     {Below, {100, -250}, {-1, -1}, {-10, -30}}, Next},
    {GuideId::Record, "speechbutton01.png", {120, -40},
     {Below, {-100, 300}, {1, 1}, {30, 15}}, Next},
    {GuideId::LeaveEditor, "back01.png", {-100, -40},
     {Below, {-200, 300}, {1, 1}, {25, 10}}, Next},
    {GuideId::Save, "savebutton01.png", {120, -40},
     {Below, {-100, 300}, {1, 1}, {25, 10}}, Close},
    {GuideId::MyStories, "replay01.png", {-100, -40},
     {Below, {-300, 150}, {1, 1}, {15, 10}}, None, ActivatesTarget},
    {GuideId::PlayStory, "mybookplay.png", {-100, -40},
     {Below, {-330, 120}, {1, 1}, {25, 10}}, Next},
    {GuideId::DeleteStory, "replaydelebtn.png", {-100, -40},
     {Beside, {320, -100}, {-1, -1}, {40, -30}}, Next},
    {GuideId::UploadStory, "uploadbtn.png", {-100, -40},
     {Below, {-300, 150}, {1, 1}, {15, 10}}, Close},
    {GuideId::RecommendStory, "recommendbtn.png", {-100, -40},
     {Below, {-300, 150}, {1, 1}, {15, 10}}, Close},
    {GuideId::RecordAudioStory, "recordbtn01.png", {120, -40},
     {Beside, {-340, 210}, {1.25f, 1.25f}, {-50, -10}}, Next},
    {GuideId::AudioStoryPanel, "", {120, -40},
     {Below, {-100, 380}, {1, 1}, {35, 30}}, Close, Finishes, Centred},
    {GuideId::CrowdfundingList, "", {70, -20},
     {Beside, {600, 200}, {-1.2f, 1.2f}, {75, 0}}, Next, Finishes, OverTarget, Vec2{575, 695}},
    {GuideId::CrowdfundingTabs, "selectbg.png", {120, -40},
     {Below, {330, 180}, {-1, 1}, {-35, 20}}, Next},
    {GuideId::AddCrowdfunding, "addbtn02.png", {120, -40},
     {Beside, {-320, 140}, {1, 1}, {-30, 40}}, None, ActivatesTarget},
    {GuideId::CrowdfundingForm, "", {950, -60},
     {Below, {1000, 370}, {-1, 1}, {-40, 25}}, Close, Finishes, Centred, Vec2{1370, 460}},
    {GuideId::Bookshelf, "bookshelfbtn.png", {120, -40},
     {Below, {330, 180}, {-1, 1}, {-25, 10}}, Next},
    {GuideId::Uploads, "uploadstory01.png", {-140, -20},
     {Beside, {-320, 200}, {1.2f, 1.2f}, {-40, 0}}, Close},
    {GuideId::UploadTabs, "selectbg.png", {120, -40},
     {Below, {450, 100}, {-1, 1}, {-35, 25}}, Close},
    {GuideId::PublishForm, "", {950, -60},
     {Below, {1000, 370}, {-1, 1}, {-40, 25}}, Next, Finishes, Centred, Vec2{1370, 460}, 75},
    {GuideId::PublishFormFirstButton, "surebtn01.png", {120, -40},
     {Below, {-200, 250}, {1, 1}, {30, 20}}, Next},
    {GuideId::PublishFormSecondButton, "surebtn01.png", {-120, -20},
     {Beside, {-320, 200}, {1, 1}, {-40, 0}}, Close},
    {GuideId::PlayerButton, "surebtn01.png", {-150, -30},
     {Beside, {-320, -200}, {1.1f, -1}, {-60, -10}}, None, ActivatesTarget},
    {GuideId::AnimatedItemInEditor, "", {120, -40},
     {Below, {-200, 280}, {1, 1}, {30, 20}}, CloseAndRestore, Finishes, Centred},
    {GuideId::SpeechTip, "speechbutton01.png", {130, -40},
     {Below, {-100, 300}, {1, 1}, {30, 15}}, None, ActivatesTarget},
    {GuideId::Preview, "storyreviewbtn.png", {120, -40},
     {Below, {-100, 300}, {1, 1}, {30, 15}}, None},
    {GuideId::AnimatedItemInPlayer, "", {120, -40},
     {Below, {-200, 280}, {1, 1}, {30, 20}}, CloseAndRestore, Finishes, Centred},
    {GuideId::ChooseAnimation, "", {120, -40},
     {Below, {330, 200}, {-1, 1}, {-10, 10}}, Close, ActivatesTarget},
};
// clang-format on

}  // namespace

// Searches the table from the top, so the order of the rows has no meaning, but of two rows with
// the same id only the first would be used. GuideLayer asks for the row in its constructor and
// showGuide asks for its stencil, so a new id needs a row before its guide can be shown.
const GuideForm& GuideForm::of(GuideId guide) {
    // Compares the guide field alone. ConfirmBackground, for example, stops at the third row: the
    // finger is offset by 120 and -40, the bubble by -100 and 230 without mirroring, the button
    // closes the overlay, and a tap activates the target.
    const auto* form = std::ranges::find(kForms, guide, &GuideForm::guide);
    // The id must have a row, as there is no fallback form. The check exists only in builds that
    // keep assertions, so try a new id in one of those.
    assert(form != std::end(kForms));
    // The table is constant and lives as long as the program, so a caller may keep this reference,
    // and the stencil name in it, without copying.
    return *form;
}
