-- The user database as a new installation gets it. A later change goes here and into sql.txt, which brings
-- existing installations up to date. The order of the columns is part of the format.

CREATE TABLE t_user (
    id INTEGER PRIMARY KEY,
    uid TEXT,
    name TEXT,
    brief TEXT,
    briefStatus INTEGER,
    cardId TEXT,
    cardName TEXT,
    birthday TEXT,
    phone TEXT,
    email TEXT,
    address TEXT,
    cashPassword TEXT,
    isCheck INTEGER,
    isVIP INTEGER,
    VIPexpireTime TEXT,
    level INTEGER,
    starNum INTEGER,
    diamondNum INTEGER,
    storyNum INTEGER,
    uploadStoryNum INTEGER,
    rewardMoney REAL,
    online INTEGER,
    haveAd INTEGER,
    signStatus INTEGER,
    signTime TEXT,
    isBlackUser INTEGER,
    isHallOfFameUser INTEGER,
    isPsychologyTeacher INTEGER,
    isCommentTeacher INTEGER,
    price INTEGER,
    isInviteTeacher INTEGER,
    waitCount INTEGER,
    maxRecordDuration INTEGER,
    maxStoryPage INTEGER,
    maxUploadStoryNum INTEGER,
    giftStarNum INTEGER,
    giftDiamondNum INTEGER,
    buyGiftNum INTEGER,
    buyGiftTime TEXT,
    realname TEXT,
    identifyId TEXT,
    secondName TEXT,
    showName INTEGER,
    spare1 TEXT,
    spare2 TEXT,
    spare3 TEXT,
    spare4 TEXT,
    spare5 TEXT,
    isCheckUser INTEGER,
    defPass INTEGER,
    defRecommend INTEGER,
    defDays INTEGER,
    defBoutique INTEGER,
    wheatNum INTEGER
);

CREATE TABLE t_user_props (
    uid TEXT,
    propId INTEGER
);

CREATE TABLE t_user_shop_props (
    uid TEXT,
    shopPropId INTEGER
);

CREATE TABLE t_story_info (
    uid TEXT,
    name TEXT,
    storyId TEXT,
    storyName TEXT,
    storyBrief TEXT,
    storyBgId INTEGER,
    pageNum INTEGER,
    storyInfo TEXT,
    durationInfo TEXT,
    upNum INTEGER,
    readNum INTEGER,
    repostNum INTEGER,
    commentNum INTEGER,
    verdict TEXT,
    createTime TEXT,
    updateTime TEXT,
    status INTEGER,
    rewardTimes INTEGER,
    rewardMoney REAL,
    type INTEGER,
    result INTEGER,
    isCharge INTEGER,
    score INTEGER,
    price INTEGER,
    spare1 TEXT,
    spare2 TEXT,
    spare3 TEXT,
    tagList TEXT,
    isShow INTEGER,
    recommendStatus INTEGER,
    mark INTEGER,
    daily INTEGER,
    designResolution INTEGER,
    imageBookInfo TEXT
);

CREATE TABLE t_story_upuid (
    storyId TEXT,
    upUid TEXT
);

CREATE TABLE t_story_buy (
    storyId TEXT,
    uid TEXT,
    buyUid TEXT,
    buyTime TEXT,
    type INTEGER
);

CREATE TABLE t_story_browseuid (
    storyId TEXT,
    storyName TEXT,
    storyInfo TEXT,
    storyBgId INTEGER,
    storyType INTEGER,
    browseUid TEXT,
    browseTime TEXT,
    status INTEGER,
    isCharge INTEGER,
    designResolution INTEGER,
    imageBookInfo TEXT
);

CREATE TABLE t_comment (
    commentId TEXT,
    title TEXT,
    content TEXT,
    createTime TEXT,
    sendUid TEXT,
    sendName TEXT,
    receiveStoryId TEXT,
    receiveStoryUid TEXT,
    receiveCommentId TEXT,
    receiveCommentUid TEXT,
    type INTEGER,
    tipoffStatus INTEGER,
    tipoffDesc TEXT,
    starNum INTEGER
);

CREATE TABLE t_chat (
    chatId TEXT,
    sendUid TEXT,
    receiveUid TEXT,
    time TEXT,
    content TEXT,
    isRead INTEGER,
    kind INTEGER,
    seconds INTEGER,
    spare1 TEXT,
    spare2 TEXT
);

CREATE TABLE t_friend_receive (
    receiveId TEXT,
    receiveUid TEXT,
    sendUid TEXT,
    sendName TEXT,
    sendUploadStoryNum INTEGER,
    level INTEGER,
    sendTime TEXT,
    type INTEGER,
    isRead INTEGER,
    result INTEGER
);

CREATE TABLE t_user_prize (
    uid TEXT,
    prizeId INTEGER,
    type INTEGER,
    startTime TEXT,
    endTime TEXT,
    rate INTEGER,
    promptly INTEGER,
    propType INTEGER,
    isGet INTEGER
);

CREATE TABLE t_crowdfunding_info (
    crowdfundingId TEXT,
    uid TEXT,
    name TEXT,
    title TEXT,
    "desc" TEXT,
    itemInfo TEXT,
    verdict TEXT,
    submitTime TEXT,
    status INTEGER,
    money INTEGER,
    startTime TEXT,
    endTime TEXT
);

CREATE TABLE t_crowdfunding_support (
    supportUid TEXT,
    crowdfundingId TEXT,
    crowdfundingTitle TEXT,
    crowdfundingUid TEXT,
    crowdfundingName TEXT,
    result INTEGER
);

CREATE TABLE t_signIn_info (
    uid TEXT,
    signInTime TEXT
);

-- One row, written together with a story: it tells a save that was cut off from one that was committed.
CREATE TABLE t_last_save (
    saveId TEXT
);
