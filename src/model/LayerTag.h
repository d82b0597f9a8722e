// The tags under which screens and dialogs stand on the running scene, and by which replies and callbacks find them.
// A tag doubles as the z-order, except for the panels that the hub opens at kHubPanelZOrder.
#pragma once

inline constexpr int kHubPanelZOrder = 5;

enum class LayerTag : int {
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
    CrowdfundingPopup = 94,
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
    TipWait = 10001,  // The busy overlay that the confirm dialog adds to itself.
    BuyWheat = 10002,
    ShopTip = 10003,
    Wait = 10005,
    Toast = 10006,

    // The two layers of the editor's scene.
    Game = 1,
    Ui = 2,

    // Children of a node inside another screen, which are looked up from outside it.
    ReplayGame = 2,           // In ReplayLayer's editor holder.
    ReplayUi = 3,             // The same.
    ShowStory = 14,           // In a list's detail holder.
    UploadCollectStory = 16,  // In UploadStoryLayer's form holder.
    Chat = 20,                // In the content of FriendLayer, ExpertTalkLayer and ParentTalkLayer.
    Help = 30,                // In PersonalInfoLayer's help page.
    CrowdfundingAdd = 52,     // In CrowdfundingLayer's content.
    ShowCrowdfunding = 53,    // The same.
};
