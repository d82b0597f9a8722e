// What other screens do to the main hub, without including it. The hub's scene implements this.
#pragma once

class Hub {
public:
    // Counted, so that the hub wakes only when the last panel above it has closed. PanelLayer calls these.
    void quiet() {
        if (quietCount_++ == 0) setMenuEnable(false);
    }
    void wake() {
        if (--quietCount_ == 0) setMenuEnable(true);
    }

    virtual void setMenuEnable(bool enable) = 0;
    virtual void setStarLabel(int count) = 0;
    virtual void setDiamondLabel(int count) = 0;
    virtual void setWheatLabel(int count) = 0;
    // The mailbox asks for the mail itself while it is open; when it closes, the hub reads again what has been read
    // and goes on asking.
    virtual void stopMailPoll() {}
    virtual void restartMailPoll() {}

protected:
    ~Hub() = default;

private:
    int quietCount_ = 0;
};

// Null unless the hub is the running scene.
Hub* findHub();
// Shows the user's star coins, diamonds and wheat as they are now, when the hub is the running scene.
void refreshHubCounters();
