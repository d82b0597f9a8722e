-- The catalogue. A picture book's own database holds t_item alone. Rows are read by position, and lists of ids are
-- joined by "/".

CREATE TABLE t_item (
    itemId INTEGER,
    itemText TEXT,
    kind INTEGER,
    storyBgIdList TEXT,
    partIdList TEXT,
    rowFlag INTEGER,
    isDepthScale INTEGER,
    moveMode INTEGER,
    walkScale INTEGER,
    isCharge INTEGER
);

CREATE TABLE t_storybg (
    storyBgId INTEGER,
    bgText1 TEXT,
    bgText2 TEXT,
    hasCloud INTEGER,
    bgFlag INTEGER,
    isCharge INTEGER
);

CREATE TABLE t_prop (
    propId INTEGER,
    propName TEXT,
    price INTEGER
);

CREATE TABLE t_crowdfunding_storybg (
    crowdfundingId TEXT,
    storyBgId INTEGER
);
