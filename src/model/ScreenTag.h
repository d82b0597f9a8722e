// The tags of what stands on the running scene, the tags of the parts that other screens look up inside a screen, and
// the bands of z-order in which the screens stand. A screen's class names its tag and band (`kTag`, `kZOrder`), so
// that finding, showing or removing it names only the class (ui/Layers.h).
#pragma once

// A screen, dialog or overlay on the running scene. Each has its own value, and no value is a z-order.
enum class ScreenTag : int {
    Ranklist = 1,
    Gift = 3,
    Replay = 4,
    PersonalInfo = 6,
    Weixin = 7,
    Comment = 9,
    Search = 10,
    RealNameRegister = 12,
    ChooseBg = 13,
    ChooseItem = 15,
    Friend = 16,
    HallOfFame = 17,
    Crowdfunding = 18,
    Email = 19,
    ChooseRead = 20,
    ReviewRead = 21,
    Order = 22,
    Calendar = 23,
    RecommendedDaily = 24,
    StoryList = 25,
    StoryDetailPopup = 26,
    Read = 27,
    Result = 28,
    CheckStory = 29,
    UploadStory = 30,
    MaxUploadStoryNum = 31,
    Shop = 32,
    ShowUser = 33,
    OpenFileDialog = 34,
    ShowProp = 36,
    PictureViewer = 37,
    BedtimeStory = 38,
    BedtimeStorySet = 39,
    ChooseAnimation = 40,
    Nickname = 89,
    FundHistory = 91,
    ParentTalk = 92,
    ChooseScore = 93,
    CrowdfundingPopup = 94,  // A project or the form of a new one, over the crowdfunding screen.
    ShowGetReward = 95,
    CashDialog = 96,
    Tipoff = 97,
    CreativeTip = 98,
    AbsoluteMusic = 99,
    PlayStoryLayer = 100,  // The player of picture stories.
    Sign = 101,
    ModifyPassword = 102,
    ChooseMusic = 103,
    WriteComment = 104,
    PlayVideoStory = 105,
    Reward = 106,
    Download = 107,
    Upload = 108,
    InviteTeacher = 109,
    ReadContent = 110,
    ExpertTalk = 111,
    ExpertComment = 112,
    StoryName = 113,
    ChooseClassify = 114,
    ChatSpeechTip = 116,
    PlayStory = 200,  // The controller that picks a story's player.
    BoutiqueList = 401,
    Guide = 9998,
    Tip = 10000,
    BuyWheat = 10002,
    ShopTip = 10003,
    Wait = 10005,
    Toast = 10006,
};

// A part inside a scene or a screen that is looked up from outside it. These stand under their own parents, never
// on the running scene beside the screens, except the editor scene's two layers; their values lie apart from the
// screens' all the same, so that a lookup on the wrong parent finds nothing. They are numbered in order from the
// first, without values of their own, up to `End`.
enum class ChildTag : int {
    Game = 1001,         // The editor scene's canvas.
    Ui,                  // The editor scene's overlay.
    ReplayGame,          // The canvas in ReplayLayer's editor holder.
    ReplayUi,            // The overlay there.
    UploadCollectStory,  // In UploadStoryLayer's form holder.
    Chat,                // In the content of FriendLayer, ExpertTalkLayer and ParentTalkLayer.
    Help,                // In PersonalInfoLayer's help page.
    CrowdfundingAdd,     // In CrowdfundingLayer's content.
    ShowCrowdfunding,    // The same.
    TipWait,             // The busy overlay that the confirm dialog adds to itself.
    End,
};

// Where a screen stands among the others on the running scene, lowest first. A band is drawn over the bands before it,
// and within a band the screen shown later stands on top.
enum class ZBand : int {
    Panel = 5,         // What the hub and the featured stories open from their own buttons.
    Screen = 6,        // What opens from a panel or from another screen, over it.
    Guide = 9998,      // The finger that points at the next step.
    Dialog = 10000,    // The confirm dialog.
    Purchase = 10002,  // Buying wheat, and the choice of how to pay, over the dialog that led there.
    Busy = 10005,      // The waiting overlay.
    Toast = 10006,
};
